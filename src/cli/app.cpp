// SPDX-License-Identifier: MIT
#include "cli/app.h"

#include "cli/cmdline.h"
#include "cli/context.h"
#include "cli/exitcode.h"
#include "cli/output.h"
#include "cli/usage.h"
#include "core/catalogue.h"
#include "net/versiontext.h"
#include "settings/language.h"
#include "settings/workfolder.h"

#include <QDir>

namespace phodex::cli {
namespace {

// An integer option within [min, max]; fallback when absent.
bool readNumber(const ParsedOptions& options, const char* name, int min, int max, int fallback,
                int& out, QString& error) {
    // The same key is used for the lookup and in the error text, so the message names the option
    // as it was typed after "--".
    const QString key = QLatin1String(name);
    // A fallback is not checked against min and max.
    if (!options.has(key)) {
        out = fallback;
        return true;
    }
    bool ok = false;
    // toInt fails on an empty value or trailing text such as "3a", and ok is then false. A number
    // out of range fails the next check too: with 6 categories, --site 6 is over max 5 and gives
    // the error.
    out = options.value(key).toInt(&ok);
    if (!ok || out < min || out > max) {
        error = QStringLiteral("option '--%1' wants a number from %2 to %3, not '%4'")
                    .arg(key)
                    .arg(min)
                    .arg(max)
                    .arg(options.value(key));
        return false;
    }
    return true;
}

// The language comes from --lang only when that option is given; an unknown value stops the run
// with an error.
bool readLanguage(const ParsedOptions& options, QString& error) {
    std::optional<Language> chosen;
    if (options.has(QStringLiteral("lang"))) {
        chosen = ParseLanguage(options.value(QStringLiteral("lang")));
        if (!chosen) {
            error = QStringLiteral("option '--lang' wants zh or en, not '%1'")
                        .arg(options.value(QStringLiteral("lang")));
            return false;
        }
    }
    // The language is set even without --lang, before any command runs, so the texts that commands
    // translate later come out in it.
    UseLanguage(PickLanguage(chosen, std::nullopt));
    return true;
}

// The language is read first, then the arguments and options are copied, then --site and --sub.
// The first failure leaves its message in error and returns false.
bool readGlobals(const CommandLine& line, CliContext& context, QString& error) {
    if (!readLanguage(line.options, error))
        return false;
    context.args = line.args;
    context.options = line.options;
    // The highest --sub allowed comes from largestSubTypeBox() and is the same whatever --site
    // says.
    const int lastSubType = largestSubTypeBox() - 1;
    int site = 0;
    if (!readNumber(line.options, "site", 0, kCategoryCount - 1, 0, site, error))
        return false;
    // --site is a position from 0 to kCategoryCount - 1, which categoryAt turns into the category.
    context.site = categoryAt(site);
    return readNumber(line.options, "sub", 0, lastSubType, 0, context.subTypeEntry, error);
}

// Every command works in the work folder and makes the settings record there
// on its first run.
bool setUpWorkFolder(const QString& currentDir, CliContext& context, QString& error) {
    // An absent --work-dir gives an empty value to PickWorkFolder. An empty result means it
    // failed, and PickWorkFolder has written the reason into error.
    context.workDir =
        PickWorkFolder(currentDir, context.options.value(QStringLiteral("work-dir")), &error);
    if (context.workDir.isEmpty()) {
        return false;
    }
    // A failure of LoadSettings is reported as a failure to write, because the record is made here
    // on the first run.
    if (!LoadSettings(context.workDir, context.settings)) {
        error = QStringLiteral("cannot write the settings file %1")
                    .arg(QDir(context.workDir).filePath(QLatin1String(kSettingsFileName)));
        return false;
    }
    return true;
}

} // namespace

// Runs one command line and returns its exit code. Help and version are answered before the
// globals and the work folder are read, so they still work with a bad --lang or an unusable work
// folder. Any parse, option or work-folder failure prints its error and returns kExitUsage;
// otherwise the command's own run decides the code.
int runCli(const QStringList& arguments, const QString& currentDir) {
    CommandLine line;
    QString error;
    if (!parseCommandLine(arguments, line, error)) {
        printError(error);
        return kExitUsage;
    }
    if (line.help) {
        const QString text = usageText(line.command);
        // chopped(1) drops that final break because printLine adds one of its own.
        printLine(text.chopped(1)); // the text ends with its own line break
        return kExitOk;
    }
    if (line.version) {
        printLine(VersionText(QStringLiteral("phodex-cli")));
        return kExitOk;
    }
    CliContext context;
    // The work folder is set up only after the globals have been read, because it takes --work-dir
    // from context.options, which readGlobals fills.
    if (!readGlobals(line, context, error) || !setUpWorkFolder(currentDir, context, error)) {
        printError(error);
        return kExitUsage;
    }
    return line.command->run(context);
}

} // namespace phodex::cli
