// SPDX-License-Identifier: MIT
#include "net/connectpolicy.h"

#include <QSet>

#include <mutex>

namespace phodex {

namespace {

// This mutex guards g_typedHosts for all three typed-host functions.
std::mutex g_typedMutex;
QSet<QString> g_typedHosts;

// Hosts are normalised so that typed hosts, URL hosts and rule hosts compare alike: "[::1]"
// becomes "::1" and "Example.COM." becomes "example.com".
QString hostKey(QString host) {
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
    if (host.endsWith(u'.'))
        host.chop(1);
    return host.toLower();
}

} // namespace

void TrustTypedHost(const QString& host) {
    const QString key = hostKey(host);
    // An empty key is never stored, and IsTypedHost returns false for one.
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

std::optional<QStringList> ConnectToFields(const QString& rule) {
    QStringList fields{QString()};
    bool inBrackets = false;
    for (const QChar c : rule) {
        if (c == u'[')
            inBrackets = true;
        else if (c == u']')
            inBrackets = false;
        if (c == u':' && !inBrackets)
            fields.append(QString());
        else
            fields.last().append(c);
    }
    if (fields.size() != 4 || inBrackets)
        return std::nullopt;
    return fields;
}

bool ConnectToCovers(const QStringList& rules, const QString& host, int port) {
    const QString key = hostKey(host);
    for (const QString& rule : rules) {
        const std::optional<QStringList> fields = ConnectToFields(rule);
        // A rule that does not parse is skipped rather than ending the search.
        if (!fields)
            continue;
        const QString& ruleHost = fields->at(0);
        const QString& rulePort = fields->at(1);
        const bool hostMatches = ruleHost.isEmpty() || hostKey(ruleHost) == key;
        const bool portMatches = rulePort.isEmpty() || rulePort.toInt() == port;
        if (hostMatches && portMatches)
            return true;
    }
    return false;
}

bool UserChosePlace(const QUrl& url, const NetConfig& config, const QString& proxy) {
    const QString host = url.host(QUrl::FullyEncoded);
    // Without an explicit port, the scheme's default is used: 443 for https, 80 otherwise.
    const int port = url.port(url.scheme() == u"https" ? 443 : 80);
    return !proxy.isEmpty() || ConnectToCovers(config.connectTo, host, port) || IsTypedHost(host);
}

} // namespace phodex
