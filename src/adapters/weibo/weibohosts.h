// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// Sina Weibo.
// Markers are searched for in addresses; hosts are the names requests go to.
struct WeiboHosts {
    static QString weiboMarker() { return QStringLiteral("weibo.com/"); }
    // The site; its login page is on it.
    static QString weiboHost() { return QStringLiteral("weibo.com"); }
    // The album and photo services.
    static QString photoHost() { return QStringLiteral("photo.weibo.com"); }
};

} // namespace phodex
