// SPDX-License-Identifier: MIT
#include "adapters/common/dispatchkit.h"
#include "adapters/douban/doubanadapters.h"
#include "adapters/douban/doubanhosts.h"
#include "adapters/pchome/pchomesubtypes.h"
#include "core/addressclass.h"
#include "core/catalogue.h"
#include "core/sitetable.h"

#include <QCoreApplication>

// Douban: a photo album, or a film's stills; either starts at once.
namespace phodex {

namespace {

using namespace dispatch;

constexpr char kDoubanNotPhotos[] =
    QT_TRANSLATE_NOOP("phodex::Sites", "请输入豆瓣相册或电影图片页的网址(网址中含有/photos)");

// The SubType is ignored: every address holding the Douban marker is claimed.
bool IsDouban(const QString& address, SubType) {
    return containsMarker(address, DoubanHosts::doubanMarker());
}

void DispatchDouban(ListContext& ctx, QString address) {
    // An address without "/photos" is turned away with a message before anything is read or
    // listed.
    if (!address.contains(QStringLiteral("/photos"))) {
        Inform(ctx, QCoreApplication::translate("phodex::Sites", kDoubanNotPhotos));
        return;
    }
    CutAtEach(address, {"&", "*", "?"});
    EndWithSlash(address);
    // Only the movie host selects the stills operation; any other Douban address is read as a
    // photo album, and the row's matching subtype is set afterwards.
    if (address.contains(DoubanHosts::movieHost())) {
        RunList(ctx, kDoubanListMoviePhotos, address);
        SetSubType(ctx, PchomeDoubanSubType::DoubanMovie);
    } else {
        RunList(ctx, kDoubanListAlbums, address);
        SetSubType(ctx, PchomeDoubanSubType::DoubanAlbum);
    }
    // Both kinds start at once, whatever the listing found.
    StartAtOnce(ctx);
}

} // namespace

SiteFamily DoubanFamily() {
    // One row covers both subtypes, with the list operations in the same order. The dispatch
    // table, the lists and the pictures bind the same operation names to their functions.
    return SiteFamily{
        .name = "douban",
        .rows = {{.listType = Category::PchomeDouban,
                  .subTypes = {PchomeDoubanSubType::DoubanAlbum, PchomeDoubanSubType::DoubanMovie},
                  .categoryDefault = true,
                  .site = "Douban",
                  // An album here: a photo album; a film's stills.
                  .listOps = {kDoubanListAlbums, kDoubanListMoviePhotos},
                  .pictureOps = {kDoubanListPhotos}}},
        .dispatches = {{.listType = Category::PchomeDouban,
                        .claims = IsDouban,
                        .run = DispatchDouban}},
        .lists = {{kDoubanListAlbums, DoubanListAlbums},
                  {kDoubanListMoviePhotos, DoubanListMoviePhotos}},
        .pictures = {{kDoubanListPhotos, DoubanListPhotos}},
        .hostNames = {DoubanHosts::movieHost(), DoubanHosts::doubanHost()},
        .markers = {{.category = Category::PchomeDouban,
                     .text = DoubanHosts::doubanMarker(),
                     .rank = 110}},
    };
}

} // namespace phodex
