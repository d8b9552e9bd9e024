// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/qzone/qqcommon.h"
#include "adapters/qzone/qqcookies.h"
#include "adapters/qzone/qzoneadapters.h"
#include "adapters/qzone/qzonehosts.h"
#include "adapters/qzone/qzonephotopart.h"
#include "adapters/qzone/qzoneroute.h"
#include "adapters/qzone/qzonetoken.h"
#include "adapters/qzone/shuoshuo.h"
#include "core/jobcontext.h"
#include "core/pagewalk.h"
#include "net/pacer.h"
#include "net/pagetext.h"
#include "text/markers.h"

#include <QStringList>

namespace phodex {

namespace {

// Matches pageNum=400 in the query; page 2 starts at pageStart 800.
constexpr int kPhotosPerPage = 400;
// The pause after a password login before the same page is asked again.
constexpr qint64 kAfterLoginMs = 3000;

// Cookies come from the portal host here. t adds 1,000,000 per request to the clock value: the
// third request (requests 2) adds 3,000,000, so a repeated page still gets a new t. The album
// key's albumid= is renamed topicId= for this service.
QString PhotoListAddress(const QString& photoHost, const QString& key, int page, int requests) {
    const QString cookies = QqCookieText(Https(QzoneHosts::portalHost()));
    const QString uin = QzoneViewerUin(cookies, true);
    const quint32 gtk = QzoneToken(QzoneTokenSource(cookies, TokenCookie::PSkeyFirst));
    const int t = int(ClockValue() + 1000000u * quint32(requests + 1));
    QString query = QString::asprintf(
        "t=%d&mode=0&%ls&noTopic=0&uin=%ls&pageStart=%d&pageNum=400&skipCmtCount=0&singleurl=1&"
        "batchId=&notice=0&appid=4&inCharset=utf-8&outCharset=utf-8&source=qzone&plat=qzone&"
        "outstyle=json&format=jsonp&json_esc=1&question=&answer=&callbackFun=shine0&g_tk=%u",
        t, qUtf16Printable(key), qUtf16Printable(uin), kPhotosPerPage * page, gtk);
    return QzoneProxyAddress(photoHost, QStringLiteral("/fcgi-bin/cgi_list_photo?") + query)
        .replace(QStringLiteral("albumid="), QStringLiteral("topicId="));
}

// A negative photoCount means the count is unknown. Such an album never counts as complete here,
// so only the walk or a failed page ends it.
bool HasAllPictures(const PictureContext& ctx, const AlbumInfo& album) {
    return album.photoCount >= 0 && ctx.listedCount() >= album.photoCount;
}

} // namespace

void QzoneListPhotos(PictureContext& ctx, int albumIndex) {
    const AlbumInfo album = ctx.album(albumIndex);
    // The posts pseudo-album is recognized by its cover and listed from the posts service instead.
    if (album.cover == QString::fromUtf16(kShuoshuoCover)) {
        QzoneListMoodPhotos(ctx, albumIndex);
        return;
    }
    const QString photoHost = StoredQzoneRoute(ctx.listing()).photoHost;
    CUrlRequest request = PageRequest(GzipHeader() + QStringLiteral("\r\nReferer: ") +
                                      QzoneUserHome(ctx.listing().address));
    request.attempts = 3;
    request.pauseSeconds = 5;
    CUrlResponse response;
    PageWalk walk;
    bool asked = false;
    // requests keeps growing when a page is repeated, while page is stepped back.
    for (int page = 0, requests = 0; !HasAllPictures(ctx, album) && walk.nextPage();) {
        request.url = PhotoListAddress(photoHost, album.key, page++, requests++);
        const QString text = FetchText(response, request, kTextInflate | kTextUtf8OrGbk);
        if (text.isEmpty())
            return;
        // Asked once per album and only for encrypted albums. If the user declines, the refused
        // text is parsed like any other page.
        if (QzoneAlbumRefused(text) && (album.flags & kAlbumEncrypted) && !asked) {
            asked = true;
            if (AskQzoneAlbumPassword(ctx, album.key)) {
                pacer().sleepMs(kAfterLoginMs);
                --page; // the same page again, now with the login
                walk = PageWalk();
                continue;
            }
        }
        QStringList parts;
        // Piece 0 is the text before the first batchId. With no batchId at all the page holds no
        // photos and listing ends.
        if (SplitBy(text, QStringLiteral("\"batchId\""), parts) == 0 ||
            !AddQzonePhotos(ctx, parts, albumIndex, walk, PhotoService::Current))
            return;
        // The pause grows with the page count: 4200 ms after the first page, 5000 ms after the
        // fifth.
        pacer().sleepMs((20 + page) * 200);
    }
}

} // namespace phodex
