// SPDX-License-Identifier: MIT
#include "adapters/baidu/baiduadapters.h"
#include "adapters/baidu/baiduhosts.h"
#include "adapters/baidu/baidusubtypes.h"
#include "adapters/common/adapterkit.h"
#include "adapters/common/dispatchkit.h"
#include "core/catalogue.h"
#include "core/sitetable.h"
#include "text/markers.h"

#include <QCoreApplication>

// Baidu photo albums: a user page, with or without the user in its address.
namespace phodex {

namespace {

using namespace dispatch;

// A user page without the "u/" part names the user only in its page.
void DispatchBaidu(ListContext& ctx, QString address) {
    // For a user page without "u/", the page is fetched and the text after "/profile/" up to a
    // double quote is taken as the user. If the fetch fails, nothing runs.
    QString user = address;
    if (!address.contains(QStringLiteral("u/"))) {
        std::optional<QString> page = ReadPage(address);
        if (!page)
            return;
        user = GetBetween(*page, QStringLiteral("/profile/"), QStringLiteral("\""), kConsume);
    }
    // The user is cut to the part after "u/" and ends before any "/", "?", "#" or "&". For
    // example, "…/u/abc?x" gives "abc".
    CutAfter(user, QStringLiteral("u/"));
    CutAtEach(user, {"/", "?", "#", "&"});
    RunList(ctx, kBaiduListAlbums, user);
    // The Albums subtype is recorded only after the listing.
    SetSubType(ctx, BaiduSubType::Albums);
}

} // namespace

// Builds the "baidu" table: one row for the Albums subtype, one dispatch, and one list operation
// and one picture operation. It also holds two host names, the Baidu marker at rank 10, and the
// Baidu login item (command 32789, menu position 30), which opens on the passport host.
SiteFamily BaiduFamily() {
    return SiteFamily{
        .name = "baidu",
        .rows = {{.listType = Category::Baidu,
                  .subTypes = {BaiduSubType::Albums},
                  .site = "Baidu photo album",
                  // An album here: a user album.
                  .listOps = {kBaiduListAlbums},
                  .pictureOps = {kBaiduListPhotos}}},
        .dispatches = {{.listType = Category::Baidu, .run = DispatchBaidu}},
        .lists = {{kBaiduListAlbums, BaiduListAlbums}},
        .pictures = {{kBaiduListPhotos, BaiduListPhotos}},
        .hostNames = {BaiduHosts::baiduPassportHost(), BaiduHosts::baiduAlbumHost()},
        .markers = {{.category = Category::Baidu, .text = BaiduHosts::baiduMarker(), .rank = 10}},
        .loginItems = {{.commandId = 32789,
                        .caption = QT_TRANSLATE_NOOP("phodex::LoginItems", "百度"),
                        .window = LoginWindow::Site,
                        .menuPosition = 30,
                        .firstPage =
                            [](const LoginRequest&) {
                                return Https(BaiduHosts::baiduPassportHost());
                            }}},
        .categories = {{.category = Category::Baidu,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "百度相册/贴吧")}},
    };
}

} // namespace phodex
