// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// Douban.
// Markers are searched for in addresses; hosts are the names requests go to.
struct DoubanHosts {
    static QString doubanMarker() { return QStringLiteral("douban.com/"); }
    // A film's stills.
    static QString movieHost() { return QStringLiteral("movie.douban.com"); }
    // Where its album pages are read.
    static QString doubanHost() { return QStringLiteral("www.douban.com"); }
};

} // namespace phodex
