// SPDX-License-Identifier: MIT
#include "adapters/common/dispatchkit.h"
#include "adapters/topit/topitadapters.h"
#include "adapters/topit/topithosts.h"
#include "core/catalogue.h"
#include "core/sitetable.h"
#include "text/markers.h"

#include <QCoreApplication>

// Topit: a user's albums, or one album.
namespace phodex {

namespace {

using namespace dispatch;

void DispatchTopit(ListContext& ctx, QString address) {
    CutAt(address, QStringLiteral("/item"));
    if (address.contains(QStringLiteral("/user/")))
        CutAt(address, QStringLiteral("/albums"));
    CutAtEach(address, {"?", "#"});
    RunList(ctx, kTopitListAlbums, address);
}

} // namespace

SiteFamily TopitFamily() {
    return SiteFamily{
        .name = "topit",
        .rows = {{.listType = Category::Topit,
                  .categoryDefault = true,
                  .site = "Topit",
                  .listOps = {kTopitListAlbums},
                  .pictureOps = {kTopitListPhotos}}},
        .dispatches = {{.listType = Category::Topit, .run = DispatchTopit}},
        .lists = {{kTopitListAlbums, TopitListAlbums}},
        .pictures = {{kTopitListPhotos, TopitListPhotos}},
        .hostNames = {TopitHosts::topitHost()},
        .markers = {{.category = Category::Topit, .text = TopitHosts::topitMarker(), .rank = 290}},
        // Topit answers a missing original with a small stand-in picture; the
        // addresses its picture operation makes are on its picture hosts.
        .placeholders = {{.markers = {TopitHosts::topitMarker(), TopitHosts::topitPictureMarker()},
                          .maxBytes = 600}},
        .categories = {{.category = Category::Topit,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "Topit")}},
    };
}

} // namespace phodex
