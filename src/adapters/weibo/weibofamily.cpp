// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/common/dispatchkit.h"
#include "adapters/sina/sinasubtypes.h"
#include "adapters/weibo/sinalogin.h"
#include "adapters/weibo/weiboadapters.h"
#include "adapters/weibo/weibohosts.h"
#include "core/catalogue.h"
#include "core/sitetable.h"

#include <QtGlobal>

namespace phodex {

namespace {

// Claims any address containing "weibo.com/"; the sub-type is not looked at.
bool IsWeibo(const QString& address, SubType) {
    return address.contains(WeiboHosts::weiboMarker());
}

// The sub-type is set before the list operation runs.
void DispatchWeibo(ListContext& ctx, QString address) {
    dispatch::SetSubType(ctx, SinaSubType::WeiboAlbums);
    RunList(ctx, kWeiboListAlbums, address);
    // Checked only after the listing: when nothing came back, the shared Sina login message is
    // shown, since the profile and album services need the login cookie.
    dispatch::InformIfEmpty(ctx, kSinaLoginEmpty);
}

} // namespace

// One Sina row limited to the WeiboAlbums sub-type, with a single list and picture operation.
// Requests go to both weibo.com and photo.weibo.com.
SiteFamily WeiboFamily() {
    return SiteFamily{
        .name = "weibo",
        .rows = {{.listType = Category::Sina,
                  .subTypes = {SinaSubType::WeiboAlbums},
                  .site = "Weibo",
                  // An album here: an album of the user.
                  .listOps = {kWeiboListAlbums},
                  .pictureOps = {kWeiboListPhotos}}},
        .dispatches = {{.listType = Category::Sina, .claims = IsWeibo, .run = DispatchWeibo}},
        .lists = {{kWeiboListAlbums, WeiboListAlbums}},
        .pictures = {{kWeiboListPhotos, WeiboListPhotos}},
        .hostNames = {WeiboHosts::weiboHost(), WeiboHosts::photoHost()},
        // After the Sina marker: an address holding both is Sina's category
        // anyway.
        .markers = {{.category = Category::Sina, .text = WeiboHosts::weiboMarker(), .rank = 50}},
        .loginItems = {{.commandId = 32794,
                        .caption = QT_TRANSLATE_NOOP("phodex::LoginItems",
                                                     "新浪微博（登录时勾上下次自动登录）"),
                        .window = LoginWindow::Site,
                        .menuPosition = 20,
                        .firstPage =
                            [](const LoginRequest&) {
                                // The login window always opens weibo.com's /login.php over https,
                                // whatever the login request holds.
                                return Https(WeiboHosts::weiboHost(), QStringLiteral("/login.php"));
                            }}},
    };
}

} // namespace phodex
