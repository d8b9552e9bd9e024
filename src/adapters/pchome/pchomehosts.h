// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// PCHome.
// Markers are searched for in addresses; hosts are the names requests go to.
struct PchomeHosts {
    static QString pchomeMarker() { return QStringLiteral("pchome.com.tw"); }
    static QString pchomePhotoHost() { return QStringLiteral("photo.pchome.com.tw"); }
};

} // namespace phodex
