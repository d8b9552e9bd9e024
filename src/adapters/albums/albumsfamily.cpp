// SPDX-License-Identifier: MIT
#include "adapters/albums/albumadapters.h"
#include "adapters/albums/albumshosts.h"
#include "adapters/albums/albumssubtypes.h"
#include "adapters/common/adapterkit.h"
#include "core/catalogue.h"
#include "core/sitetable.h"

#include <QCoreApplication>

namespace phodex {

// Builds the "albums" table, which has three rows. Baidu's row is tied to the Albums subtype. The
// NetEase photo-set row is tied to PhotoSets. The plain NetEase row has no subtype and is marked
// as the category default. Each lists entry and each pictures entry pairs an operation name with
// the function that runs it. The two NetEase dispatches share one category, and the one with the
// IsNeteasePhotoSets test comes before the one without. The Baidu marker has rank 10 and the
// NetEase marker has rank 20. The only login item is the Baidu one, with command 32789 at menu
// position 30.
SiteFamily AlbumsFamily() {
    return SiteFamily{
        .name = "albums",
        .rows =
            {
                {.listType = Category::Baidu,
                 .subTypes = {BaiduSubType::Albums},
                 .site = "Baidu photo album",
                 // An album here: a user album.
                 .listOps = {kBaiduListAlbums},
                 .pictureOps = {kBaiduListPhotos}},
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
                {.listType = Category::Baidu, .run = dispatch::DispatchBaidu},
                {.listType = Category::Netease,
                 .claims = dispatch::IsNeteasePhotoSets,
                 .run = dispatch::DispatchNeteasePhotoSets},
                {.listType = Category::Netease, .run = dispatch::DispatchNetease},
            },
        .lists = {{kBaiduListAlbums, BaiduListAlbums},
                  {kNeteaseListAlbums, NeteaseListAlbums},
                  {kNeteasePpListAlbums, NeteasePpListAlbums}},
        .pictures = {{kBaiduListPhotos, BaiduListPhotos},
                     {kNeteaseListPhotos, NeteaseListPhotos},
                     {kNeteasePpListPhotos, NeteasePpListPhotos}},
        .hostNames = {AlbumsHosts::baiduPassportHost(), AlbumsHosts::neteasePhotoHost(),
                      AlbumsHosts::neteasePpHost(), AlbumsHosts::neteasePictureHost(),
                      AlbumsHosts::neteaseBlogPictureHost(), AlbumsHosts::baiduAlbumHost()},
        .markers = {{.category = Category::Baidu, .text = AlbumsHosts::baiduMarker(), .rank = 10},
                    {.category = Category::Netease,
                     .text = AlbumsHosts::neteaseMarker(),
                     .rank = 20}},
        .loginItems = {{.commandId = 32789,
                        .caption = QT_TRANSLATE_NOOP("phodex::LoginItems", "百度"),
                        .window = LoginWindow::Site,
                        .menuPosition = 30,
                        .firstPage =
                            [](const LoginRequest&) {
                                // Whatever the request holds, the login opens on the passport host
                                // over https.
                                return Https(AlbumsHosts::baiduPassportHost());
                            }}},
        .categories = {{.category = Category::Baidu,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "百度相册/贴吧")},
                       {.category = Category::Netease,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "网易相册")}},
    };
}

} // namespace phodex
