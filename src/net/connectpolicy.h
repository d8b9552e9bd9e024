// SPDX-License-Identifier: MIT
#pragma once

#include "net/netconfig.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// Whether a request may connect to this machine or its network: only when the
// user chose that place. Site text never does.
namespace phodex {

// The host of an address the user typed (the address box, the command line's
// address or URL): its requests may go wherever it resolves, a gallery on
// the user's own network included. Hosts named by pages are never added.
void TrustTypedHost(const QString& host);
bool IsTypedHost(const QString& host);
// A fresh start: no typed host is trusted any more.
void ForgetTypedHosts();

// The four fields of a "HOST:PORT:CONNECT-HOST:CONNECT-PORT" rule (a host may
// be an IPv6 address in brackets); nullopt when it does not have four.
std::optional<QStringList> ConnectToFields(const QString& rule);

// True when one of the "HOST:PORT:CONNECT-HOST:CONNECT-PORT" rules applies to
// this host and port (an empty HOST or PORT matches any).
bool ConnectToCovers(const QStringList& rules, const QString& host, int port);

// True when the user chose where this request connects: a connect-to rule of
// theirs covers it, its host was typed, or it goes through `proxy` (then the
// proxy is what is connected to, and it judges the rest).
bool UserChosePlace(const QUrl& url, const NetConfig& config, const QString& proxy);

} // namespace phodex
