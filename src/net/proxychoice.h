// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace phodex {

// The proxy a request to `url` goes through, "" for none: the configured one
// (an empty one turns proxies off), else the one the environment names for
// the scheme (http_proxy; https_proxy or HTTPS_PROXY; all_proxy or
// ALL_PROXY), unless no_proxy (or NO_PROXY) exempts the host. The engine
// hands exactly this to libcurl, so what it judges and where it connects agree.
QString ProxyFor(const QUrl& url, const std::optional<QString>& configured);

// True when a no_proxy list exempts `host`: "*", a host or a domain and its
// subdomains (a leading dot optional), an IP address or a CIDR range.
bool NoProxyExempts(const QString& noProxy, const QString& host);

} // namespace phodex
