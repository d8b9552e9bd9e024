// SPDX-License-Identifier: MIT
#include "settings/extension.h"

#include "settings/ini.h"
#include "settings/initext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace phodex {

// The first prefix in table order wins. Example: "UTF8BOM" selects UTF-8, while "utf8" selects
// ANSI.
std::uint8_t IniCharsetBits(const QString& value) {
    struct Choice {
        const char* prefix;
        std::uint8_t bits;
    };
    static constexpr Choice kChoices[] = {{"UTF8", kIniCharsetUtf8},
                                          {"ANSI", kIniCharsetAnsi},
                                          {"AUTO", kIniCharsetAuto},
                                          {"BIG5", kIniCharsetBig5}};
    for (const Choice& choice : kChoices) {
        if (value.startsWith(QLatin1String(choice.prefix)))
            return choice.bits;
    }
    return kIniCharsetAnsi;
}

namespace {

// Section and name are joined with a newline, so one name in two sections gives two keys.
QString Key(const ExtensionSwitch& entry) {
    return QString::fromUtf16(entry.section) + u'\n' + QString::fromUtf16(entry.name);
}

} // namespace

QString ExtensionSettings::text(const ExtensionSwitch& entry) const {
    const auto found = m_values.constFind(Key(entry));
    // A switch never set, or reset since, reads as its fallback.
    return found != m_values.cend() ? *found : QString::fromUtf16(entry.fallback);
}

int ExtensionSettings::number(const ExtensionSwitch& entry) const {
    const QString value = text(entry);
    // A stored empty value reads as the fallback's number, though text() returns the empty string
    // for it.
    return IniValueInt(value.isEmpty() ? QString::fromUtf16(entry.fallback) : value);
}

// A later value for the same section and name replaces the earlier one.
void ExtensionSettings::set(const ExtensionSwitch& entry, const QString& value) {
    m_values.insert(Key(entry), value);
}

void ExtensionSettings::reset(const ExtensionSwitch& entry) {
    m_values.remove(Key(entry));
}

void ReadExtensionSettings(const QString& workDir, const std::vector<ExtensionSwitch>& switches,
                           ExtensionSettings& settings) {
    const QString path = QDir(workDir).filePath(QString::fromUtf16(kExtensionIniName));
    // Presence is decided before reading. A file that exists but cannot be read still counts as
    // present.
    const bool present = QFileInfo(path).isFile();
    // Read and decoded once for all switches; a file that cannot be read
    // holds no key.
    QString text;
    if (QFile file(path); present && file.open(QIODevice::ReadOnly))
        text = DecodeIniText(file.readAll());
    for (const ExtensionSwitch& entry : switches) {
        if (!present) {
            if (entry.resetWithoutFile)
                settings.reset(entry);
            continue;
        }
        const std::optional<QString> value =
            FindIniValue(text, QString::fromUtf16(entry.section), QString::fromUtf16(entry.name));
        // A key found in the file is stored even when its value is empty. An absent key returns
        // the switch to its fallback.
        if (value)
            settings.set(entry, *value);
        else
            settings.reset(entry);
    }
}

} // namespace phodex
