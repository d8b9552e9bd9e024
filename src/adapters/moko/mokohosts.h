// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// Moko.
// Markers are searched for in addresses; hosts are the names requests go to.
struct MokoHosts {
    static QString mokoMarker() { return QStringLiteral("moko.cc"); }
    static QString mokoHost() { return QStringLiteral("www.moko.cc"); }
};

} // namespace phodex
