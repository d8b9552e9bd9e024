// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// Yupoo.
// Markers are searched for in addresses; hosts are the names requests go to.
struct YupooHosts {
    static QString yupooMarker() { return QStringLiteral("yupoo.com"); }
    // The current pages' host form.
    static QString currentMarker() { return QStringLiteral(".x.yupoo.com"); }
    static QString yupooHost() { return QStringLiteral("www.yupoo.com"); }
    // Classic album pages of the video albums.
    static QString videoHost() { return QStringLiteral("v.yupoo.com"); }
    // Current album pages the galleries link by path.
    static QString albumHost() { return QStringLiteral("x.yupoo.com"); }
};

} // namespace phodex
