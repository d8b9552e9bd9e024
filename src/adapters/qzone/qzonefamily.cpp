// SPDX-License-Identifier: MIT
#include "adapters/qzone/qzoneadapters.h"
#include "core/catalogue.h"
#include "core/sitetable.h"

#include <QCoreApplication>

namespace phodex {

SiteFamily QzoneFamily() {
    const QString login = QStringLiteral("QQ空间/QQ群");
    return SiteFamily{
        .name = "qzone",
        .rows =
            {
                {.listType = Category::Qq,
                 .subTypes = {QqSubType::QzoneAlbums},
                 .site = "QQ Zone",
                 .albumIs = "a photo album of the owner's space, and the posts' pictures",
                 .listOps = {"QzoneListAlbums", "QzoneListAlbumsV2"},
                 .pictureOps = {"QzoneListPhotos", "QzoneListPhotosV2"},
                 .login = login},
                {.listType = Category::Qq,
                 .subTypes = {QqSubType::QqGroupAlbums},
                 .site = "QQ group",
                 .albumIs = "a group album",
                 .listOps = {"QqGroupListAlbums"},
                 .pictureOps = {"QqGroupListPhotos"},
                 .login = login},
                {.listType = Category::Qq,
                 .subTypes = {QqSubType::TencentWeiboAlbums},
                 .site = "Tencent Weibo",
                 .albumIs = "a topic album of a user",
                 .listOps = {"TencentWeiboListAlbums"},
                 .pictureOps = {"TencentWeiboListPhotos"},
                 .login = QStringLiteral("腾讯微博（登录时勾上下次自动登录）")},
            },
        .dispatches = {{.listType = Category::Qq, .run = dispatch::DispatchQq}},
        .lists = {{"QzoneListAlbums", QzoneListAlbums},
                  {"QzoneListAlbumsV2", QzoneListAlbumsV2},
                  {"QqGroupListAlbums", QqGroupListAlbums},
                  {"TencentWeiboListAlbums", TencentWeiboListAlbums}},
        .pictures = {{"QzoneListPhotos", QzoneListPhotos},
                     {"QzoneListPhotosV2", QzoneListPhotosV2},
                     {"QqGroupListPhotos", QqGroupListPhotos},
                     {"TencentWeiboListPhotos", TencentWeiboListPhotos}},
        .categories = {{.category = Category::Qq,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "QQ空间/QQ群/腾讯微博"),
                        .subTypeBox = {{QT_TRANSLATE_NOOP("phodex::Catalogue", "QQ空间相册"),
                                        QqSubType::QzoneAlbums},
                                       {QT_TRANSLATE_NOOP("phodex::Catalogue", "QQ群相册"),
                                        QqSubType::QqGroupAlbums},
                                       {QT_TRANSLATE_NOOP("phodex::Catalogue", "腾讯微博相册"),
                                        QqSubType::TencentWeiboAlbums}}}},
    };
}

} // namespace phodex
