// SPDX-License-Identifier: MIT
#include "browser/chromiumflags.h"

#include "net/connectpolicy.h"

namespace phodex {
namespace {

// An empty port leaves the host alone: ("a", "") gives "a", ("a", "80") gives "a:80".
QString HostAndPort(const QString& host, const QString& port) {
    return port.isEmpty() ? host : host + u':' + port;
}

// The browser's command line can be read by every user of the machine, and
// Chromium asks for proxy credentials itself: the user name and password of
// a proxy address stay out of it.
QString WithoutCredentials(const QString& proxy) {
    const qsizetype at = proxy.lastIndexOf(u'@');
    if (at < 0)
        return proxy;
    const qsizetype scheme = proxy.indexOf(QStringLiteral("://"));
    const qsizetype userStart = scheme >= 0 && scheme < at ? scheme + 3 : 0;
    return proxy.left(userStart) + proxy.mid(at + 1);
}

} // namespace

QString HostResolverRule(const QString& connectTo) {
    const std::optional<QStringList> rule = ConnectToFields(connectTo);
    if (!rule || rule->at(2).isEmpty())
        return {};
    const QStringList& fields = *rule;
    const QString pattern =
        HostAndPort(fields[0].isEmpty() ? QStringLiteral("*") : fields[0], fields[1]);
    return QStringLiteral("MAP %1 %2").arg(pattern, HostAndPort(fields[2], fields[3]));
}

// Entries that give no mapping are dropped and the rest joined by commas into one switch. An empty
// proxy turns the proxy off, an absent one adds no switch.
QStringList ChromiumSwitchesFor(const NetConfig& config) {
    QStringList rules;
    for (const QString& rule : config.connectTo) {
        const QString mapping = HostResolverRule(rule);
        if (!mapping.isEmpty())
            rules << mapping;
    }
    QStringList switches;
    if (!rules.isEmpty())
        switches << QStringLiteral("--host-resolver-rules=") + rules.join(u',');
    if (config.proxy && config.proxy->isEmpty())
        switches << QStringLiteral("--no-proxy-server");
    else if (config.proxy)
        switches << QStringLiteral("--proxy-server=") + WithoutCredentials(*config.proxy);
    return switches;
}

// Existing flags stay first, trimmed; a switch holding a space is quoted so it stays one argument.
QString AppendChromiumFlags(const QString& existing, const QStringList& switches) {
    QStringList parts;
    if (!existing.trimmed().isEmpty())
        parts << existing.trimmed();
    for (const QString& option : switches)
        parts << (option.contains(u' ') ? u'"' + option + u'"' : option);
    return parts.join(u' ');
}

} // namespace phodex
