// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/common/dispatchkit.h"
#include "adapters/instagram/instagramadapters.h"
#include "adapters/instagram/instagramhosts.h"
#include "adapters/instagram/instagramsubtypes.h"
#include "core/catalogue.h"
#include "core/sitetable.h"
#include "text/markers.h"

#include <QCoreApplication>

// Instagram: a whole profile as one album.

namespace phodex {

namespace {

using namespace dispatch;

void DispatchInstagram(ListContext& ctx, QString address) {
    if (!address.contains(InstagramHosts::instagramMarker()))
        return;
    QString site = address;
    CutAt(site, QStringLiteral(".com/"));
    // The list op adds ".com/" back after this text to rebuild the profile address, so the text
    // kept here must end just before it.
    ctx.listing().setText(TextSlot::First, site);
    CutAfter(address, QStringLiteral("com/"));
    CutAtEach(address, {"/", "?", "#"});
    RunList(ctx, kInstagramListAlbums, address);
    SetSubType(ctx, InstagramSubType::Profile);
    StartAtOnce(ctx);
}

} // namespace

// One row, one dispatch, and one list op and one picture op, all on the Instagram category.
// Requests go only to the www host, while the marker matches any address on the domain.
SiteFamily InstagramFamily() {
    return SiteFamily{
        .name = "instagram",
        .rows = {{.listType = Category::Instagram,
                  .categoryDefault = true,
                  .site = "Instagram",
                  // An album here: the whole profile (one album).
                  .listOps = {kInstagramListAlbums},
                  .pictureOps = {kInstagramListPhotos}}},
        .dispatches = {{.listType = Category::Instagram, .run = DispatchInstagram}},
        .lists = {{kInstagramListAlbums, InstagramListAlbums}},
        .pictures = {{kInstagramListPhotos, InstagramListPhotos}},
        .hostNames = {InstagramHosts::instagramHost()},
        .markers = {{.category = Category::Instagram,
                     .text = InstagramHosts::instagramMarker(),
                     .rank = 60}},
        .loginItems = {{.commandId = 32817,
                        .caption = QT_TRANSLATE_NOOP("phodex::LoginItems", "Instagram"),
                        .window = LoginWindow::Browser,
                        .menuPosition = 70,
                        .firstPage =
                            [](const LoginRequest& request) {
                                // The browser window opens on the address the request carries, or
                                // else on the site's https home. The list and picture ops read
                                // their cookies from this browser window.
                                return request.typedOr(Https(InstagramHosts::instagramHost()));
                            }}},
        .categories = {{.category = Category::Instagram,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "Instagram")}},
    };
}

} // namespace phodex
