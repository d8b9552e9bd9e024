// SPDX-License-Identifier: MIT
#include "cli/netsetup.h"

#include "cli/context.h"
#include "cli/output.h"
#include "net/cookiejar.h"
#include "net/cookiestore.h"
#include "net/netconfig.h"

#include <QDir>

namespace phodex::cli {
namespace {

bool setUpCookies(const CliContext& context, QString& error) {
    CookieJar& jar = CookieJar::instance();
    // The cookie store always lives in the work folder; it is loaded before any --cookies import,
    // so imported cookies are merged into what was saved.
    const QString store = QDir(context.workDir).filePath(QLatin1String(kCookieFileName));
    if (!jar.load(store)) {
        error = QStringLiteral("cannot read the cookie file %1").arg(store);
        return false;
    }
    const QString import = context.options.value(QStringLiteral("cookies"));
    if (import.isEmpty())
        return true;
    int notKept = 0;
    // A negative result means the file could not be read; notKept counts the cookies the jar
    // dropped under its limits.
    const int added = jar.importNetscape(import, &notKept);
    if (added < 0) {
        error = QStringLiteral("cannot read the cookies file %1").arg(import);
        return false;
    }
    // Dropped cookies only cause a warning; the import still succeeds with the cookies that were
    // taken.
    if (notKept > 0)
        printError(QStringLiteral("%1: %2 cookies taken, %3 not kept (at most %4 cookies a site, "
                                  "%5 in all, %6 bytes each)")
                       .arg(import)
                       .arg(added)
                       .arg(notKept)
                       .arg(kMaxCookiesPerDomain)
                       .arg(kMaxCookies)
                       .arg(kMaxCookieBytes));
    return true;
}

} // namespace

bool setUpNetwork(const CliContext& context, QString& error) {
    const ParsedOptions& options = context.options;
    NetConfig config;
    config.connectTo = options.all(QStringLiteral("connect-to"));
    config.caFile = options.value(QStringLiteral("cacert"));
    config.insecure = options.has(QStringLiteral("insecure"));
    // The proxy is set only when --proxy is given, so an absent option leaves NetConfig's own
    // default instead of an empty value.
    if (options.has(QStringLiteral("proxy")))
        config.proxy = options.value(QStringLiteral("proxy"));
    // The && short-circuits: cookies are set up only after setNetConfig accepts the configuration,
    // and error holds the first failure.
    return setNetConfig(config, &error) && setUpCookies(context, error);
}

} // namespace phodex::cli
