// SPDX-License-Identifier: MIT
#include "adapters/babytree/babytreeadapters.h"
#include "adapters/babytree/babytreehosts.h"
#include "adapters/babytree/babytreesubtypes.h"
#include "adapters/common/dispatchkit.h"
#include "core/catalogue.h"
#include "core/sitetable.h"

#include <QCoreApplication>

// Babytree: a user's albums, from the older user pages when the home pages
// list none.
namespace phodex {

namespace {

using namespace dispatch;

// The subtype is set before each run, so albums from the fallback listing go to the fallback row
// and its picture operation. For example, "…babytree.com/u123/photo" gives the user "u123". The
// fallback runs with the same user only when the home pages listed no album.
void DispatchBabytree(ListContext& ctx, QString address) {
    SetSubType(ctx, BabytreeSubType::Albums);
    CutAfter(address, QStringLiteral("om/"));
    CutAtEach(address, {"&", "/"});
    RunList(ctx, kBabytreeListAlbums, address);
    if (NoAlbums(ctx)) {
        SetSubType(ctx, BabytreeSubType::Fallback);
        RunList(ctx, kBabytreeListAlbumsFallback, address);
    }
}

} // namespace

// Both rows belong to the Babytree category. The Albums row reads the home pages. The Fallback row
// reads the older pages and is the category default. Each operation name is mapped to its function
// in lists or pictures, and the family's one marker has rank 180.
SiteFamily BabytreeFamily() {
    return SiteFamily{
        .name = "babytree",
        .rows =
            {
                {.listType = Category::Babytree,
                 .subTypes = {BabytreeSubType::Albums},
                 .site = "Babytree",
                 // An album here: an album of a user.
                 .listOps = {kBabytreeListAlbums},
                 .pictureOps = {kBabytreeListPhotos}},
                {.listType = Category::Babytree,
                 .subTypes = {BabytreeSubType::Fallback},
                 .categoryDefault = true,
                 .site = "Babytree",
                 // An album here: an album of the fallback page.
                 .listOps = {kBabytreeListAlbumsFallback},
                 .pictureOps = {kBabytreeListPhotosFallback}},
            },
        .dispatches = {{.listType = Category::Babytree, .run = DispatchBabytree}},
        .lists = {{kBabytreeListAlbums, BabytreeListAlbums},
                  {kBabytreeListAlbumsFallback, BabytreeListAlbumsFallback}},
        .pictures = {{kBabytreeListPhotos, BabytreeListPhotos},
                     {kBabytreeListPhotosFallback, BabytreeListPhotosFallback}},
        .hostNames = {BabytreeHosts::babytreeHost(), BabytreeHosts::babytreeHomeHost()},
        .markers = {{.category = Category::Babytree,
                     .text = BabytreeHosts::babytreeMarker(),
                     .rank = 180}},
        .categories = {{.category = Category::Babytree,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "宝宝树")}},
    };
}

} // namespace phodex
