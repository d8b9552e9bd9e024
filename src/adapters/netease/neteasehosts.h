// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// NetEase albums.
// Markers are searched for in addresses; hosts are the names requests go to.
struct NeteaseHosts {
    static QString neteaseMarker() { return QStringLiteral("163.com/"); }
    // NetEase photo sets: the ".pp." subdomain form.
    static QString neteasePpMarker() { return QStringLiteral(".pp.163.com"); }
    // The photo albums and their data calls.
    static QString neteasePhotoHost() { return QStringLiteral("photo.163.com"); }
    // The photo-set owner pages.
    static QString neteasePpHost() { return QStringLiteral("pp.163.com"); }
    // Pictures, named "img<n>." + this.
    static QString neteasePictureHost() { return QStringLiteral("ph.126.net"); }
    // Pictures whose path holds "/photo/", named alike.
    static QString neteaseBlogPictureHost() { return QStringLiteral("bimg.126.net"); }
};

} // namespace phodex
