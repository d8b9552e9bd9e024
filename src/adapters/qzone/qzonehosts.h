// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// QQ Zone, QQ group and Tencent Weibo.
// Markers are searched for in addresses; hosts are the names requests go to.
struct QzoneHosts {
    // QQ Zone, QQ group and Tencent Weibo addresses.
    static QString qqMarker() { return QStringLiteral("qq.com/"); }
    // The Tencent Weibo site; in an address it names the Tencent Weibo albums.
    static QString tencentWeiboHost() { return QStringLiteral("t.qq.com"); }
    // The QQ group site; in an address it names the group albums.
    static QString qqGroupHost() { return QStringLiteral("qun.qq.com"); }
    // The mobile proxy in front of the QQ Zone services.
    static QString proxyHost() { return QStringLiteral("h5.qzone.qq.com"); }
    // The shuoshuo (posts) service behind the proxy.
    static QString postsHost() { return QStringLiteral("taotao.qq.com"); }
    // The user spaces: "/<QQ number>" is a space's home page.
    static QString userHost() { return QStringLiteral("user.qzone.qq.com"); }
    // The portal home of the space site.
    static QString portalHost() { return QStringLiteral("qzone.qq.com"); }
    // Tells which hosts serve an owner (behind the proxy).
    static QString routeHost() { return QStringLiteral("route.store.qq.com"); }
    // The store of original uploads.
    static QString rawStoreHost() { return QStringLiteral("r.photo.store.qq.com"); }
    // The photo host as the route names it ...
    static QString photoShortMarker() { return QStringLiteral("photo.qq.com"); }
    // ... and its name under the space domain.
    static QString photoHost() { return QStringLiteral("photo.qzone.qq.com"); }
    // Serves the posts application page.
    static QString postsAppHost() { return QStringLiteral("qzs.qq.com"); }
    // The group photo service behind the proxy.
    static QString qqGroupPhotoHost() { return QStringLiteral("u.photo.qzone.qq.com"); }
    static QString tencentWeiboApiHost() { return QStringLiteral("api.t.qq.com"); }
};

} // namespace phodex
