// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// 51.com.
// Markers are searched for in addresses; hosts are the names requests go to.
struct Home51Hosts {
    static QString home51Marker() { return QStringLiteral("51.com"); }
    static QString home51Host() { return QStringLiteral("www.51.com"); }
};

} // namespace phodex
