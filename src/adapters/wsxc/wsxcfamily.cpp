// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/common/dispatchkit.h"
#include "adapters/wsxc/wsxcadapters.h"
#include "adapters/wsxc/wsxchosts.h"
#include "adapters/wsxc/wsxcsubtypes.h"
#include "core/catalogue.h"
#include "core/seams/browserbridge.h"
#include "core/sitetable.h"
#include "text/markers.h"

#include <QCoreApplication>

// 微商相册: a shop's posts, read once the shop page ran its script in the
// browser.

namespace phodex {

namespace {

using namespace dispatch;

constexpr int kWsxcLoadMs = 20000;

void DispatchWsxc(ListContext& ctx, QString address) {
    ctx.listing().setText(TextSlot::Second, address);
    // The listing service answers only once the shop page has run its script
    // in the browser: the page is loaded until it shows something, and what
    // it shows is not needed.
    ctx.env.browser.capturePageText(address, kWsxcLoadMs);
    if (!address.contains(QStringLiteral("shop_detail/")))
        return;
    CutAfter(address, QStringLiteral("shop_detail/"));
    CutAt(address, QStringLiteral("/"));
    RunList(ctx, kWsxcListAlbums, address);
    SetSubType(ctx, WsxcSubType::Shop);
}

} // namespace

SiteFamily WsxcFamily() {
    return SiteFamily{
        .name = "wsxc",
        .rows = {{.listType = Category::Wsxc,
                  .subTypes = {WsxcSubType::Shop},
                  .categoryDefault = true,
                  .site = "微商相册",
                  // An album here: one post (goods) of a shop.
                  .listOps = {kWsxcListAlbums},
                  .pictureOps = {kWsxcListPhotos}}},
        .dispatches = {{.listType = Category::Wsxc, .run = DispatchWsxc}},
        .lists = {{kWsxcListAlbums, WsxcListAlbums}},
        .pictures = {{kWsxcListPhotos, WsxcListPhotos}},
        .hostNames = {WsxcHosts::wsxcHost()},
        .markers = {{.category = Category::Wsxc, .text = WsxcHosts::wsxcMarker(), .rank = 240}},
        .loginItems = {{.commandId = 32790,
                        .caption = QT_TRANSLATE_NOOP("phodex::LoginItems", "微商相册"),
                        .window = LoginWindow::Browser,
                        .menuPosition = 40,
                        .firstPage =
                            [](const LoginRequest& request) { return request.typedAddress; }}},
        .categories = {{.category = Category::Wsxc,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "微商相册"),
                        .firstRun =
                            [](NamingProfile& profile, DownloadParams&) {
                                profile.optionFlags = kOptionOpenFolder | kOptionFixFormat;
                                // Each picture name starts with its number in the album, as in "12)
                                // ".
                                profile.filePrefix = QStringLiteral("?2) ");
                            },
                        // The posts also hold videos, which the format fix names by their content.
                        .unknownFormatSuffix = QStringLiteral(".mp4")}},
    };
}

} // namespace phodex
