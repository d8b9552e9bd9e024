// SPDX-License-Identifier: MIT
#include "adapters/common/dispatchkit.h"
#include "adapters/pchome/pchomeadapters.h"
#include "adapters/pchome/pchomehosts.h"
#include "adapters/pchome/pchomesubtypes.h"
#include "core/catalogue.h"
#include "core/sitetable.h"

#include <QCoreApplication>

// PChome: a user's photo albums. The category is shared with the Douban
// family, whose dispatch claims its own addresses.
namespace phodex {

namespace {

using namespace dispatch;

void DispatchPchome(ListContext& ctx, QString address) {
    CutAfter(address, QStringLiteral("com.tw/"));
    CutAtEach(address, {"/", "&", "*", "?"});
    ctx.listing().ownerFolder = address;
    RunList(ctx, kPchomeListAlbums, address);
    SetSubType(ctx, PchomeDoubanSubType::PchomeAlbums);
}

} // namespace

// Registers only the PChome half of the shared PchomeDouban category. Its dispatch has no claims
// test, and its one row is picked by the PchomeAlbums variant.
SiteFamily PchomeFamily() {
    return SiteFamily{
        .name = "pchome",
        .rows = {{.listType = Category::PchomeDouban,
                  .subTypes = {PchomeDoubanSubType::PchomeAlbums},
                  .site = "PChome photo",
                  .listOps = {kPchomeListAlbums},
                  .pictureOps = {kPchomeListPhotos}}},
        .dispatches = {{.listType = Category::PchomeDouban, .run = DispatchPchome}},
        .lists = {{kPchomeListAlbums, PchomeListAlbums}},
        .pictures = {{kPchomeListPhotos, PchomeListPhotos}},
        .hostNames = {PchomeHosts::pchomePhotoHost()},
        .markers = {{.category = Category::PchomeDouban,
                     .text = PchomeHosts::pchomeMarker(),
                     .rank = 100}},
        .categories = {{.category = Category::PchomeDouban,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "PChome/豆瓣")}},
    };
}

} // namespace phodex
