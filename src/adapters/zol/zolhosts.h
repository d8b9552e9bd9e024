// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// ZOL.
// Markers are searched for in addresses; hosts are the names requests go to.
struct ZolHosts {
    static QString zolMarker() { return QStringLiteral("zol.com.cn"); }
    // ZOL product details.
    static QString zolProductHost() { return QStringLiteral("detail.zol.com.cn"); }
    static QString zolPhotoHost() { return QStringLiteral("photo.zol.com.cn"); }
};

} // namespace phodex
