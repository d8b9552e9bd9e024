// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// Topit.
// Markers are searched for in addresses; hosts are the names requests go to.
struct TopitHosts {
    static QString topitMarker() { return QStringLiteral(".topit."); }
    // The domain of the picture hosts Topit's feeds point at (f1, f2, ...).
    static QString topitPictureMarker() { return QStringLiteral(".topitme."); }
    static QString topitHost() { return QStringLiteral("www.topit.me"); }
};

} // namespace phodex
