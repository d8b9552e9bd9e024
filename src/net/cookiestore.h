// SPDX-License-Identifier: MIT
#pragma once

#include "net/cookiejar.h"

#include <QHash>
#include <QNetworkCookieJar>

#include <optional>
#include <vector>

// The cookie rules of QtNetwork (domain and public-suffix checks, path and
// secure matching, expiry) with the access CookieJar needs, and the limits
// browsers keep so that no site can fill the jar (and the file read at every
// start). Not thread-safe: CookieJar serialises every call.
namespace phodex {

inline constexpr int kMaxCookiesPerDomain = 180;
inline constexpr int kMaxCookies = 3000;
// Name and value together; a larger cookie is refused.
inline constexpr int kMaxCookieBytes = 4096;

struct CookieChangeEvent {
    QNetworkCookie cookie;
    CookieChange change;
};

class CookieStore : public QNetworkCookieJar {
public:
    // Normalises the cookie against `origin` and stores it when valid for
    // it. Only a real change is reported: storing an identical cookie again
    // reports nothing, an expired one removes the stored cookie of that name.
    std::optional<CookieChangeEvent> put(QNetworkCookie cookie, const QUrl& origin);
    // A cookie from another store or a file, which carries its domain: a
    // leading dot makes it a domain cookie, none a host-only one. `origin` is
    // used only when the cookie has no domain.
    std::optional<CookieChangeEvent> adopt(QNetworkCookie cookie, const QUrl& origin);
    // Removes the cookie with the same name, domain and path.
    std::optional<CookieChangeEvent> take(const QNetworkCookie& cookie);
    // Every stored cookie that has not expired.
    QList<QNetworkCookie> liveCookies() const;
    // The cookies to send to this address; they count as just used.
    QList<QNetworkCookie> cookiesToSend(const QUrl& url);
    // After `added` was stored: drops the least recently used cookies of its
    // domain over kMaxCookiesPerDomain, then of all over kMaxCookies, and
    // appends their removals to `events`.
    void keepWithinLimits(const QNetworkCookie& added, std::vector<CookieChangeEvent>& events);

private:
    void touch(const QNetworkCookie& cookie);
    void evictLeastUsed(const QString& domain, int limit, std::vector<CookieChangeEvent>& events);

    QHash<QByteArray, quint64> m_lastUse; // by cookieKey
    quint64 m_useClock = 0;
};

// The address a cookie could have come from, for cookies that arrive without
// one (a browser's store, a cookies.txt file).
QUrl cookieOrigin(const QNetworkCookie& cookie);

} // namespace phodex
