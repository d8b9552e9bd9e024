// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/common/dispatchkit.h"
#include "adapters/renren/renrenadapters.h"
#include "adapters/renren/renrenhosts.h"
#include "adapters/renren/renrensubtypes.h"
#include "core/catalogue.h"
#include "core/sitetable.h"
#include "text/markers.h"

#include <QCoreApplication>

// Renren: an owner's albums in three page layouts, one album, or a site's
// archive tags.
namespace phodex {

namespace dispatch {
namespace {

// Shown when a site station gives no album: two texts of the same advice, the second adding the
// window login and the --cookies import.
constexpr LoginMessage kRenrenZhanEmpty{
    QT_TRANSLATE_NOOP("phodex::Sites", "1、没有获取到相册，需要你在登录菜单里登录一个人人帐号("
                                       "登录时勾上下次自动登录)后重新获取"),
    QT_TRANSLATE_NOOP("phodex::Sites",
                      "1、没有获取到相册，需要你在phodex窗口里登录一次人人帐号("
                      "登录时勾上下次自动登录)"
                      "，或用 --cookies FILE 导入浏览器导出的cookies.txt，然后重新获取")};
// Shown when an owner still has no album after both list layouts: not logged in, or no access to
// the album.
constexpr LoginMessage kRenrenEmpty{
    QT_TRANSLATE_NOOP("phodex::Sites", "错误原因：\n1.你没有登录你的人人帐号("
                                       "在登录菜单里登录,登录时需要勾上下次自动"
                                       "登录)\n2.你没有该相册的访问权限."),
    QT_TRANSLATE_NOOP("phodex::Sites", "错误原因：\n1.你没有登录你的人人帐号("
                                       "在phodex窗口里登录一次,登录时需要勾上下次"
                                       "自动登录;或用 --cookies FILE "
                                       "导入浏览器导出的cookies.txt)\n2.你没有该相册的"
                                       "访问权限.")};

// The user or page id of a Renren address; nullopt when its page was needed
// and could not be read.
std::optional<QString> RenrenId(QString address, bool publicPage) {
    // A public page address is cut to its first path segment after ".com/", e.g.
    // page.renren.com/601/album becomes "601".
    if (publicPage) {
        CutAfter(address, QStringLiteral(".com/"));
        CutAt(address, QStringLiteral("/"));
    }
    // An id= query keeps only what follows it, e.g. profile.do?id=123 gives "123". What remains is
    // then cut at the first "?", "/album", "/profile" or "/channel-".
    CutAfter(address, QStringLiteral("id="));
    CutAtEach(address, {"?", "/album", "/profile", "/channel-"});
    const qsizetype slash = address.lastIndexOf(QLatin1Char('/'));
    if (slash >= 1)
        address = address.mid(slash + 1);
    // An all-digit id is returned as it is, without reading any page.
    if (AllDigits(address))
        return address;
    const QString host = publicPage ? RenrenHosts::publicHost() : RenrenHosts::homeHost();
    // Otherwise the named page is read from the public or the home host. A failed read gives
    // nullopt, which ends the dispatch.
    std::optional<QString> page = ReadPage(Https(host, QLatin1Char('/') + address));
    if (!page)
        return std::nullopt;
    // pid is searched first and profile_owner after it, since kConsume moves the page on. The
    // owner wins, then pid, then the name itself.
    const QString pid = GetBetween(*page, QStringLiteral("pid: '"), QStringLiteral("'"), kConsume);
    const QString owner =
        GetBetween(*page, QStringLiteral("profile_owner ="), QStringLiteral(";"), kConsume)
            .trimmed();
    if (!owner.isEmpty())
        return owner;
    return pid.isEmpty() ? address : pid;
}

void DispatchRenrenOwner(ListContext& ctx, const QString& address) {
    SetSubType(ctx, RenrenSubType::Albums);
    // Whether the address names a public page decides both the id parsing and which list layouts
    // are tried.
    const bool publicPage = address.contains(RenrenHosts::publicHost());
    const std::optional<QString> id = RenrenId(address, publicPage);
    if (!id)
        return;
    // Public pages try the public list and then v7. Users try v7 and then the classic list. The
    // second runs only when the first added no album.
    RunList(ctx, publicPage ? kRenrenListAlbumsPublic : kRenrenListAlbumsV7, *id);
    if (NoAlbums(ctx))
        RunList(ctx, publicPage ? kRenrenListAlbumsV7 : kRenrenListAlbums, *id);
    // Runs after both tries, so the message appears only when neither added anything.
    InformIfEmpty(ctx, kRenrenEmpty);
}

void DispatchRenren(ListContext& ctx, QString address) {
    // An album page is listed as its one album, with the query and fragment cut off. "/v7" in it
    // picks the current layout; no empty message is shown here.
    if (address.contains(QStringLiteral("/album-"))) {
        CutAtEach(address, {"?", "#"});
        SetSubType(ctx, RenrenSubType::Albums);
        const bool v7 = address.contains(QStringLiteral("/v7"));
        RunList(ctx, v7 ? kRenrenListAlbumsV7 : kRenrenListAlbums, address);
    } else if (address.contains(RenrenHosts::zhanHost())) {
        SetSubType(ctx, RenrenSubType::Zhan);
        RunList(ctx, kRenrenZhanListAlbums, address);
        InformIfEmpty(ctx, kRenrenZhanEmpty);
    } else {
        DispatchRenrenOwner(ctx, address);
    }
}

} // namespace
} // namespace dispatch

// The two rows share the Renren category and are told apart by the sub type the dispatch sets.
// Each op a row names is mapped to its function in lists or pictures, and the picture ops run in
// the order given.
SiteFamily RenrenFamily() {
    return SiteFamily{
        .name = "renren",
        .rows =
            {
                {.listType = Category::Renren,
                 .subTypes = {RenrenSubType::Albums},
                 .site = "Renren",
                 // An album here: an album (three page layouts).
                 .listOps = {kRenrenListAlbums, kRenrenListAlbumsV7, kRenrenListAlbumsPublic},
                 .pictureOps = {kRenrenListPhotos, kRenrenListPhotos2, kRenrenListPhotos3}},
                {.listType = Category::Renren,
                 .subTypes = {RenrenSubType::Zhan},
                 .site = "Renren site pages",
                 // An album here: an archive tag of a site.
                 .listOps = {kRenrenZhanListAlbums},
                 .pictureOps = {kRenrenZhanListPhotos}},
            },
        .dispatches = {{.listType = Category::Renren, .run = dispatch::DispatchRenren}},
        .lists = {{kRenrenListAlbums, RenrenListAlbums},
                  {kRenrenListAlbumsV7, RenrenListAlbumsV7},
                  {kRenrenListAlbumsPublic, RenrenListAlbumsPublic},
                  {kRenrenZhanListAlbums, RenrenZhanListAlbums}},
        .pictures = {{kRenrenListPhotos, RenrenListPhotos},
                     {kRenrenListPhotos2, RenrenListPhotos2},
                     {kRenrenListPhotos3, RenrenListPhotos3},
                     {kRenrenZhanListPhotos, RenrenZhanListPhotos}},
        .hostNames = {RenrenHosts::homeHost(), RenrenHosts::publicHost(), RenrenHosts::zhanHost(),
                      RenrenHosts::photoHost()},
        .markers = {{.category = Category::Renren,
                     .text = RenrenHosts::renrenMarker(),
                     .rank = 30}},
        .loginItems = {{.commandId = 32791,
                        .caption = QT_TRANSLATE_NOOP("phodex::LoginItems", "人人"),
                        .window = LoginWindow::Site,
                        .menuPosition = 80,
                        .firstPage =
                            [](const LoginRequest&) { return Https(RenrenHosts::homeHost()); }}},
        .categories = {{.category = Category::Renren,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "人人网")}},
    };
}

} // namespace phodex
