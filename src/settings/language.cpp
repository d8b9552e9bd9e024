// SPDX-License-Identifier: MIT
#include "settings/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QSaveFile>
#include <QTranslator>

#include <memory>
#include <vector>

namespace phodex {
namespace {

// The file holds a two-letter code and a newline, as SaveLanguage writes it.
constexpr char kLanguageFileName[] = "language.txt";

QString LanguageFile(const QString& workDir) {
    return QDir(workDir).filePath(QLatin1String(kLanguageFileName));
}

// The translators UseLanguage installed last, so a second call can take them
// away again.
Language g_current = Language::Chinese;

// The translators live here for as long as QCoreApplication holds them installed.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

void Install(const QString& file, const QString& folder) {
    // A translator that fails to load or install is dropped, so a missing translation file leaves
    // those texts untranslated.
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator.get()))
        Installed().push_back(std::move(translator));
}

} // namespace

// Only the exact lowercase codes count. "ZH" or "zh_CN" gives nullopt.
std::optional<Language> ParseLanguage(const QString& code) {
    if (code == QLatin1String("zh"))
        return Language::Chinese;
    if (code == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

QString LanguageCode(Language language) {
    return language == Language::Chinese ? QStringLiteral("zh") : QStringLiteral("en");
}

Language LanguageOfLocale(const QLocale& locale) {
    // The first UI language decides. Example: "zh-Hans-CN" starts with "zh" and gives Chinese;
    // every other language gives English.
    const QStringList languages = locale.uiLanguages();
    const QString first = languages.isEmpty() ? locale.name() : languages.first();
    return first.startsWith(QLatin1String("zh")) ? Language::Chinese : Language::English;
}

std::optional<Language> SavedLanguage(const QString& workDir) {
    QFile file(LanguageFile(workDir));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // At most 16 bytes are read and then trimmed, so the newline SaveLanguage writes does no harm.
    return ParseLanguage(QString::fromLatin1(file.read(16)).trimmed());
}

bool SaveLanguage(const QString& workDir, Language language) {
    // QSaveFile replaces the file only on commit. If any step fails, commit is not reached and the
    // old file stays.
    QSaveFile file(LanguageFile(workDir));
    return file.open(QIODevice::WriteOnly) &&
           file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
           file.write(LanguageCode(language).toLatin1() + '\n') > 0 && file.commit();
}

// The order is: command-line option, then saved choice, then desktop locale.
Language PickLanguage(std::optional<Language> option, std::optional<Language> saved,
                      const QLocale& desktop) {
    if (option)
        return *option;
    if (saved)
        return *saved;
    return LanguageOfLocale(desktop);
}

Language CurrentLanguage() {
    return g_current;
}

void UseLanguage(Language language) {
    // The translators are removed from the application before clearing the vector destroys them.
    for (const auto& translator : Installed())
        QCoreApplication::removeTranslator(translator.get());
    Installed().clear();
    // The language is recorded even when none of its translators load.
    g_current = language;
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (language == Language::Chinese) {
        // The program's texts are Chinese already; only Qt's own need it.
        Install(QStringLiteral("qtbase_zh_CN"), qtFolder);
        return;
    }
    // The program's English texts come from the ":/i18n" resources, and Qt's own come from Qt's
    // translations folder.
    Install(QStringLiteral("phodex_en"), QStringLiteral(":/i18n"));
    Install(QStringLiteral("qtbase_en"), qtFolder);
}

} // namespace phodex
