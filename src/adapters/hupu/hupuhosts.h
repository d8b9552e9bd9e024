// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// Hupu.
// Markers are searched for in addresses; hosts are the names requests go to.
struct HupuHosts {
    static QString hupuMarker() { return QStringLiteral("hupu.com"); }
    static QString hupuPassportHost() { return QStringLiteral("passport.hupu.com"); }
    static QString hupuMemberHost() { return QStringLiteral("my.hupu.com"); }
};

} // namespace phodex
