// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/common/dispatchkit.h"
#include "adapters/hupu/hupuadapters.h"
#include "adapters/hupu/hupuhosts.h"
#include "core/catalogue.h"
#include "core/sitetable.h"

#include <QCoreApplication>

// Hupu: a member's albums, or one album; both want the login.
namespace phodex {

namespace {

using namespace dispatch;

// Two wordings that ask the user to log in to Hupu and then retry. The second also points to
// importing a browser's cookies.txt with --cookies.
constexpr LoginMessage kHupuEmpty{
    QT_TRANSLATE_NOOP("phodex::Sites",
                      "请先在登录菜单里登录虎扑帐号后重试(登录时勾上下次自动登录)\n\n如果登录菜单里"
                      "不能登录，请在IE里登录"),
    QT_TRANSLATE_NOOP(
        "phodex::Sites",
        "请先在phodex窗口里登录一次虎扑帐号后重试(登录时勾上下次自动登录)\n\n也可以用 "
        "--cookies FILE 导入浏览器导出的cookies.txt")};

// There is no address check here, because every Hupu address goes to the list op. The list op
// itself chooses between one album and the member's album pages, and sets the owner folder. The
// login message is then handed to InformIfEmpty.
void DispatchHupu(ListContext& ctx, QString address) {
    RunList(ctx, kHupuListAlbums, address);
    InformIfEmpty(ctx, kHupuEmpty);
}

} // namespace

// Requests go to two hosts: the passport host for logging in, and the member host that the album
// and photo pages are read from. One marker on the bare domain covers both. The category sets no
// first-run download defaults.
SiteFamily HupuFamily() {
    return SiteFamily{
        .name = "hupu",
        .rows = {{.listType = Category::Hupu,
                  .categoryDefault = true,
                  .site = "Hupu",
                  .listOps = {kHupuListAlbums},
                  .pictureOps = {kHupuListPhotos}}},
        .dispatches = {{.listType = Category::Hupu, .run = DispatchHupu}},
        .lists = {{kHupuListAlbums, HupuListAlbums}},
        .pictures = {{kHupuListPhotos, HupuListPhotos}},
        .hostNames = {HupuHosts::hupuPassportHost(), HupuHosts::hupuMemberHost()},
        .markers = {{.category = Category::Hupu, .text = HupuHosts::hupuMarker(), .rank = 200}},
        .loginItems = {{.commandId = 32815,
                        .caption = QT_TRANSLATE_NOOP("phodex::LoginItems", "虎扑"),
                        .window = LoginWindow::Site,
                        .menuPosition = 120,
                        .firstPage =
                            [](const LoginRequest&) {
                                // The login uses the site's own window. It always opens the
                                // passport login page and ignores whatever the request carries.
                                return Https(HupuHosts::hupuPassportHost(),
                                             QStringLiteral("/login"));
                            }}},
        .categories = {{.category = Category::Hupu,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "虎扑")}},
    };
}

} // namespace phodex
