// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// LOFTER.
// Markers are searched for in addresses; hosts are the names requests go to.
struct LofterHosts {
    static QString lofterMarker() { return QStringLiteral("lofter.com"); }
    static QString lofterHomeHost() { return QStringLiteral("www.lofter.com"); }
};

} // namespace phodex
