// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QNetworkCookie>
#include <QString>

#include <optional>

// The cookies.txt format that browsers export and curl reads: one cookie per
// line, seven tab-separated fields (domain, include-subdomains, path, secure,
// expiry in Unix seconds with 0 for a session cookie, name, value); "#HttpOnly_"
// in front of the domain marks an HttpOnly cookie, other "#" lines are comments.
namespace phodex {

// One line; nullopt for comments, blank lines and lines that do not parse.
// A domain cookie comes back with a leading dot, a host-only one without.
std::optional<QNetworkCookie> parseNetscapeLine(QByteArrayView line);

struct NetscapeFile {
    bool readable = false;
    QList<QNetworkCookie> cookies;
    int skippedLines = 0; // lines that are neither cookies, comments nor blank
};
NetscapeFile readNetscapeFile(const QString& path);

// True when the cookie's name, value, domain and path can be sent in a Cookie
// line and written to this file as they are: no control character (tab
// included), no ';', and no '=' or space in the name or domain.
bool isStorableCookie(const QNetworkCookie& cookie);
// No name and no value: what a site's retry step stores for an address to
// empty it. The jar keeps it; it is never sent and never written here.
bool isEmptyCookie(const QNetworkCookie& cookie);

QByteArray formatNetscapeLine(const QNetworkCookie& cookie);
// Replaces the file atomically, readable by the owner only.
bool writeNetscapeFile(const QString& path, const QList<QNetworkCookie>& cookies);

} // namespace phodex
