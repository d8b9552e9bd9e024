// SPDX-License-Identifier: MIT
#include "net/proxychoice.h"

#include <QHostAddress>
#include <QRegularExpression>

#include <cstdlib>

namespace phodex {

namespace {

// Unset and whitespace-only variables both read as "".
QString environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? QString::fromLocal8Bit(value).trimmed() : QString();
}

// The first non-empty value wins, so lowercase names win over uppercase ones.
QString firstSet(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const QString value = environment(name);
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

bool entryExempts(QString entry, const QString& host) {
    if (entry == u"*")
        return true;
    const QHostAddress hostAddress(host);
    if (!hostAddress.isNull()) {
        if (entry.startsWith(u'[') && entry.endsWith(u']'))
            entry = entry.mid(1, entry.size() - 2);
        if (entry.contains(u'/')) {
            const auto subnet = QHostAddress::parseSubnet(entry);
            return subnet.second >= 0 && hostAddress.isInSubnet(subnet);
        }
        return QHostAddress(entry) == hostAddress;
    }
    // For example, ".example.org" or "example.org" exempts "example.org" and "a.example.org", but
    // not "badexample.org", because the dot is required.
    if (entry.startsWith(u'.'))
        entry.remove(0, 1);
    if (entry.endsWith(u'.'))
        entry.chop(1);
    return !entry.isEmpty() && (host.compare(entry, Qt::CaseInsensitive) == 0 ||
                                host.endsWith(u'.' + entry, Qt::CaseInsensitive));
}

} // namespace

bool NoProxyExempts(const QString& noProxy, const QString& host) {
    // The trailing dot is dropped so that "example.org." matches its entries.
    QString plainHost = host;
    if (plainHost.endsWith(u'.'))
        plainHost.chop(1);
    // Any run of commas or whitespace separates entries, and empty pieces are skipped.
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    for (const QString& entry : noProxy.split(separators, Qt::SkipEmptyParts)) {
        if (entryExempts(entry, plainHost))
            return true;
    }
    return false;
}

QString ProxyFor(const QUrl& url, const std::optional<QString>& configured) {
    QString proxy;
    // A configured value, even an empty one, wins over the environment. Plain http reads only
    // lowercase http_proxy before the all_proxy pair.
    if (configured)
        proxy = *configured;
    else if (url.scheme() == u"https")
        proxy = firstSet({"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"});
    else
        proxy = firstSet({"http_proxy", "all_proxy", "ALL_PROXY"});
    if (proxy.isEmpty())
        return QString();
    const QString noProxy = firstSet({"no_proxy", "NO_PROXY"});
    // no_proxy applies to a configured proxy as well. The host is taken fully encoded, so
    // internationalized names are compared in their ASCII form.
    return NoProxyExempts(noProxy, url.host(QUrl::FullyEncoded)) ? QString() : proxy;
}

} // namespace phodex
