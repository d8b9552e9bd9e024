// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"

#include "net/safefile.h"

#include "core/jobcontext.h"
#include "core/pagewalk.h"
#include "core/seams/browserbridge.h"
#include "core/seams/userprompt.h"
#include "net/fetch.h"
#include "net/pacer.h"
#include "net/pagetext.h"
#include "text/escapes.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrl>

namespace phodex {

// The draw is divided by 32767 and printed with 16 decimals. For example, a draw of 16384 gives
// about "0.5000152592547990".
QString RandomFraction() {
    return QString::asprintf("%0.16f", pacer().random(32768) / 32767.0);
}

// Milliseconds are kept modulo 100,000,000, so the value wraps about every 27.8 hours.
quint32 ClockValue() {
    return quint32(pacer().nowMs() % 100000000);
}

// No separator is added between host and path, so the path must bring its own slash.
QString Https(const QString& host, const QString& path) {
    return QStringLiteral("https://") + host + path;
}

// Returns the text only if it is made of ASCII letters, digits, dots and hyphens. For example,
// "a_b.com" gives "" and an empty text stays empty.
QString PlainHostName(const QString& text) {
    for (const QChar c : text) {
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != u'.' && c != u'-')
            return QString();
    }
    return text;
}

// Everything except A–Z, a–z, 0–9, "-", ".", "_" and "~" is percent-encoded. For example, "a b/c"
// becomes "a%20b%2Fc".
QString QueryValue(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString EncodedValue(const QString& text) {
    // QUrl::toPercentEncoding encodes "%" whatever it is told.
    QString encoded;
    // Each piece between "%" signs is encoded separately, and the "%" signs are put back. For
    // example, "50%off x" becomes "50%off%20x".
    const QStringList pieces = text.split(QLatin1Char('%'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            encoded += QLatin1Char('%');
        encoded += QueryValue(pieces.at(i));
    }
    return encoded;
}

// Turns JSON's "\/" escapes back into "/".
QString Unslashed(QString text) {
    return text.replace(QStringLiteral("\\/"), QStringLiteral("/"));
}

QString JsonText(const QString& value) {
    return UnescapeUnicode(Unslashed(value));
}

// Reads an optional "-" and then ASCII digits after trimming. For example, " -12px" gives -12. A
// lone "-", no leading digits, or a number too large for an int returns the fallback.
int LeadingNumber(const QString& text, int fallback) {
    const QString trimmed = text.trimmed();
    qsizetype end = trimmed.startsWith(u'-') ? 1 : 0;
    const qsizetype digitsFrom = end;
    while (end < trimmed.size() && trimmed.at(end).isDigit() && trimmed.at(end) < u'\x80')
        ++end;
    if (end == digitsFrom)
        return fallback;
    bool ok = false;
    const int value = trimmed.first(end).toInt(&ok);
    return ok ? value : fallback;
}

CUrlRequest PageRequest(const QString& headers) {
    CUrlRequest request(QString(), QString(), 20000);
    request.headers = headers;
    return request;
}

QString FetchText(CUrlResponse& response, const CUrlRequest& request, int textFlags) {
    // A failed fetch returns an empty string, just as an empty page does.
    if (!Fetch(response, request, 0))
        return QString();
    return GetText(response, textFlags);
}

bool IsErrorReply(const CUrlResponse& response) {
    // "HTTP/1.1 404 Not Found": the second word of the first line.
    const QString statusLine = response.headers.section(u'\n', 0, 0);
    bool ok = false;
    // If the second word is not a number, the reply counts as no error. For example, "HTTP/2 503"
    // gives 503, which is an error.
    const int status = statusLine.section(u' ', 1, 1).toInt(&ok);
    return ok && status >= 400;
}

QString GzipHeader() {
    return QStringLiteral("Accept-Encoding: gzip, deflate");
}

CUrlRequest GzipPageRequest(const QByteArray& endMarker) {
    CUrlRequest request = PageRequest(GzipHeader());
    request.endMarker = endMarker;
    return request;
}

QString FetchPage(const QString& address, int textFlags, const QByteArray& endMarker) {
    CUrlRequest request = GzipPageRequest(endMarker);
    request.url = address;
    CUrlResponse response;
    return FetchText(response, request, textFlags);
}

// The page text goes to "log.err" in the work folder, and the user is told the callSite number.
void ReportUnreadablePage(JobContext& ctx, const QString& text, int callSite) {
    // The page may hold the user's own details: for the user's eyes only.
    WriteFileAside(ctx.session().workDir + QStringLiteral("log.err"), text.toUtf8(),
                   kPrivateFileMode);
    ctx.env.prompt.information(
        QCoreApplication::translate("phodex::Sites",
                                    "获取信息出错(%1),请将程序目录下的log.err文件发给作者,以便修改")
            .arg(callSite));
}

bool HandOverPicture(PictureContext& ctx, QString url, const QString& title, int albumIndex,
                     PageWalk& walk, const QString& headers,
                     const std::optional<QString>& extraText) {
    // An empty URL, or one already seen in this walk, is dropped and the listing goes on.
    if (url.isEmpty() || !walk.isNew(url))
        return true;
    ctx.addPicture(url, title, headers, albumIndex, extraText);
    // After a picture is added, the context alone decides whether listing continues.
    return ctx.keepListing();
}

} // namespace phodex
