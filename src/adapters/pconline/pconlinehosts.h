// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// PConline.
// Markers are searched for in addresses; hosts are the names requests go to.
struct PconlineHosts {
    static QString pconlineMarker() { return QStringLiteral("pconline.com.cn"); }
    static QString pconlinePhotoHost() { return QStringLiteral("photo.pconline.com.cn"); }
};

} // namespace phodex
