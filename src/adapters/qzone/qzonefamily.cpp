// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/qzone/qzoneadapters.h"
#include "adapters/qzone/qzonehosts.h"
#include "adapters/qzone/qzonesubtypes.h"
#include "adapters/qzone/qzonetoken.h"
#include "core/catalogue.h"
#include "core/sitetable.h"
#include "text/markers.h"

#include <QCoreApplication>

namespace phodex {
namespace {

// The QQ Zone home page when nothing is typed, else the personal-space
// address, with the typed QQ number after it when the text is digits only and
// the sub-type box shows its first entry.
QString QqSpacePage(const LoginRequest& request) {
    const QString& typed = request.typedAddress;
    if (typed.isEmpty())
        return Https(QzoneHosts::portalHost());
    const QString base = Https(QzoneHosts::userHost());
    return AllDigits(typed) && request.subType == QqSubType::QzoneAlbums ? base + typed : base;
}

} // namespace

SiteFamily QzoneFamily() {
    return SiteFamily{
        .name = "qzone",
        .rows =
            {
                {.listType = Category::Qq,
                 .subTypes = {QqSubType::QzoneAlbums},
                 .site = "QQ Zone",
                 // An album here: a photo album of the owner's space, and the posts' pictures.
                 .listOps = {kQzoneListAlbums, kQzoneListAlbumsV2},
                 .pictureOps = {kQzoneListPhotos, kQzoneListPhotosV2}},
                {.listType = Category::Qq,
                 .subTypes = {QqSubType::QqGroupAlbums},
                 .site = "QQ group",
                 // An album here: a group album.
                 .listOps = {kQqGroupListAlbums},
                 .pictureOps = {kQqGroupListPhotos}},
                {.listType = Category::Qq,
                 .subTypes = {QqSubType::TencentWeiboAlbums},
                 .site = "Tencent Weibo",
                 // An album here: a topic album of a user.
                 .listOps = {kTencentWeiboListAlbums},
                 .pictureOps = {kTencentWeiboListPhotos}},
            },
        .dispatches = {{.listType = Category::Qq, .run = dispatch::DispatchQq}},
        .lists = {{kQzoneListAlbums, QzoneListAlbums},
                  {kQzoneListAlbumsV2, QzoneListAlbumsV2},
                  {kQqGroupListAlbums, QqGroupListAlbums},
                  {kTencentWeiboListAlbums, TencentWeiboListAlbums}},
        .pictures = {{kQzoneListPhotos, QzoneListPhotos},
                     {kQzoneListPhotosV2, QzoneListPhotosV2},
                     {kQqGroupListPhotos, QqGroupListPhotos},
                     {kTencentWeiboListPhotos, TencentWeiboListPhotos}},
        .hostNames = {QzoneHosts::tencentWeiboHost(), QzoneHosts::qqGroupHost(),
                      QzoneHosts::proxyHost(), QzoneHosts::postsHost(), QzoneHosts::userHost(),
                      QzoneHosts::portalHost(), QzoneHosts::routeHost(), QzoneHosts::rawStoreHost(),
                      QzoneHosts::photoHost(), QzoneHosts::postsAppHost(),
                      QzoneHosts::qqGroupPhotoHost(), QzoneHosts::tencentWeiboApiHost()},
        // QQ goes first, except that an address holding both QQ and NetEase is
        // NetEase's.
        .markers = {{.category = Category::Qq,
                     .text = QzoneHosts::qqMarker(),
                     .rank = 0,
                     .unlessCategory = Category::Netease}},
        .subTypeMarkers = {{Category::Qq, QqSubType::TencentWeiboAlbums,
                            QzoneHosts::tencentWeiboHost()},
                           {Category::Qq, QqSubType::QqGroupAlbums, QzoneHosts::qqGroupHost()}},
        .loginItems = {{.commandId = 32781,
                        .caption = QT_TRANSLATE_NOOP("phodex::LoginItems", "QQ空间/QQ群"),
                        .window = LoginWindow::Site,
                        .menuPosition = 10,
                        .firstPage = QqSpacePage},
                       {.commandId = 32782,
                        .caption = QT_TRANSLATE_NOOP("phodex::LoginItems",
                                                     "腾讯微博（登录时勾上下次自动登录）"),
                        .window = LoginWindow::Site,
                        .menuPosition = 110,
                        .firstPage =
                            [](const LoginRequest&) {
                                return Https(QzoneHosts::tencentWeiboHost());
                            }}},
        // The QQ group requests carry the token of the page a login window closed on.
        .loginPageValues = {{.category = Category::Qq,
                             .key = kQzonePageTokenKey,
                             .extract = ExtractQzonePageToken}},
        .extensionSwitches = {kQzoneV2Charset, kQzoneV3Charset, kQzoneTitleMode,
                              kQzoneLargePictures, kQzoneMoodListMode},
        .categories = {{.category = Category::Qq,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "QQ空间/QQ群/腾讯微博"),
                        .subTypeBox = {{QT_TRANSLATE_NOOP("phodex::Catalogue", "QQ空间相册"),
                                        QqSubType::QzoneAlbums},
                                       {QT_TRANSLATE_NOOP("phodex::Catalogue", "QQ群相册"),
                                        QqSubType::QqGroupAlbums},
                                       {QT_TRANSLATE_NOOP("phodex::Catalogue", "腾讯微博相册"),
                                        QqSubType::TencentWeiboAlbums}},
                        // A bare QQ or group number.
                        .takesBareNumbers = true,
                        // A QQ group album's creation time.
                        .infoNamesFolders = true}},
    };
}

} // namespace phodex
