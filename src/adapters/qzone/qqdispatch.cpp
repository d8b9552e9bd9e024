// SPDX-License-Identifier: MIT
#include "adapters/common/dispatchkit.h"
#include "adapters/qzone/qzoneadapters.h"
#include "adapters/qzone/qzonehosts.h"
#include "adapters/qzone/qzonesubtypes.h"
#include "adapters/qzone/shuoshuo.h"
#include "core/catalogue.h"
#include "core/seams/keystate.h"
#include "text/markers.h"

#include <QCoreApplication>

namespace phodex::dispatch {

namespace {

constexpr char kQzoneNotNumber[] = QT_TRANSLATE_NOOP("phodex::Sites", "请直接输入QQ号进行下载");
// Both texts give the two reasons a Qzone listing comes back empty; the second points to a phodex
// window login or to --cookies.
constexpr LoginMessage kQzoneEmpty{
    QT_TRANSLATE_NOOP(
        "phodex::Sites",
        "没有获取到相册，原因如下：\n\n1、该空间需要登录QQ号后才能查看，你哪个号能进入他"
        "的空间，就先在下载器的登录菜单里登录了那个号后再点获取相册\n\n2、下载QQ空间"
        "相册请直接输入QQ号进行下载"),
    QT_TRANSLATE_NOOP(
        "phodex::Sites",
        "没有获取到相册，原因如下：\n\n1、该空间需要登录QQ号后才能查看，你哪个号能进入他"
        "的空间，就先在phodex窗口里登录一次那个号，或用 --cookies FILE 导入浏览器导出"
        "的cookies.txt，再获取一次\n\n2、下载QQ空间相册请直接输入QQ号进行下载")};
constexpr LoginMessage kTencentWeiboEmpty{
    QT_TRANSLATE_NOOP(
        "phodex::Sites",
        "没有获取到相册，可按以下步骤操作：\n\n1、请先在下载器的登录菜单里登录你的腾讯"
        "微博帐号(登录时勾上下次自动登录)\n\n2、输入你要下载的那个人的微博主页网址后，"
        "点获取相册列表"),
    QT_TRANSLATE_NOOP(
        "phodex::Sites",
        "没有获取到相册，可按以下步骤操作：\n\n1、请先在phodex窗口里登录一次你的腾讯微博"
        "帐号(登录时勾上下次自动登录)，或用 --cookies FILE 导入浏览器导出的cookies.txt"
        "\n\n2、用你要下载的那个人的微博主页网址再获取一次")};
constexpr LoginMessage kQqGroupEmpty{
    QT_TRANSLATE_NOOP(
        "phodex::Sites",
        "没有获取到相册，可按以下步骤操作：\n\n1、你哪个号加入了你要下载的QQ群，就先在"
        "下载器的登录菜单里登录那个QQ号\n\n2、输入你要下载的QQ群号后，点获取相册列表"),
    QT_TRANSLATE_NOOP(
        "phodex::Sites",
        "没有获取到相册，可按以下步骤操作：\n\n1、你哪个号加入了你要下载的QQ群，就先在"
        "phodex窗口里登录一次那个QQ号，或用 --cookies FILE 导入浏览器导出的cookies.txt"
        "\n\n2、用你要下载的QQ群号再获取一次")};

bool IsTencentWeiboHome(const QString& address) {
    const QString home = QzoneHosts::tencentWeiboHost() + QLatin1Char('/');
    return address.contains(QStringLiteral("http://") + home) ||
           address.contains(QStringLiteral("https://") + home);
}

void DispatchQzone(ListContext& ctx, QString number) {
    CutAfter(number, QStringLiteral("com/"));
    CutAtEach(number, {"/", "&", "*", "?", "#"});
    // Only a pure digit string is listed. Anything else gets the ask-for-a-number message, and no
    // request is made.
    if (!AllDigits(number)) {
        Inform(ctx, QCoreApplication::translate("phodex::Sites", kQzoneNotNumber));
        return;
    }
    RunList(ctx, kQzoneListAlbums, number);
    ctx.listing().ownerFolder = number;
    // The older album service is tried only when the newer one listed nothing.
    if (NoAlbums(ctx))
        RunList(ctx, kQzoneListAlbumsV2, number);
    InformIfEmpty(ctx, kQzoneEmpty);
    // The posts pseudo-album is added after the empty check, so it never hides the message. It is
    // added when real albums were found, or when Ctrl is held, which adds it even to an empty
    // listing.
    if (!NoAlbums(ctx) || ctx.env.keys.ctrlHeld())
        ctx.addAlbum(ShuoshuoAlbum(number));
}

void DispatchTencentWeibo(ListContext& ctx, QString user) {
    CutAfter(user, QStringLiteral(".com/"));
    CutAfter(user, QStringLiteral("hoto/"));
    CutAtEach(user, {"/", "?"});
    ctx.listing().ownerFolder = user;
    ctx.listing().setText(TextSlot::Second, user);
    RunList(ctx, kTencentWeiboListAlbums, user);
    // The sub-type is set after listing, so the Tencent Weibo row serves the pictures even when
    // the address, not the sub-type box, chose this path.
    SetSubType(ctx, QqSubType::TencentWeiboAlbums);
    InformIfEmpty(ctx, kTencentWeiboEmpty);
}

void DispatchQqGroup(ListContext& ctx, QString group) {
    CutAfter(group, QStringLiteral("!/"));
    CutAtEach(group, {"/", "?", "#"});
    ctx.listing().ownerFolder = group;
    RunList(ctx, kQqGroupListAlbums, group);
    SetSubType(ctx, QqSubType::QqGroupAlbums);
    InformIfEmpty(ctx, kQqGroupEmpty);
}

} // namespace

void DispatchQq(ListContext& ctx, QString address) {
    const SubType subType = ctx.listing().subType;
    // The Qzone sub-type wins over the address, and a Tencent Weibo home address wins over the
    // group sub-type. Any other sub-type lists nothing.
    if (subType == QqSubType::QzoneAlbums)
        DispatchQzone(ctx, address);
    else if (IsTencentWeiboHome(address) || subType == QqSubType::TencentWeiboAlbums)
        DispatchTencentWeibo(ctx, address);
    else if (subType == QqSubType::QqGroupAlbums)
        DispatchQqGroup(ctx, address);
}

} // namespace phodex::dispatch
