// SPDX-License-Identifier: MIT
#pragma once

#include "core/siteops.h"
#include "settings/extension.h"

#include <QString>

// The QQ family's list and picture operations: QQ Zone albums and the
// pictures of the owner's posts, QQ group albums and Tencent Weibo albums.
namespace phodex {

class ListContext;
class PictureContext;

// The names the rows, the table and the dispatches know the operations by.
inline constexpr ListOp kQzoneListAlbums{"QzoneListAlbums"};
inline constexpr ListOp kQzoneListAlbumsV2{"QzoneListAlbumsV2"};
inline constexpr ListOp kQqGroupListAlbums{"QqGroupListAlbums"};
inline constexpr ListOp kTencentWeiboListAlbums{"TencentWeiboListAlbums"};
inline constexpr PictureOp kQzoneListPhotos{"QzoneListPhotos"};
inline constexpr PictureOp kQzoneListPhotosV2{"QzoneListPhotosV2"};
inline constexpr PictureOp kQqGroupListPhotos{"QqGroupListPhotos"};
inline constexpr PictureOp kTencentWeiboListPhotos{"TencentWeiboListPhotos"};

// The switches of the extension INI file the QQ operations read.
inline constexpr ExtensionSwitch kQzoneV2Charset{u"QQ空间", u"V2编码", u"ANSI",
                                                 true}; // older album list
inline constexpr ExtensionSwitch kQzoneV3Charset{u"QQ空间", u"V3编码", u"ANSI",
                                                 true}; // newer album list
// 1: a picture's title from its name, else from its description first.
inline constexpr ExtensionSwitch kQzoneTitleMode{u"QQ空间", u"取原始名方式", u"1"};
// Non-zero: the "url" address instead of "raw".
inline constexpr ExtensionSwitch kQzoneLargePictures{u"QQ空间", u"下载大图", u"0"};
// 123 lifts the five-page limit of the posts' listing.
inline constexpr ExtensionSwitch kQzoneMoodListMode{u"QQ说说", u"下载方式", u"0"};

// qq: the owner's QQ number.
void QzoneListAlbums(ListContext& ctx, const QString& qq);
// The older album list service, for when the newer one listed nothing.
void QzoneListAlbumsV2(ListContext& ctx, const QString& qq);
// Also serves the posts pseudo-album, which it hands to QzoneListMoodPhotos.
void QzoneListPhotos(PictureContext& ctx, int albumIndex);
// The older photo list services, for when QzoneListPhotos found nothing.
void QzoneListPhotosV2(PictureContext& ctx, int albumIndex);
void QzoneListMoodPhotos(PictureContext& ctx, int albumIndex);

// group: the QQ group number.
void QqGroupListAlbums(ListContext& ctx, const QString& group);
void QqGroupListPhotos(PictureContext& ctx, int albumIndex);

// account: the Tencent Weibo account name from the address.
void TencentWeiboListAlbums(ListContext& ctx, const QString& account);
void TencentWeiboListPhotos(PictureContext& ctx, int albumIndex);

namespace dispatch {
// Category 0: the QQ sub-type box chooses QQ Zone, QQ group or Tencent Weibo.
void DispatchQq(ListContext& ctx, QString address);
} // namespace dispatch

} // namespace phodex
