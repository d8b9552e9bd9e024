// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// Renren.
// Markers are searched for in addresses; hosts are the names requests go to.
struct RenrenHosts {
    static QString renrenMarker() { return QStringLiteral("renren.com"); }
    static QString homeHost() { return QStringLiteral("www.renren.com"); }
    // Public pages.
    static QString publicHost() { return QStringLiteral("page.renren.com"); }
    // Site stations.
    static QString zhanHost() { return QStringLiteral("zhan.renren.com"); }
    // The users' albums and their picture lists.
    static QString photoHost() { return QStringLiteral("photo.renren.com"); }
};

} // namespace phodex
