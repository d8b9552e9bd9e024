// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// The stores: Taobao, Tmall, 1688, Alibaba and AliExpress; their product pages are read as the user
// entered them. Markers are searched for in addresses; hosts are the names requests go to.
struct StoresHosts {
    static QString taobaoMarker() { return QStringLiteral("taobao.com"); }
    static QString tmallMarker() { return QStringLiteral("tmall.com/"); }
    static QString alibaba1688Marker() { return QStringLiteral("1688.com"); }
    static QString alibabaMarker() { return QStringLiteral("alibaba.com"); }
    static QString aliExpressMarker() { return QStringLiteral("aliexpress.com"); }
    static QString taobaoLoginHost() { return QStringLiteral("login.taobao.com"); }
    // Taobao product pages.
    static QString taobaoItemHost() { return QStringLiteral("item.taobao.com"); }
    // Serves the pages of combo ("meal") products in their place.
    static QString taobaoComboHost() { return QStringLiteral("meal.taobao.com"); }
    // Tmall product pages.
    static QString tmallItemHost() { return QStringLiteral("detail.tmall.com"); }
    static QString alibaba1688OfferHost() { return QStringLiteral("detail.1688.com"); }
    static QString alibabaHost() { return QStringLiteral("www.alibaba.com"); }
    static QString aliExpressHost() { return QStringLiteral("www.aliexpress.com"); }
};

} // namespace phodex
