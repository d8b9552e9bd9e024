// SPDX-License-Identifier: MIT
#include "adapters/albums/albumadapters.h"
#include "core/catalogue.h"
#include "core/sitetable.h"

#include <QCoreApplication>

namespace phodex {

SiteFamily AlbumsFamily() {
    return SiteFamily{
        .name = "albums",
        .rows =
            {
                {.listType = Category::Baidu,
                 .subTypes = {BaiduSubType::Albums},
                 .site = "Baidu photo album",
                 .albumIs = "a user album",
                 .listOps = {"BaiduListAlbums"},
                 .pictureOps = {"BaiduListPhotos"},
                 .login = QStringLiteral("百度")},
                {.listType = Category::Netease,
                 .subTypes = {NeteaseSubType::PhotoSets},
                 .site = "NetEase photo sets",
                 .albumIs = "a photo set",
                 .listOps = {"NeteasePpListAlbums"},
                 .pictureOps = {"NeteasePpListPhotos"}},
                {.listType = Category::Netease,
                 .categoryDefault = true,
                 .site = "NetEase photo",
                 .albumIs = "an album",
                 .listOps = {"NeteaseListAlbums"},
                 .pictureOps = {"NeteaseListPhotos"}},
            },
        .dispatches =
            {
                {.listType = Category::Baidu, .run = dispatch::DispatchBaidu},
                {.listType = Category::Netease,
                 .claims = dispatch::IsNeteasePhotoSets,
                 .run = dispatch::DispatchNeteasePhotoSets},
                {.listType = Category::Netease, .run = dispatch::DispatchNetease},
            },
        .lists = {{"BaiduListAlbums", BaiduListAlbums},
                  {"NeteaseListAlbums", NeteaseListAlbums},
                  {"NeteasePpListAlbums", NeteasePpListAlbums}},
        .pictures = {{"BaiduListPhotos", BaiduListPhotos},
                     {"NeteaseListPhotos", NeteaseListPhotos},
                     {"NeteasePpListPhotos", NeteasePpListPhotos}},
        .categories = {{.category = Category::Baidu,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "百度相册/贴吧")},
                       {.category = Category::Netease,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "网易相册")}},
    };
}

} // namespace phodex
