// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// Baidu and NetEase albums.
// Markers are searched for in addresses; hosts are the names requests go to.
struct AlbumsHosts {
    static QString baiduMarker() { return QStringLiteral("baidu.com"); }
    static QString neteaseMarker() { return QStringLiteral("163.com/"); }
    // NetEase photo sets: the ".pp." subdomain form.
    static QString neteasePpMarker() { return QStringLiteral(".pp.163.com"); }
    // The Baidu login page.
    static QString baiduPassportHost() { return QStringLiteral("passport.baidu.com"); }
    // The photo albums and their data calls.
    static QString neteasePhotoHost() { return QStringLiteral("photo.163.com"); }
    // The photo-set owner pages.
    static QString neteasePpHost() { return QStringLiteral("pp.163.com"); }
    // Pictures, named "img<n>." + this.
    static QString neteasePictureHost() { return QStringLiteral("ph.126.net"); }
    // Pictures whose path holds "/photo/", named alike.
    static QString neteaseBlogPictureHost() { return QStringLiteral("bimg.126.net"); }
    // The photo album site and its list services; the forums send their users' logins there too.
    static QString baiduAlbumHost() { return QStringLiteral("xiangce.baidu.com"); }
};

} // namespace phodex
