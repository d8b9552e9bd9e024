// SPDX-License-Identifier: MIT
#include "net/netscapecookies.h"

#include <QDateTime>
#include <QFile>
#include <QSaveFile>

namespace phodex {

namespace {

// parseNetscapeLine tests this prefix before the comment test, so a line starting "#HttpOnly_" is
// read as a cookie rather than a comment.
constexpr QByteArrayView kHttpOnlyPrefix = "#HttpOnly_";

// Case is ignored, so "true" and "True" count. Anything else, including an empty field, is nullopt
// and rejects the whole line.
std::optional<bool> parseFlag(QByteArrayView field) {
    if (field.compare("TRUE", Qt::CaseInsensitive) == 0)
        return true;
    if (field.compare("FALSE", Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

// Unix seconds; some exporters add a fraction, which is dropped.
std::optional<qint64> parseExpiry(QByteArrayView field) {
    // For example, "12.75" becomes 12. "-1" and "+5" are rejected, and so is ".5", since it leaves
    // an empty field that does not parse.
    if (const qsizetype dot = field.indexOf('.'); dot >= 0)
        field = field.first(dot);
    bool ok = false;
    const qint64 seconds = field.toLongLong(&ok);
    if (!ok || seconds < 0 || field.startsWith('+'))
        return std::nullopt;
    return seconds;
}

// Anything that would break a Cookie header or this file: separators and
// control characters.
bool isCleanToken(QByteArrayView text, bool allowEquals) {
    // Bytes from 0x80 up pass, so UTF-8 text is kept. Tab is below 0x20 and fails, which keeps the
    // tab-separated layout intact.
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || c == ';' || (!allowEquals && (c == '=' || c == ' ')))
            return false;
    }
    return true;
}

bool areCleanFields(QByteArrayView name, QByteArrayView value, QByteArrayView domain,
                    QByteArrayView path) {
    // Value and path may hold '=' and spaces, so a value of "a=b" is kept. The name must be
    // non-empty, while the value may be empty.
    return !name.isEmpty() && isCleanToken(name, false) && isCleanToken(value, true) &&
           isCleanToken(domain, false) && isCleanToken(path, true);
}

} // namespace

bool isStorableCookie(const QNetworkCookie& cookie) {
    return areCleanFields(cookie.name(), cookie.value(), cookie.domain().toUtf8(),
                          cookie.path().toUtf8());
}

bool isEmptyCookie(const QNetworkCookie& cookie) {
    return cookie.name().isEmpty() && cookie.value().isEmpty();
}

std::optional<QNetworkCookie> parseNetscapeLine(QByteArrayView line) {
    // Strips the '\r' that CRLF files leave after readNetscapeFile splits on '\n'.
    while (line.endsWith('\r') || line.endsWith('\n'))
        line.chop(1);
    bool httpOnly = false;
    if (line.startsWith(kHttpOnlyPrefix)) {
        httpOnly = true;
        line = line.sliced(kHttpOnlyPrefix.size());
    } else if (line.trimmed().isEmpty() || line.startsWith('#')) {
        return std::nullopt;
    }
    const QList<QByteArray> fields = line.toByteArray().split('\t');
    // A line with fewer or more than seven fields is rejected outright.
    if (fields.size() != 7)
        return std::nullopt;
    // Leading dots are dropped, and the subdomain flag alone decides whether one dot is put back.
    // For example, ".Example.org" with FALSE becomes host-only "example.org".
    QByteArray domain = fields[0].trimmed().toLower();
    while (domain.startsWith('.'))
        domain.remove(0, 1);
    const auto subdomains = parseFlag(fields[1]);
    const auto secure = parseFlag(fields[3]);
    const auto expiry = parseExpiry(fields[4]);
    const QByteArray& path = fields[2];
    const QByteArray& name = fields[5];
    const QByteArray& value = fields[6];
    if (domain.isEmpty() || !subdomains || !secure || !expiry || !path.startsWith('/') ||
        !areCleanFields(name, value, domain, path))
        return std::nullopt;

    QNetworkCookie cookie(name, value);
    cookie.setDomain(QString::fromUtf8(*subdomains ? "." + domain : domain));
    cookie.setPath(QString::fromUtf8(path));
    cookie.setSecure(*secure);
    cookie.setHttpOnly(httpOnly);
    // An expiry of 0 sets no date, which makes a session cookie; formatNetscapeLine writes 0 back
    // for it.
    if (*expiry != 0)
        cookie.setExpirationDate(QDateTime::fromSecsSinceEpoch(*expiry, Qt::UTC));
    return cookie;
}

NetscapeFile readNetscapeFile(const QString& path) {
    NetscapeFile result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    result.readable = true;
    QByteArray content = file.readAll();
    // Drops a UTF-8 byte order mark so that the first line can parse.
    if (content.startsWith("\xEF\xBB\xBF"))
        content.remove(0, 3);
    for (const QByteArray& line : content.split('\n')) {
        if (auto cookie = parseNetscapeLine(line)) {
            result.cookies.append(*cookie);
            continue;
        }
        // A "#HttpOnly_" line that fails to parse counts as skipped. Plain comments and blank
        // lines do not count.
        const QByteArray bare = line.trimmed();
        if (!bare.isEmpty() && (!bare.startsWith('#') || bare.startsWith(kHttpOnlyPrefix)))
            ++result.skippedLines;
    }
    return result;
}

QByteArray formatNetscapeLine(const QNetworkCookie& cookie) {
    const QString domain = cookie.domain();
    // A leading dot gives TRUE, mirroring parseNetscapeLine; the domain is written with its dot.
    const bool subdomains = domain.startsWith(u'.');
    const qint64 expiry = cookie.isSessionCookie() ? 0 : cookie.expirationDate().toSecsSinceEpoch();
    QByteArray line;
    if (cookie.isHttpOnly())
        line += kHttpOnlyPrefix.toByteArray();
    // Fields are written unescaped. Only cookies that isStorableCookie accepts read back
    // unchanged.
    line += domain.toUtf8() + '\t' + (subdomains ? "TRUE" : "FALSE") + '\t' +
            cookie.path().toUtf8() + '\t' + (cookie.isSecure() ? "TRUE" : "FALSE") + '\t' +
            QByteArray::number(expiry) + '\t' + cookie.name() + '\t' + cookie.value() + '\n';
    return line;
}

bool writeNetscapeFile(const QString& path, const QList<QNetworkCookie>& cookies) {
    // QSaveFile leaves the old file in place until commit, so a failed or cancelled write changes
    // nothing at path.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Login cookies are as good as passwords: owner only, before any byte is written.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return false;
    }
    // These header lines start with '#', so readers skip them as comments.
    QByteArray content = "# Netscape HTTP Cookie File\n"
                         "# The site logins of Phodex. Keep this file private.\n\n";
    for (const QNetworkCookie& cookie : cookies) {
        if (!isEmptyCookie(cookie))
            content += formatNetscapeLine(cookie);
    }
    // A short write cancels the save, and the old file stays.
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace phodex
