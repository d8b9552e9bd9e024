// SPDX-License-Identifier: MIT
#include "net/connectpolicy.h"

#include <QSet>

#include <mutex>

namespace phodex {

namespace {

std::mutex g_typedMutex;
QSet<QString> g_typedHosts;

QString hostKey(QString host) {
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
    if (host.endsWith(u'.'))
        host.chop(1);
    return host.toLower();
}

// The HOST and PORT fields of a rule; a host may be an IPv6 address in brackets.
bool ruleSource(const QString& rule, QString& host, QString& port) {
    qsizetype at = 0;
    if (rule.startsWith(u'[')) {
        at = rule.indexOf(u']');
        if (at < 0)
            return false;
        ++at;
    } else {
        at = rule.indexOf(u':');
        if (at < 0)
            return false;
    }
    if (at >= rule.size() || rule.at(at) != u':')
        return false;
    host = rule.left(at);
    const qsizetype portEnd = rule.indexOf(u':', at + 1);
    if (portEnd < 0)
        return false;
    port = rule.mid(at + 1, portEnd - at - 1);
    return true;
}

} // namespace

void TrustTypedHost(const QString& host) {
    const QString key = hostKey(host);
    if (key.isEmpty())
        return;
    std::lock_guard lock(g_typedMutex);
    g_typedHosts.insert(key);
}

bool IsTypedHost(const QString& host) {
    const QString key = hostKey(host);
    std::lock_guard lock(g_typedMutex);
    return !key.isEmpty() && g_typedHosts.contains(key);
}

void ForgetTypedHosts() {
    std::lock_guard lock(g_typedMutex);
    g_typedHosts.clear();
}

bool ConnectToCovers(const QStringList& rules, const QString& host, int port) {
    const QString key = hostKey(host);
    for (const QString& rule : rules) {
        QString ruleHost;
        QString rulePort;
        if (!ruleSource(rule, ruleHost, rulePort))
            continue;
        const bool hostMatches = ruleHost.isEmpty() || hostKey(ruleHost) == key;
        const bool portMatches = rulePort.isEmpty() || rulePort.toInt() == port;
        if (hostMatches && portMatches)
            return true;
    }
    return false;
}

bool UserChosePlace(const QUrl& url, const NetConfig& config, const QString& proxy) {
    const QString host = url.host(QUrl::FullyEncoded);
    const int port = url.port(url.scheme() == u"https" ? 443 : 80);
    return !proxy.isEmpty() || ConnectToCovers(config.connectTo, host, port) || IsTypedHost(host);
}

} // namespace phodex
