// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// The Baidu forums.
// Markers are searched for in addresses; hosts are the names requests go to.
struct TiebaHosts {
    static QString tiebaHost() { return QStringLiteral("tieba.baidu.com"); }
    // The forums' pictures, by picture id.
    static QString pictureHost() { return QStringLiteral("imgsrc.baidu.com"); }
};

} // namespace phodex
