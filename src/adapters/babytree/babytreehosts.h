// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// Babytree.
// Markers are searched for in addresses; hosts are the names requests go to.
struct BabytreeHosts {
    static QString babytreeMarker() { return QStringLiteral("babytree.com"); }
    // The main site: user pages of the older layout.
    static QString babytreeHost() { return QStringLiteral("www.babytree.com"); }
    // The users' home pages and albums.
    static QString babytreeHomeHost() { return QStringLiteral("home.babytree.com"); }
};

} // namespace phodex
