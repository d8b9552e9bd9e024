// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// Baidu albums.
// Markers are searched for in addresses; hosts are the names requests go to.
struct BaiduHosts {
    static QString baiduMarker() { return QStringLiteral("baidu.com"); }
    // The Baidu login page.
    static QString baiduPassportHost() { return QStringLiteral("passport.baidu.com"); }
    // The photo album site and its list services; the forums send their users' logins there too.
    static QString baiduAlbumHost() { return QStringLiteral("xiangce.baidu.com"); }
};

} // namespace phodex
