// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// JD.
// Markers are searched for in addresses; hosts are the names requests go to.
struct JdHosts {
    static QString jdMarker() { return QStringLiteral("jd.com"); }
    static QString jdHkMarker() { return QStringLiteral("jd.hk"); }
    // Product pages: the item host label, a dot, the JD domain name and a dot.
    static QString itemMarker() { return QStringLiteral("item.jd."); }
    // Product pages: "/<product number>.html".
    static QString itemHost() { return QStringLiteral("item.jd.com"); }
};

} // namespace phodex
