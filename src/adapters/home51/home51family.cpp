// SPDX-License-Identifier: MIT
#include "adapters/common/dispatchkit.h"
#include "adapters/home51/home51adapters.h"
#include "adapters/home51/home51hosts.h"
#include "core/addressclass.h"
#include "core/catalogue.h"
#include "core/sitetable.h"
#include "text/markers.h"

#include <QCoreApplication>

// Home51 (51.com): a user's albums, the user given by address or by name.
namespace phodex {

namespace {

using namespace dispatch;

void DispatchHome51(ListContext& ctx, QString address) {
    if (hasWebScheme(address)) {
        CutAfter(address, QStringLiteral("com/"));
        CutAt(address, QStringLiteral("/"));
    }
    ctx.listing().ownerFolder = address;
    RunList(ctx, kHome51ListAlbums, address);
}

} // namespace

// Home51 has one row, the default for its category, one dispatch without a claims test, and the
// "51.com" marker at rank 90. On the category's first run the naming profile switches to numbered
// names.
SiteFamily Home51Family() {
    return SiteFamily{
        .name = "home51",
        .rows = {{.listType = Category::Home51,
                  .categoryDefault = true,
                  .site = "Home51",
                  .listOps = {kHome51ListAlbums},
                  .pictureOps = {kHome51ListPhotos}}},
        .dispatches = {{.listType = Category::Home51, .run = DispatchHome51}},
        .lists = {{kHome51ListAlbums, Home51ListAlbums}},
        .pictures = {{kHome51ListPhotos, Home51ListPhotos}},
        .hostNames = {Home51Hosts::home51Host()},
        .markers = {{.category = Category::Home51,
                     .text = Home51Hosts::home51Marker(),
                     .rank = 90}},
        .categories = {{.category = Category::Home51,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "51相册"),
                        .firstRun = [](NamingProfile& profile,
                                       DownloadParams&) { profile.nameBase = NameBase::Number; }}},
    };
}

} // namespace phodex
