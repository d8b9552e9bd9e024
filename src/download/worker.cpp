// SPDX-License-Identifier: MIT
#include "download/worker.h"

#include "core/addressclass.h"
#include "core/installedsites.h"
#include "core/webaddress.h"
#include "net/fetch.h"

#include <QFileInfo>

#include <algorithm>

namespace phodex {

namespace {

constexpr int kWorkerFetchFlags = kFetchCacheWrite | kFetchUseCache;
constexpr std::uint32_t kWorkerTimeoutMs = 20000;
// True when a site's rule says the picture saved at savePath, fetched for an
// address of the site, is the site's stand-in for a missing picture.
bool IsPlaceholder(const QString& address, const QString& savePath) {
    for (const SiteFamily& family : InstalledSiteFamilies()) {
        for (const PlaceholderRule& rule : family.placeholders) {
            const bool onSite =
                std::any_of(rule.markers.begin(), rule.markers.end(),
                            [&address](const QString& m) { return containsMarker(address, m); });
            if (onSite && QFileInfo(savePath).size() < rule.maxBytes)
                return true;
        }
    }
    return false;
}

// Names come from the naming rules and are single components; anything else
// would leave the album folder.
bool IsPlainName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && name != u"." && name != u"..";
}

CUrlRequest PictureRequest(const CDownList& list, int index, const DownloadParams& params,
                           const std::atomic<bool>* cancel) {
    CUrlRequest request(QString(), list.folder + list.names.at(index), kWorkerTimeoutMs);
    request.ownerTag = list.ownerTag;
    request.readTimeoutMs = std::uint32_t(params.timeoutSeconds) * 1000;
    if (!list.headers.isEmpty() && index < list.headers.size())
        request.headers = list.headers.at(index);
    request.minSizeKb = params.minSizeKb;
    request.maxSizeKb = params.maxSizeKb;
    request.attempts = 2;
    request.pauseSeconds = 1;
    request.cancel = cancel;
    return request;
}

bool Cancelled(const std::atomic<bool>* cancel) {
    return cancel && cancel->load();
}

} // namespace

PictureAddress SplitPictureAddress(const QString& entry) {
    const qsizetype crlf = entry.indexOf(u"\r\n");
    if (crlf < 0)
        return {entry, QString()};
    return {entry.left(crlf), entry.mid(crlf + 2)};
}

bool DownloadPicture(const CDownList& list, int index, const DownloadParams& params,
                     const std::atomic<bool>* cancel) {
    if (index < 0 || index >= list.urls.size() || index >= list.names.size() ||
        !IsPlainName(list.names.at(index)))
        return false;
    const PictureAddress address = SplitPictureAddress(WithWebScheme(list.urls.at(index)));
    CUrlRequest request = PictureRequest(list, index, params, cancel);
    CUrlResponse response;
    request.url = address.primary;
    bool saved = Fetch(response, request, kWorkerFetchFlags);
    if (address.fallback.isEmpty() || Cancelled(cancel))
        return saved;
    // A body that failed is dropped by the engine, so "nothing usable"
    // covers both an empty reply and a broken transfer.
    const bool placeholder = saved && IsPlaceholder(address.fallback, request.savePath);
    if (saved && !placeholder)
        return true;
    request.url = address.fallback;
    return Fetch(response, request, kWorkerFetchFlags) || saved;
}

} // namespace phodex
