// SPDX-License-Identifier: MIT
#include "adapters/common/dispatchkit.h"
#include "adapters/netease/neteaseadapters.h"
#include "adapters/netease/neteasehosts.h"
#include "adapters/netease/neteasesubtypes.h"
#include "core/catalogue.h"
#include "core/sitetable.h"

#include <QCoreApplication>

// NetEase: the photo-set pages, else the photo albums.
namespace phodex {

namespace {

using namespace dispatch;

// Claims only addresses that carry the photo-set subdomain form. A photo-set page therefore goes
// to the set listing, and any other NetEase address falls to the entry below, which has no claims
// test.
bool IsNeteasePhotoSets(const QString& address, SubType) {
    return address.contains(NeteaseHosts::neteasePpMarker());
}

// Records the PhotoSets variant so that the row with that sub-type, not the category default,
// supplies the operations for this listing and its pictures.
void DispatchNeteasePhotoSets(ListContext& ctx, QString address) {
    SetSubType(ctx, NeteaseSubType::PhotoSets);
    RunList(ctx, kNeteasePpListAlbums, address);
}

// Records no variant, so the category's default row, the photo albums, serves this listing.
void DispatchNetease(ListContext& ctx, QString address) {
    RunList(ctx, kNeteaseListAlbums, address);
}

} // namespace

// Both rows and both dispatches share the Netease category, and only the photo-set row names a
// sub-type. The two picture hosts are listed beside the page hosts because the picture addresses
// point at them.
SiteFamily NeteaseFamily() {
    return SiteFamily{
        .name = "netease",
        .rows =
            {
                {.listType = Category::Netease,
                 .subTypes = {NeteaseSubType::PhotoSets},
                 .site = "NetEase photo sets",
                 // An album here: a photo set.
                 .listOps = {kNeteasePpListAlbums},
                 .pictureOps = {kNeteasePpListPhotos}},
                {.listType = Category::Netease,
                 .categoryDefault = true,
                 .site = "NetEase photo",
                 .listOps = {kNeteaseListAlbums},
                 .pictureOps = {kNeteaseListPhotos}},
            },
        .dispatches =
            {
                {.listType = Category::Netease,
                 .claims = IsNeteasePhotoSets,
                 .run = DispatchNeteasePhotoSets},
                {.listType = Category::Netease, .run = DispatchNetease},
            },
        .lists = {{kNeteaseListAlbums, NeteaseListAlbums},
                  {kNeteasePpListAlbums, NeteasePpListAlbums}},
        .pictures = {{kNeteaseListPhotos, NeteaseListPhotos},
                     {kNeteasePpListPhotos, NeteasePpListPhotos}},
        .hostNames = {NeteaseHosts::neteasePhotoHost(), NeteaseHosts::neteasePpHost(),
                      NeteaseHosts::neteasePictureHost(), NeteaseHosts::neteaseBlogPictureHost()},
        .markers = {{.category = Category::Netease,
                     .text = NeteaseHosts::neteaseMarker(),
                     .rank = 20}},
        .categories = {{.category = Category::Netease,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "网易相册")}},
    };
}

} // namespace phodex
