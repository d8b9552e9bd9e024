// SPDX-License-Identifier: MIT
#include "adapters/common/dispatchkit.h"
#include "adapters/weibo/sinalogin.h"
#include "adapters/weibo/weiboadapters.h"
#include "core/catalogue.h"
#include "core/sitetable.h"

namespace phodex {

namespace {

bool IsWeibo(const QString& address, SubType) {
    return address.contains(SiteHosts::get(HostRole::WeiboMarker));
}

void DispatchWeibo(ListContext& ctx, QString address) {
    dispatch::SetSubType(ctx, SinaSubType::WeiboAlbums);
    RunList(ctx, "WeiboListAlbums", address);
    dispatch::InformIfEmpty(ctx, kSinaLoginEmpty);
}

} // namespace

SiteFamily WeiboFamily() {
    return SiteFamily{
        .name = "weibo",
        .rows = {{.listType = Category::Sina,
                  .subTypes = {SinaSubType::WeiboAlbums},
                  .site = "Weibo",
                  .albumIs = "an album of the user",
                  .listOps = {"WeiboListAlbums"},
                  .pictureOps = {"WeiboListPhotos"},
                  .login = QStringLiteral("新浪微博（登录时勾上下次自动登录）")}},
        .dispatches = {{.listType = Category::Sina, .claims = IsWeibo, .run = DispatchWeibo}},
        .lists = {{"WeiboListAlbums", WeiboListAlbums}},
        .pictures = {{"WeiboListPhotos", WeiboListPhotos}},
    };
}

} // namespace phodex
