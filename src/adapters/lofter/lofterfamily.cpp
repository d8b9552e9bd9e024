// SPDX-License-Identifier: MIT
#include "adapters/common/dispatchkit.h"
#include "adapters/lofter/lofteradapters.h"
#include "adapters/lofter/lofterhosts.h"
#include "core/catalogue.h"
#include "core/sitetable.h"
#include "text/markers.h"

#include <QCoreApplication>

// LOFTER: a blog's posts, from any of its pages.
namespace phodex {

namespace {

using namespace dispatch;

void DispatchLofter(ListContext& ctx, QString address) {
    CutAt(address, QStringLiteral("post/"));
    EndWithSlash(address);
    RunList(ctx, kLofterListAlbums, address);
}

} // namespace

SiteFamily LofterFamily() {
    return SiteFamily{
        .name = "lofter",
        .rows = {{.listType = Category::Lofter,
                  .categoryDefault = true,
                  .site = "LOFTER",
                  // An album here: a blog's posts.
                  .listOps = {kLofterListAlbums},
                  .pictureOps = {kLofterListPhotos}}},
        .dispatches = {{.listType = Category::Lofter, .run = DispatchLofter}},
        .lists = {{kLofterListAlbums, LofterListAlbums}},
        .pictures = {{kLofterListPhotos, LofterListPhotos}},
        .hostNames = {LofterHosts::lofterHomeHost()},
        .markers = {{.category = Category::Lofter,
                     .text = LofterHosts::lofterMarker(),
                     .rank = 280}},
        .categories = {{.category = Category::Lofter,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "LOFTER")}},
    };
}

} // namespace phodex
