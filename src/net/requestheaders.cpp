// SPDX-License-Identifier: MIT
#include "net/requestheaders.h"

#include "net/headerblock.h"

#include <QSet>
#include <algorithm>

namespace phodex {

namespace {

// Each ';'-separated piece gives the trimmed text before its first '=' as a name. The set only
// answers whether a name is there, so repeated names count once.
QSet<QByteArray> cookieNames(const QByteArray& cookieValue) {
    QSet<QByteArray> names;
    for (const QByteArray& pair : cookieValue.split(';'))
        names.insert(pair.left(pair.indexOf('=')).trimmed());
    return names;
}

// The jar's pairs whose names the caller's Cookie value does not already carry.
QByteArray missingPairs(const QByteArray& callerValue, const QByteArray& jarCookies) {
    // The caller's names are collected once, so each jar pair is a single set lookup.
    const QSet<QByteArray> present = cookieNames(callerValue);
    QByteArray out;
    for (const QByteArray& pair : jarCookies.split(';')) {
        const QByteArray trimmed = pair.trimmed();
        // A pair is skipped when it is blank or its trimmed name is already sent. Example: caller
        // "a=1; b=2" and jar "b=9; c=3" give "c=3".
        if (trimmed.isEmpty() || present.contains(trimmed.left(trimmed.indexOf('=')).trimmed()))
            continue;
        // Pairs are joined with "; " and there is no leading separator, so a jar whose pairs are
        // all present gives an empty result.
        out += (out.isEmpty() ? "" : "; ") + trimmed;
    }
    return out;
}

// True as soon as any line carries the header name, so a name given twice still counts once.
bool hasHeader(const QList<QByteArray>& lines, const QByteArray& name) {
    for (const QByteArray& line : lines)
        if (isHeaderNamed(line, name))
            return true;
    return false;
}

// The only header names HeadersForAnotherHost lets through. Any name not listed here is dropped on
// a redirect to another host.
constexpr const char* kDescriptiveHeaders[] = {
    "referer",      "accept", "accept-encoding", "accept-language",
    "content-type", "origin", "user-agent",      "x-requested-with"};

bool describesTheRequest(const QByteArray& line) {
    for (const char* name : kDescriptiveHeaders)
        if (isHeaderNamed(line, name))
            return true;
    return false;
}

} // namespace

// Lines are split on LF and a trailing CR is cut, so CR LF and bare LF input both work. The kept
// lines are joined again with CR LF.
QString HeadersForAnotherHost(const QString& extraHeaders) {
    QStringList kept;
    for (const QString& line : extraHeaders.split(u'\n')) {
        const QString clean = line.endsWith(u'\r') ? line.chopped(1) : line;
        if (describesTheRequest(clean.toUtf8()))
            kept.append(clean);
    }
    return kept.join(QStringLiteral("\r\n"));
}

// A first pass cuts trailing CRs and drops lines that are blank or only whitespace.
QList<QByteArray> requestHeaderLines(const QString& extraHeaders, const QByteArray& jarCookies) {
    QList<QByteArray> lines;
    for (const QByteArray& line : extraHeaders.toUtf8().split('\n')) {
        const QByteArray clean = line.endsWith('\r') ? line.chopped(1) : line;
        if (!clean.trimmed().isEmpty())
            lines.append(clean);
    }
    // Only the first Cookie line the caller sent is merged. Example: "Cookie: a=1" with jar "a=2;
    // b=3" becomes "Cookie: a=1; b=3". An empty caller value takes the extra pairs with no "; "
    // before them.
    if (!jarCookies.isEmpty()) {
        auto callerLine = std::find_if(lines.begin(), lines.end(), [](const QByteArray& l) {
            return isHeaderNamed(l, "cookie");
        });
        if (callerLine == lines.end()) {
            lines.append("Cookie: " + jarCookies);
        } else {
            const QByteArray extra = missingPairs(headerLineValue(*callerLine), jarCookies);
            if (!extra.isEmpty())
                *callerLine += (headerLineValue(*callerLine).isEmpty() ? "" : "; ") + extra;
        }
    }
    // The blank lines come last and only for names the caller did not send, so a caller's own
    // Accept or Expect is never joined by an empty one.
    for (const char* name : {"Accept", "Expect"})
        if (!hasHeader(lines, name))
            lines.append(QByteArray(name) + ':');
    return lines;
}

} // namespace phodex
