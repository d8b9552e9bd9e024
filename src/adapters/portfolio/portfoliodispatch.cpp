// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/common/dispatchkit.h"
#include "adapters/portfolio/portfolioadapters.h"
#include "adapters/portfolio/portfoliohosts.h"
#include "adapters/portfolio/portfoliosubtypes.h"
#include "core/catalogue.h"
#include "text/markers.h"

#include <QCoreApplication>

namespace phodex::dispatch {

namespace {

// Shown when the Hupu listing finds nothing; the second text points to a login in a phodex window
// or to importing cookies with --cookies.
constexpr LoginMessage kHupuEmpty{
    QT_TRANSLATE_NOOP("phodex::Sites",
                      "请先在登录菜单里登录虎扑帐号后重试(登录时勾上下次自动登录)\n\n如果登录菜单里"
                      "不能登录，请在IE里登录"),
    QT_TRANSLATE_NOOP(
        "phodex::Sites",
        "请先在phodex窗口里登录一次虎扑帐号后重试(登录时勾上下次自动登录)\n\n也可以用 "
        "--cookies FILE 导入浏览器导出的cookies.txt")};

} // namespace

void DispatchMoko(ListContext& ctx, QString address) {
    // Anything but a post list becomes the owner's post list address on the Moko host, built from
    // what the two cuts leave. MokoListAlbums then gets either a /post/.../list.html address or
    // the post list as typed.
    if (!address.contains(QStringLiteral("/post"))) {
        CutAfter(address, PortfolioHosts::mokoMarker() + QLatin1Char('/'));
        CutAt(address, QStringLiteral("/"));
        address =
            Https(PortfolioHosts::mokoHost(), QStringLiteral("/post/%1/list.html").arg(address));
    }
    RunList(ctx, kMokoListAlbums, address);
}

void DispatchBabytree(ListContext& ctx, QString address) {
    // The sub-type left on the listing picks the Babytree row, and with it the picture operation.
    // It stays Albums for the home-page form and switches to Fallback only when that form listed
    // nothing.
    SetSubType(ctx, BabytreeSubType::Albums);
    CutAfter(address, QStringLiteral("om/"));
    CutAtEach(address, {"&", "/"});
    RunList(ctx, kBabytreeListAlbums, address);
    if (NoAlbums(ctx)) {
        SetSubType(ctx, BabytreeSubType::Fallback);
        RunList(ctx, kBabytreeListAlbumsFallback, address);
    }
}

void DispatchPconline(ListContext& ctx, QString address) {
    if (address.contains(QStringLiteral("_p"))) {
        // Any page of a photo list is listed from its first page.
        for (int n = 1; n <= 99; ++n) {
            const QString page = QStringLiteral("_p%1_").arg(n);
            if (address.contains(page)) {
                address.replace(page, QStringLiteral("_dk1stp_"));
                break;
            }
        }
    } else if (address.contains(QStringLiteral("myphoto."))) {
        // Every .html gets the first-page suffix: myphoto.html becomes myphoto_dk1stp_n15.html.
        address.replace(QStringLiteral(".html"), QStringLiteral("_dk1stp_n15.html"));
    } else {
        CutAfter(address, QStringLiteral(".cn/"));
        CutAt(address, QStringLiteral("/"));
        address = Https(PortfolioHosts::pconlinePhotoHost(),
                        QStringLiteral("/%1/myphoto_dk1stp_n15.html").arg(address));
    }
    RunList(ctx, kPconlineListAlbums, address);
}

void DispatchHupu(ListContext& ctx, QString address) {
    RunList(ctx, kHupuListAlbums, address);
    InformIfEmpty(ctx, kHupuEmpty);
}

void DispatchLofter(ListContext& ctx, QString address) {
    // LofterListAlbums needs the blog address ending in a slash, so a post address is cut back
    // before post/.
    CutAt(address, QStringLiteral("post/"));
    EndWithSlash(address);
    RunList(ctx, kLofterListAlbums, address);
}

void DispatchTopit(ListContext& ctx, QString address) {
    CutAt(address, QStringLiteral("/item"));
    if (address.contains(QStringLiteral("/user/")))
        CutAt(address, QStringLiteral("/albums"));
    CutAtEach(address, {"?", "#"});
    RunList(ctx, kTopitListAlbums, address);
}

} // namespace phodex::dispatch
