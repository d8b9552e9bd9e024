// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// Instagram.
// Markers are searched for in addresses; hosts are the names requests go to.
struct InstagramHosts {
    static QString instagramMarker() { return QStringLiteral("instagram.com"); }
    static QString instagramHost() { return QStringLiteral("www.instagram.com"); }
};

} // namespace phodex
