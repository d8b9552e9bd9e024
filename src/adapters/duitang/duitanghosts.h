// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// Duitang.
// Markers are searched for in addresses; hosts are the names requests go to.
struct DuitangHosts {
    static QString duitangMarker() { return QStringLiteral("duitang.com"); }
    // The site and its album and blog services.
    static QString duitangHost() { return QStringLiteral("www.duitang.com"); }
};

} // namespace phodex
