// SPDX-License-Identifier: MIT
#include "cli/commands/commandlist.h"
#include "cli/context.h"
#include "cli/exitcode.h"
#include "cli/output.h"
#include "download/postprocessoptions.h"
#include "settings/record.h"

#include <QCoreApplication>

#include <array>

namespace phodex::cli {
namespace {

// The naming dialog keeps 38 characters of each text.
constexpr int kDialogTextChars = kProfileTextUnits - 2;
// Marked for translation here and translated where it is used, in the "phodex::Cli" context. It is
// shared by the number check and the final parameter check.
constexpr char kBadParameters[] = QT_TRANSLATE_NOOP("phodex::Cli", "参数错误");

// Maps a setting's name to a 16-bit field of DownloadParams. The same table drives printing and
// setting, in this order.
struct NumberField {
    const char* name;
    std::uint16_t DownloadParams::*member;
};
constexpr std::array kNumberFields = {
    NumberField{"threads", &DownloadParams::threads},
    NumberField{"timeout", &DownloadParams::timeoutSeconds},
    NumberField{"min-size", &DownloadParams::minSizeKb},
    NumberField{"max-size", &DownloadParams::maxSizeKb},
};

// Maps a setting's name to a text field of NamingProfile.
struct TextField {
    const char* name;
    QString NamingProfile::*member;
};
constexpr std::array kTextFields = {
    TextField{"file-prefix", &NamingProfile::filePrefix},
    TextField{"file-suffix", &NamingProfile::fileSuffix},
    TextField{"replace-from", &NamingProfile::replaceFrom},
    TextField{"replace-to", &NamingProfile::replaceTo},
    TextField{"folder-prefix", &NamingProfile::folderPrefix},
    TextField{"folder-suffix", &NamingProfile::folderSuffix},
};

// A name's position in its array is the value that SetChoice casts to NameBase or FolderMode.
constexpr std::array kNameBases = {"description", "number", "address"};
constexpr std::array kFolderModes = {"album", "none"};

// A value without a name is printed as its number.
QString NameBaseText(NameBase base) {
    const auto index = size_t(base);
    return index < kNameBases.size() ? QLatin1String(kNameBases[index])
                                     : QString::number(int(base));
}

// Every mode other than PerAlbum prints as "none".
QString FolderModeText(FolderMode mode) {
    return QLatin1String(mode == FolderMode::PerAlbum ? kFolderModes[0] : kFolderModes[1]);
}

// Prints the numbers, the texts, name-base and folder-mode. Then it prints only the options
// offered for the category, each as on or off.
void PrintSettings(const DownloadParams& params, const NamingProfile& profile, Category site) {
    for (const NumberField& field : kNumberFields)
        printLine(QStringLiteral("%1=%2").arg(QLatin1String(field.name)).arg(params.*field.member));
    for (const TextField& field : kTextFields)
        printLine(QLatin1String(field.name) + u'=' + profile.*field.member);
    printLine(QStringLiteral("name-base=") + NameBaseText(profile.nameBase));
    printLine(QStringLiteral("folder-mode=") + FolderModeText(profile.folderMode));
    for (const OptionItem& option : OptionItems()) {
        if (IsOptionOffered(option.flag, site))
            printLine(QLatin1String(option.name) +
                      QLatin1String(profile.HasOption(option.flag) ? "=on" : "=off"));
    }
}

// The dialog's text fields: a longer text is cut, never a character in half.
QString DialogText(const QString& text) {
    // When the 38th unit is the first half of a surrogate pair, it is dropped too, leaving 37
    // units.
    QString cut = text.left(kDialogTextChars);
    if (!cut.isEmpty() && cut.back().isHighSurrogate())
        cut.chop(1);
    return cut;
}

// An exact, case-sensitive match; -1 when no name matches.
template <size_t N> int IndexOf(const std::array<const char*, N>& names, const QString& value) {
    for (size_t i = 0; i < N; ++i) {
        if (value == QLatin1String(names[i]))
            return int(i);
    }
    return -1;
}

// Returns true as soon as the name matches, even when the value is bad, so Apply looks no further.
// toUInt refuses negatives and text, and the next check refuses values above 0xFFFF.
bool SetNumber(const QString& name, const QString& value, DownloadParams& params, QString& error) {
    for (const NumberField& field : kNumberFields) {
        if (name != QLatin1String(field.name))
            continue;
        bool ok = false;
        const uint number = value.toUInt(&ok);
        if (!ok || number > 0xFFFF)
            error = QCoreApplication::translate("phodex::Cli", kBadParameters);
        else
            params.*field.member = std::uint16_t(number);
        return true;
    }
    return false;
}

// Never fails: a known name takes the value, cut to the dialog's length.
bool SetText(const QString& name, const QString& value, NamingProfile& profile) {
    for (const TextField& field : kTextFields) {
        if (name == QLatin1String(field.name)) {
            profile.*field.member = DialogText(value);
            return true;
        }
    }
    return false;
}

// An option goes on or off as its menu item would switch it, so the two shop
// options still exclude each other.
bool SetOption(const QString& name, const QString& value, Category site, NamingProfile& profile,
               QString& error) {
    // The checks come in order: the value is on or off, then the option is offered for the
    // category. The option is toggled only when its state differs, so "on" for an option already
    // on changes nothing.
    for (const OptionItem& option : OptionItems()) {
        if (name != QLatin1String(option.name))
            continue;
        if (value != u"on" && value != u"off")
            error = QStringLiteral("%1 is on or off, not '%2'").arg(name, value);
        else if (!IsOptionOffered(option.flag, site))
            error = QStringLiteral("%1 is not offered for category %2")
                        .arg(name)
                        .arg(categoryIndex(site));
        else if (profile.HasOption(option.flag) != (value == u"on"))
            profile.optionFlags = ToggleOption(profile.optionFlags, option.flag);
        return true;
    }
    return false;
}

// Only two names are choices; a known name with an unknown value sets error and still returns
// true.
bool SetChoice(const QString& name, const QString& value, NamingProfile& profile, QString& error) {
    if (name == u"name-base") {
        const int index = IndexOf(kNameBases, value);
        if (index < 0)
            error = QStringLiteral("name-base is description, number or address");
        else
            profile.nameBase = NameBase(index);
        return true;
    }
    if (name == u"folder-mode") {
        const int index = IndexOf(kFolderModes, value);
        if (index < 0)
            error = QStringLiteral("folder-mode is album or none");
        else
            profile.folderMode = FolderMode(index);
        return true;
    }
    return false;
}

// One NAME=VALUE; error says what was wrong with it.
void Apply(const QString& assignment, Category site, DownloadParams& params, NamingProfile& profile,
           QString& error) {
    // A missing '=' gives -1 and a leading '=' gives 0; both are refused. The value is everything
    // after the first '=', so "replace-from=a=b" sets "a=b", and "file-prefix=" clears the text.
    const qsizetype equals = assignment.indexOf(u'=');
    if (equals <= 0) {
        error = QStringLiteral("'%1' is not NAME=VALUE").arg(assignment);
        return;
    }
    const QString name = assignment.left(equals);
    const QString value = assignment.mid(equals + 1);
    // Numbers, texts, options and choices are tried in turn. Each setter returns true once it
    // knows the name, so an error it set is not overwritten here.
    if (!SetNumber(name, value, params, error) && !SetText(name, value, profile) &&
        !SetOption(name, value, site, profile, error) && !SetChoice(name, value, profile, error))
        error = QStringLiteral("unknown setting '%1'").arg(name);
}

// The download dialog's check, on the values as they would be stored.
bool ValidParams(const DownloadParams& params) {
    // Only threads and timeout are checked; the size limits take any 16-bit value.
    return params.threads >= kMinThreads && params.threads <= kMaxThreads &&
           params.timeoutSeconds >= kMinTimeoutSeconds;
}

// Changes are made on copies. The first bad assignment prints its error and returns before
// anything is stored, so either every assignment is saved or none is.
int RunSettings(CliContext& context) {
    const Category site = context.site;
    DownloadParams params = context.settings.downloadFor(site);
    NamingProfile profile = context.settings.profileFor(site);
    for (const QString& assignment : context.args) {
        QString error;
        Apply(assignment, site, params, profile, error);
        if (!error.isEmpty()) {
            printError(error);
            return kExitUsage;
        }
    }
    // With no assignments the settings are only printed, and the file is not written.
    if (!context.args.isEmpty()) {
        if (!ValidParams(params)) {
            printError(QCoreApplication::translate("phodex::Cli", kBadParameters));
            return kExitUsage;
        }
        context.settings.downloadFor(site) = params;
        context.settings.profileFor(site) = profile;
        if (!SaveSettings(context.workDir, context.settings)) {
            printError(QStringLiteral("cannot write the settings file in %1").arg(context.workDir));
            return kExitUsage;
        }
    }
    // The printed values are the ones just saved, or the stored ones when nothing was given.
    PrintSettings(params, profile, site);
    return kExitOk;
}

} // namespace

// From none to 64 assignments may follow the command.
const Command kSettingsCommand = {
    "settings",
    "[NAME=VALUE ...]",
    "prints the download parameters, naming profile and options of the category --site; "
    "assignments change them with the checks of the settings dialogs and save them",
    0,
    64,
    {},
    RunSettings};

} // namespace phodex::cli
