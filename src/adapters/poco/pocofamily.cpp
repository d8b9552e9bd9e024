// SPDX-License-Identifier: MIT
#include "adapters/common/dispatchkit.h"
#include "adapters/poco/pocoadapters.h"
#include "adapters/poco/pocohosts.h"
#include "core/catalogue.h"
#include "core/sitetable.h"

#include <QCoreApplication>

// POCO: a user's works, the user taken from any of the user's addresses.
namespace phodex {

namespace {

using namespace dispatch;

// Both markers are tried in turn, then the id is cut at the first separator. So
// ".../user/user_center?user_id=123&x=1" gives "123", and ".../user/id123.html" gives "123". An
// address that leaves anything but digits is dropped by the listing's digit check.
void DispatchPoco(ListContext& ctx, QString address) {
    CutAfter(address, QStringLiteral("user_id="));
    CutAfter(address, QStringLiteral("user/id"));
    CutAtEach(address, {"/", "&", "*", "?", "#", "."});
    RunList(ctx, kPocoListAlbums, address);
}

} // namespace

// A single default row serves every POCO listing, as the dispatch records no variant.
SiteFamily PocoFamily() {
    return SiteFamily{
        .name = "poco",
        .rows = {{.listType = Category::Poco,
                  .categoryDefault = true,
                  .site = "POCO",
                  // An album here: a work (photo set).
                  .listOps = {kPocoListAlbums},
                  .pictureOps = {kPocoListPhotos}}},
        .dispatches = {{.listType = Category::Poco, .run = DispatchPoco}},
        .lists = {{kPocoListAlbums, PocoListAlbums}},
        .pictures = {{kPocoListPhotos, PocoListPhotos}},
        .hostNames = {PocoHosts::pocoHost()},
        .markers = {{.category = Category::Poco, .text = PocoHosts::pocoMarker(), .rank = 70}},
        .categories = {{.category = Category::Poco,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "POCO")}},
    };
}

} // namespace phodex
