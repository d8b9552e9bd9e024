// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// The gallery sites: Sina blogs, POCO, 51.com, ZOL and PCHome.
// Markers are searched for in addresses; hosts are the names requests go to.
struct GalleryHosts {
    static QString sinaMarker() { return QStringLiteral("sina.com.cn"); }
    static QString pocoMarker() { return QStringLiteral("poco.cn"); }
    static QString home51Marker() { return QStringLiteral("51.com"); }
    static QString zolMarker() { return QStringLiteral("zol.com.cn"); }
    static QString pchomeMarker() { return QStringLiteral("pchome.com.tw"); }
    // ZOL product details.
    static QString zolProductHost() { return QStringLiteral("detail.zol.com.cn"); }
    static QString zolPhotoHost() { return QStringLiteral("photo.zol.com.cn"); }
    static QString pchomePhotoHost() { return QStringLiteral("photo.pchome.com.tw"); }
    static QString home51Host() { return QStringLiteral("www.51.com"); }
    static QString sinaPhotoBlogHost() { return QStringLiteral("photo.blog.sina.com.cn"); }
    static QString pocoHost() { return QStringLiteral("www.poco.cn"); }
};

} // namespace phodex
