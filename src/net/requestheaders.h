// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace phodex {

// The header lines to send: the caller's lines unchanged, the jar's cookies
// (merged into the caller's Cookie line when there is one, skipping names the
// caller already sends), and blank "Accept:" and "Expect:" lines so that
// libcurl adds neither header unless the caller asked for it.
QList<QByteArray> requestHeaderLines(const QString& extraHeaders, const QByteArray& jarCookies);

// The caller's lines that may follow a redirect to another host or down to
// plain http: those that describe the request (Referer, Accept..., Content-Type,
// Origin, User-Agent, X-Requested-With). Cookies, authorization and every
// token a site invented stay with the host they were written for.
QString HeadersForAnotherHost(const QString& extraHeaders);

} // namespace phodex
