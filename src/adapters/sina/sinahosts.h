// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// Sina blogs.
// Markers are searched for in addresses; hosts are the names requests go to.
struct SinaHosts {
    static QString sinaMarker() { return QStringLiteral("sina.com.cn"); }
    static QString sinaPhotoBlogHost() { return QStringLiteral("photo.blog.sina.com.cn"); }
};

} // namespace phodex
