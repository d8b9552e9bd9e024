// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// POCO.
// Markers are searched for in addresses; hosts are the names requests go to.
struct PocoHosts {
    static QString pocoMarker() { return QStringLiteral("poco.cn"); }
    static QString pocoHost() { return QStringLiteral("www.poco.cn"); }
};

} // namespace phodex
