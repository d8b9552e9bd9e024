// SPDX-License-Identifier: MIT
#include "net/cookiestore.h"

#include "net/netscapecookies.h"

#include <QDateTime>
#include <QUrl>

#include <algorithm>
#include <functional>

namespace phodex {

namespace {

// Session cookies never expire here; a cookie whose expiry equals `now` already counts as expired.
bool isExpired(const QNetworkCookie& cookie, const QDateTime& now) {
    return !cookie.isSessionCookie() && cookie.expirationDate() <= now;
}

// The key of m_lastUse: name, domain and path joined by newlines, the same three fields
// hasSameIdentifier compares, so each stored cookie has one use entry.
QByteArray cookieKey(const QNetworkCookie& cookie) {
    return cookie.name() + '\n' + cookie.domain().toUtf8() + '\n' + cookie.path().toUtf8();
}

// The domain a cookie counts against: a domain cookie and the host-only
// cookies of that host share one budget.
QString budgetDomain(const QNetworkCookie& cookie) {
    // Example: ".Example.com" and "example.com" both give "example.com", so the domain cookie and
    // that host's host-only cookies share one budget.
    QString domain = cookie.domain().toLower();
    if (domain.startsWith(u'.'))
        domain.remove(0, 1);
    return domain;
}

} // namespace

std::optional<CookieChangeEvent> CookieStore::put(QNetworkCookie cookie, const QUrl& origin) {
    // Without a host there is nothing to normalise against or validate for, so the cookie is
    // refused.
    if (origin.host().isEmpty())
        return std::nullopt;
    // normalize() fills an empty domain or path from `origin`; the checks below see the normalised
    // cookie.
    cookie.normalize(origin);
    // Refused: name plus value over kMaxCookieBytes, a cookie that neither isStorableCookie nor
    // isEmptyCookie accepts, and one QNetworkCookieJar's validateCookie rejects for this origin.
    if (cookie.name().size() + cookie.value().size() > kMaxCookieBytes ||
        !(isStorableCookie(cookie) || isEmptyCookie(cookie)) || !validateCookie(cookie, origin))
        return std::nullopt;
    QList<QNetworkCookie> cookies = allCookies();
    const auto same = std::find_if(cookies.begin(), cookies.end(), [&](const QNetworkCookie& c) {
        return c.hasSameIdentifier(cookie);
    });
    // An expired cookie with no stored match changes nothing and reports nothing.
    if (isExpired(cookie, QDateTime::currentDateTimeUtc())) {
        // A server deletes a cookie by sending it already expired.
        if (same == cookies.end())
            return std::nullopt;
        CookieChangeEvent removed{*same, CookieChange::Removed};
        m_lastUse.remove(cookieKey(*same));
        cookies.erase(same);
        setAllCookies(cookies);
        return removed;
    }
    // Touched before the comparison, so an exact repeat still counts as used although no event is
    // reported.
    touch(cookie);
    if (same != cookies.end()) {
        if (*same == cookie)
            return std::nullopt;
        *same = cookie;
    } else {
        cookies.append(cookie);
    }
    setAllCookies(cookies);
    // Only Added is reported; the limits are not applied here, that is keepWithinLimits' job.
    return CookieChangeEvent{cookie, CookieChange::Added};
}

std::optional<CookieChangeEvent> CookieStore::adopt(QNetworkCookie cookie, const QUrl& origin) {
    // Without a domain the cookie takes the origin's host in put() and stays host-only.
    if (cookie.domain().isEmpty())
        return put(cookie, origin);
    const QUrl from = cookieOrigin(cookie);
    // normalize() would turn a bare domain into a domain cookie; without one
    // it takes the origin's host, which keeps the cookie host-only.
    if (!cookie.domain().startsWith(u'.'))
        cookie.setDomain(QString());
    return put(cookie, from);
}

std::optional<CookieChangeEvent> CookieStore::take(const QNetworkCookie& cookie) {
    QList<QNetworkCookie> cookies = allCookies();
    // Matched by name, domain and path only; the value does not matter.
    const auto same = std::find_if(cookies.begin(), cookies.end(), [&](const QNetworkCookie& c) {
        return c.hasSameIdentifier(cookie);
    });
    if (same == cookies.end())
        return std::nullopt;
    CookieChangeEvent removed{*same, CookieChange::Removed};
    m_lastUse.remove(cookieKey(*same));
    cookies.erase(same);
    setAllCookies(cookies);
    return removed;
}

QList<QNetworkCookie> CookieStore::liveCookies() const {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<QNetworkCookie> live;
    for (const QNetworkCookie& cookie : allCookies()) {
        if (!isExpired(cookie, now))
            live.append(cookie);
    }
    return live;
}

QList<QNetworkCookie> CookieStore::cookiesToSend(const QUrl& url) {
    // Qt's matching applies domain, path, secure flag and expiry.
    QList<QNetworkCookie> cookies = cookiesForUrl(url);
    // Empty cookies stay stored but are never sent.
    cookies.removeIf([](const QNetworkCookie& cookie) { return isEmptyCookie(cookie); });
    // Each sent cookie counts as used, so eviction drops cookies that are neither sent nor stored
    // again.
    for (const QNetworkCookie& cookie : cookies)
        touch(cookie);
    return cookies;
}

void CookieStore::touch(const QNetworkCookie& cookie) {
    // A counter, not a clock time: a higher number is a later use.
    m_lastUse.insert(cookieKey(cookie), ++m_useClock);
}

void CookieStore::keepWithinLimits(const QNetworkCookie& added,
                                   std::vector<CookieChangeEvent>& events) {
    // The domain's budget first, then the whole jar's.
    evictLeastUsed(budgetDomain(added), kMaxCookiesPerDomain, events);
    evictLeastUsed(QString(), kMaxCookies, events);
}

// Keeps at most `limit` cookies of `domain` ("": of all domains), dropping
// the least recently used first.
void CookieStore::evictLeastUsed(const QString& domain, int limit,
                                 std::vector<CookieChangeEvent>& events) {
    QList<QNetworkCookie> cookies = allCookies();
    // When the whole jar is within the limit, no single domain can exceed it.
    if (cookies.size() <= limit)
        return;
    QList<qsizetype> counted;
    for (qsizetype i = 0; i < cookies.size(); ++i) {
        if (domain.isEmpty() || budgetDomain(cookies.at(i)) == domain)
            counted.append(i);
    }
    if (counted.size() <= limit)
        return;
    // Oldest use first; a cookie without an entry reads as 0 and goes first.
    std::sort(counted.begin(), counted.end(), [&](qsizetype a, qsizetype b) {
        return m_lastUse.value(cookieKey(cookies.at(a))) <
               m_lastUse.value(cookieKey(cookies.at(b)));
    });
    // Keeps the indices to drop. Example: 183 counted, limit 180 leaves the 3 least used.
    counted.resize(counted.size() - limit);
    // Removed from the highest index down, so the indices still to come stay valid.
    std::sort(counted.begin(), counted.end(), std::greater<>());
    for (qsizetype index : counted) {
        events.push_back({cookies.at(index), CookieChange::Removed});
        m_lastUse.remove(cookieKey(cookies.at(index)));
        cookies.removeAt(index);
    }
    setAllCookies(cookies);
}

QUrl cookieOrigin(const QNetworkCookie& cookie) {
    QString host = cookie.domain();
    // A domain cookie comes from a host below its domain. Were the host the
    // domain itself, the public-suffix check would let ".com" through.
    if (host.startsWith(u'.'))
        host.prepend(u'a');
    QUrl origin;
    // The scheme follows the secure flag; an empty path becomes "/".
    origin.setScheme(cookie.isSecure() ? QStringLiteral("https") : QStringLiteral("http"));
    origin.setHost(host);
    origin.setPath(cookie.path().isEmpty() ? QStringLiteral("/") : cookie.path());
    return origin;
}

} // namespace phodex
