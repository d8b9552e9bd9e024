// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/qzone/qqcommon.h"
#include "adapters/qzone/qqcookies.h"
#include "adapters/qzone/qzoneadapters.h"
#include "adapters/qzone/qzonealbumpage.h"
#include "adapters/qzone/qzonehosts.h"
#include "adapters/qzone/qzoneroute.h"
#include "adapters/qzone/qzonetoken.h"
#include "core/jobcontext.h"
#include "core/pagewalk.h"
#include "net/pagetext.h"
#include "text/markers.h"

namespace phodex {

// Asks for the older v2 album list in one request, with no paging. The route is requested as
// AlbumsV2, so its reply is gzip-asked and inflated. The token comes from the SkeyOnly cookie
// source.
void QzoneListAlbumsV2(ListContext& ctx, const QString& qq) {
    std::optional<QzoneRoute> route = RequestQzoneRoute(ctx, qq, RouteCaller::AlbumsV2);
    if (!route)
        return;
    const QString cookies = QqCookieText(Https(QzoneHosts::userHost()));
    const quint32 gtk = QzoneToken(QzoneTokenSource(cookies, TokenCookie::SkeyOnly));
    CUrlRequest request =
        PageRequest(GzipHeader() + QStringLiteral("\r\nReferer: ") + QzoneUserHome(qq));
    // Built from the route's list host before that host is replaced below, because the replacement
    // is meant for the photo listing and not for this request.
    request.url = QStringLiteral("http://") + route->listHost +
                  QString::asprintf("/fcgi-bin/fcg_list_album_v2?hostUin=%ls&format=jsonp&plat="
                                    "qzone&source=qzone&t=%ls&g_tk=%u",
                                    qUtf16Printable(qq), qUtf16Printable(RandomFraction()), gtk);
    // The older photo list is served by the static host's list twin.
    route->listHost = PlainHostName(
        GetBetween(route->rest, QStringLiteral("\"s\":\""), QStringLiteral("\""), kConsume)
            .replace(QStringLiteral("static"), QStringLiteral("plist")));
    // Overwrites the hosts RequestQzoneRoute stored, so QzoneListPhotosV2 later reads the plist
    // host through StoredQzoneRoute.
    StoreQzoneRoute(ctx.listing(), *route);
    CUrlResponse response;
    const QString text =
        FetchText(response, request,
                  int(IniCharsetBits(ctx.extension().text(kQzoneV2Charset))) | kTextInflate);
    if (text.isEmpty() || QzoneAlbumListRefused(ctx, text, qq))
        return;
    // The walk is opened with one nextPage call, as the paged lists do before each AddQzoneAlbums.
    // Its result is ignored because there is only this page.
    PageWalk walk;
    walk.nextPage();
    AddQzoneAlbums(ctx, text, route->idcNum, qq, walk);
}

} // namespace phodex
