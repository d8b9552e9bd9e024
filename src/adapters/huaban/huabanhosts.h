// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// Huaban.
// Markers are searched for in addresses; hosts are the names requests go to.
struct HuabanHosts {
    static QString huabanMarker() { return QStringLiteral("huaban.com"); }
    static QString huabanProMarker() { return QStringLiteral("huabanpro.com"); }
    // The site, its login page and its picture buckets' domain.
    static QString huabanHost() { return QStringLiteral("huaban.com"); }
};

} // namespace phodex
