// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/common/dispatchkit.h"
#include "adapters/yupoo/yupooadapters.h"
#include "adapters/yupoo/yupoohosts.h"
#include "adapters/yupoo/yupoooption.h"
#include "adapters/yupoo/yupoosubtypes.h"
#include "core/addressclass.h"
#include "core/catalogue.h"
#include "core/sitetable.h"
#include "text/markers.h"

#include <QCoreApplication>

// Yupoo, in its current and its classic page layouts.
namespace phodex {

namespace {

using namespace dispatch;

// Shown when no album was listed: it suggests that security software may have blocked the
// downloader and asks the user to add it to that software's trusted list and reopen it.
constexpr char kYupooEmpty[] = QT_TRANSLATE_NOOP(
    "phodex::Sites", "没有获取到相册，如果你输入的网址正确，可能是因为被杀毒软件阻止了\r\n\r\n请"
                     "按以下"
                     "步骤操作\r\n\r\n1、将下载器添加到杀毒软件信任列表里\r\n2、重新打开下载器");

// The user name in front of the site's host, "" when the address is on one of
// the site's own hosts: the main host, or the video-album host, whose album
// pages the classic operations read on that host.
QString YupooSubdomainUser(const QString& address) {
    QString host = address;
    CutAfter(host, QStringLiteral("://"));
    CutAt(host, QStringLiteral("/"));
    const QString domain = QLatin1Char('.') + YupooHosts::yupooMarker();
    if (host == YupooHosts::yupooHost() || host == YupooHosts::videoHost() ||
        !host.endsWith(domain))
        return {};
    return host.left(host.size() - domain.size());
}

void DispatchYupooCurrent(ListContext& ctx, QString address) {
    // The slot is cleared first, so a tail from an earlier address never reaches this gallery.
    ctx.listing().setText(TextSlot::First, QString());
    QString probe = address;
    const bool oneAlbum =
        !GetBetween(probe, QStringLiteral("albums/"), QStringLiteral("?"), 0).isEmpty();
    // Only a gallery address keeps the sub-category switch, as the tail its page addresses end
    // with, and is then cut at "?".
    if (!oneAlbum) {
        if (containsMarker(address, QStringLiteral("?isSubCate=true")))
            ctx.listing().setText(TextSlot::First, QStringLiteral("&isSubCate=true"));
        CutAt(address, QStringLiteral("?"));
    }
    RunList(ctx, kYupooListAlbums, address);
    // Only this dispatch sets the Current sub-type; it matches the first row, while the classic
    // row has no sub-type and is the category default.
    SetSubType(ctx, YupooSubType::Current);
}

void DispatchYupooClassic(ListContext& ctx, QString address) {
    // Collections are listed as albums.
    address.replace(QStringLiteral("/collections"), QStringLiteral("/albums"));
    const QString user = YupooSubdomainUser(address);
    if (!user.isEmpty()) {
        address = QStringLiteral("http://%1/photos/%2/albums/").arg(YupooHosts::yupooHost(), user);
    } else {
        // Anything from "page" on is dropped, so listing starts again at page 1.
        CutAt(address, QStringLiteral("page"));
    }
    EndWithSlash(address);
    RunList(ctx, kYupooClassicListAlbums, address);
}

void DispatchYupoo(ListContext& ctx, QString address) {
    address.replace(QStringLiteral("https://"), QStringLiteral("http://"));
    if (address.contains(YupooHosts::currentMarker()))
        DispatchYupooCurrent(ctx, address);
    else
        DispatchYupooClassic(ctx, address);
    // The emptiness check follows either dispatch.
    InformIfEmpty(ctx, QCoreApplication::translate("phodex::Sites", kYupooEmpty));
}

} // namespace

SiteFamily YupooFamily() {
    return SiteFamily{
        .name = "yupoo",
        .rows =
            {
                {.listType = Category::Yupoo,
                 .subTypes = {YupooSubType::Current},
                 .site = "Yupoo (current pages)",
                 .listOps = {kYupooListAlbums},
                 .pictureOps = {kYupooListPhotos}},
                {.listType = Category::Yupoo,
                 .categoryDefault = true,
                 .site = "Yupoo (classic pages)",
                 .listOps = {kYupooClassicListAlbums},
                 .pictureOps = {kYupooClassicListPhotos}},
            },
        .dispatches = {{.listType = Category::Yupoo, .run = DispatchYupoo}},
        .lists = {{kYupooListAlbums, YupooListAlbums},
                  {kYupooClassicListAlbums, YupooClassicListAlbums}},
        .pictures = {{kYupooListPhotos, YupooListPhotos},
                     {kYupooClassicListPhotos, YupooClassicListPhotos}},
        .hostNames = {YupooHosts::yupooHost(), YupooHosts::videoHost(), YupooHosts::albumHost()},
        .markers = {{.category = Category::Yupoo, .text = YupooHosts::yupooMarker(), .rank = 80}},
        .loginItems = {{.commandId = 32792,
                        .caption =
                            QT_TRANSLATE_NOOP("phodex::LoginItems",
                                              "又拍（下载器没弹窗提示你登录，就不要在这里登录）"),
                        .window = LoginWindow::Browser,
                        .menuPosition = 60,
                        .firstPage =
                            [](const LoginRequest& request) {
                                // The login window opens the typed address, or else the site's
                                // login page over https.
                                return request.typedOr(Https(YupooHosts::yupooHost(),
                                                             QStringLiteral("/account/login/")));
                            }}},
        .categories =
            {{.category = Category::Yupoo,
              .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "又拍"),
              .optionItems =
                  {{.item = {kOptionYupooLarge, 32776,
                             QT_TRANSLATE_NOOP(
                                 "phodex::OptionItems",
                                 "又拍相册下载大图（不勾选为下载原图，下载原图速度更慢）"),
                             "yupoo-large"},
                    .before = kOptionDescriptionPicturesOnly}},
              .firstRun =
                  [](NamingProfile& profile, DownloadParams&) {
                      // A first run downloads the large size, since originals come slowly.
                      profile.optionFlags = kOptionOpenFolder | kOptionYupooLarge | kOptionFixOrder;
                  }}},
    };
}

} // namespace phodex
