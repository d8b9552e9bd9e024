// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// The portfolio sites: Moko, Babytree, PConline, Hupu, LOFTER and Topit.
// Markers are searched for in addresses; hosts are the names requests go to.
struct PortfolioHosts {
    static QString mokoMarker() { return QStringLiteral("moko.cc"); }
    static QString babytreeMarker() { return QStringLiteral("babytree.com"); }
    static QString pconlineMarker() { return QStringLiteral("pconline.com.cn"); }
    static QString hupuMarker() { return QStringLiteral("hupu.com"); }
    static QString lofterMarker() { return QStringLiteral("lofter.com"); }
    static QString topitMarker() { return QStringLiteral(".topit."); }
    // The domain of the picture hosts Topit's feeds point at (f1, f2, ...).
    static QString topitPictureMarker() { return QStringLiteral(".topitme."); }
    static QString mokoHost() { return QStringLiteral("www.moko.cc"); }
    static QString pconlinePhotoHost() { return QStringLiteral("photo.pconline.com.cn"); }
    static QString hupuPassportHost() { return QStringLiteral("passport.hupu.com"); }
    static QString hupuMemberHost() { return QStringLiteral("my.hupu.com"); }
    static QString topitHost() { return QStringLiteral("www.topit.me"); }
    static QString lofterHomeHost() { return QStringLiteral("www.lofter.com"); }
    // The main site: user pages of the older layout.
    static QString babytreeHost() { return QStringLiteral("www.babytree.com"); }
    // The users' home pages and albums.
    static QString babytreeHomeHost() { return QStringLiteral("home.babytree.com"); }
};

} // namespace phodex
