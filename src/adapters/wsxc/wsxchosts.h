// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// 微商相册, the wholesale album site: the shops' pages and their listing service.
// Markers are searched for in addresses; hosts are the names requests go to.
struct WsxcHosts {
    static QString wsxcMarker() { return QStringLiteral("szwego.com"); }
    static QString wsxcHost() { return QStringLiteral("www.szwego.com"); }
};

} // namespace phodex
