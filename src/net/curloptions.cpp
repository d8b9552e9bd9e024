// SPDX-License-Identifier: MIT
#include "net/curloptions.h"

#include "net/agents.h"

#include <QFile>
#include <algorithm>

namespace phodex {

namespace {

void applyTls(CURL* handle, const AppliedNetConfig& config) {
    if (config.config.insecure) {
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 0L);
    }
    if (!config.caFile.isEmpty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, QFile::encodeName(config.caFile).constData());
}

} // namespace

void applySharedOptions(CURL* handle, const AppliedNetConfig& config, const CUrlRequest& request,
                        int flags, CurlList& connectTo, const QByteArray& proxy) {
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, (flags & kFetchIeAgent) ? kIeAgent : kChromeAgent);
    // libcurl takes 0 as "its default"; the engine's 0 means no waiting at all.
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS,
                     long(std::max<std::uint32_t>(request.connectTimeoutMs, 1)));
    for (const QString& rule : config.config.connectTo)
        connectTo.append(rule.toUtf8());
    curl_easy_setopt(handle, CURLOPT_CONNECT_TO, connectTo.get());
    // The proxy was chosen for this hop already, the environment's
    // exemptions included; libcurl must not choose again.
    curl_easy_setopt(handle, CURLOPT_PROXY, proxy.constData());
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "");
    // A reply that trickles in would hold a worker, and fill the disk, forever.
    if (config.config.lowSpeedSeconds > 0) {
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT,
                         long(config.config.lowSpeedBytesPerSecond));
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, long(config.config.lowSpeedSeconds));
    }
    // A site's pages and its picture hosts (often several) together are more
    // than libcurl's default of five kept connections: each one dropped costs
    // a new TLS handshake when the thread comes back to that host.
    curl_easy_setopt(handle, CURLOPT_MAXCONNECTS, 16L);
    if (!config.config.reuseConnections) {
        curl_easy_setopt(handle, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    }
    applyTls(handle, config);
}

void applyMethod(CURL* handle, const QByteArray& verb, const std::optional<QByteArray>& body) {
    if (verb == "HEAD" && !body) {
        curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
        return;
    }
    if (verb == "GET" && !body) {
        curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
        return;
    }
    const QByteArray& bytes = body ? *body : QByteArray();
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(bytes.size()));
    curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, bytes.constData());
    if (verb != "POST")
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, verb.constData());
}

} // namespace phodex
