// SPDX-License-Identifier: MIT
#include "adapters/qzone/qzoneroute.h"
#include "adapters/common/adapterkit.h"
#include "adapters/qzone/qzoneadapters.h"
#include "adapters/qzone/qzonehosts.h"

#include "adapters/qzone/qqcommon.h"
#include "core/jobcontext.h"
#include "core/seams/userprompt.h"
#include "net/fetch.h"
#include "net/pagetext.h"
#include "text/markers.h"

#include <QCoreApplication>

namespace phodex {

namespace {

// Shown when the route service cannot be fetched.
constexpr char kRouteFailed[] = QT_TRANSLATE_NOOP("phodex::Sites", "QQ空间相册错误1");

// Albums callers send only the Referer. Others ask for gzip too, and their reply is inflated
// below.
QString RouteHeaders(const QString& qq, RouteCaller caller) {
    const QString referer = QStringLiteral("Referer: ") + QzoneUserHome(qq);
    return caller == RouteCaller::Albums ? referer
                                         : GzipHeader() + QStringLiteral("\r\n") + referer;
}

} // namespace

// The values are read in the order idcno, default section, nu, p, s, and each read consumes the
// text. So each search starts after the previous value, and a value placed earlier in the reply is
// not found. idcno keeps its leading number only.
QzoneRoute ParseQzoneRoute(QString text) {
    QzoneRoute route;
    route.idcNum = LeadingNumber(
        GetBetween(text, QStringLiteral("idcno\":\""), QStringLiteral(","), kConsume));
    const QString section =
        GetBetween(text, QStringLiteral("default\":\""), QStringLiteral("\""), kConsume);
    SkipTo(text, section + QStringLiteral("\":"));
    route.viewHost = GetBetween(text, QStringLiteral("\"nu\":\""), QStringLiteral("\""), kConsume);
    route.listHost = GetBetween(text, QStringLiteral("\"p\":\""), QStringLiteral("\""), kConsume)
                         .replace(QStringLiteral("sznewp"), QStringLiteral("alist"))
                         .replace(QStringLiteral("xanewp"), QStringLiteral("xalist"));
    route.photoHost = GetBetween(text, QStringLiteral("\"s\":\""), QStringLiteral("\""), kConsume)
                          .replace(QzoneHosts::photoShortMarker(), QzoneHosts::photoHost());
    route.viewHost = PlainHostName(route.viewHost);
    route.listHost = PlainHostName(route.listHost);
    route.photoHost = PlainHostName(route.photoHost);
    route.rest = text;
    return route;
}

std::optional<QzoneRoute> RequestQzoneRoute(ListContext& ctx, const QString& qq,
                                            RouteCaller caller) {
    CUrlRequest request = PageRequest(RouteHeaders(qq, caller));
    // Goes through the user host's proxy to GetRoute, with qq as UIN.
    request.url = Https(QzoneHosts::userHost(), QStringLiteral("/proxy/domain/")) +
                  QzoneHosts::routeHost() + QStringLiteral("/GetRoute?UIN=") + qq +
                  QStringLiteral("&type=json&version=2");
    CUrlResponse response;
    if (!Fetch(response, request, 0)) {
        ctx.env.prompt.information(QCoreApplication::translate("phodex::Sites", kRouteFailed));
        return std::nullopt;
    }
    // Albums callers decode with the charset from the kQzoneV3Charset setting. AlbumsV2 callers
    // inflate, matching the gzip header they sent.
    const int textFlags = caller == RouteCaller::Albums
                              ? int(IniCharsetBits(ctx.extension().text(kQzoneV3Charset)))
                              : kTextInflate;
    QzoneRoute route = ParseQzoneRoute(GetText(response, textFlags));
    StoreQzoneRoute(ctx.listing(), route);
    return route;
}

// Only the three hosts are kept. StoredQzoneRoute gives idcNum 0 and an empty rest.
void StoreQzoneRoute(Listing& listing, const QzoneRoute& route) {
    listing.setText(TextSlot::First, route.viewHost);
    listing.setText(TextSlot::Second, route.listHost);
    listing.setText(TextSlot::Third, route.photoHost);
}

QzoneRoute StoredQzoneRoute(const Listing& listing) {
    QzoneRoute route;
    route.viewHost = listing.text(TextSlot::First);
    route.listHost = listing.text(TextSlot::Second);
    route.photoHost = listing.text(TextSlot::Third);
    return route;
}

} // namespace phodex
