// SPDX-License-Identifier: MIT
#include "adapters/common/dispatchkit.h"
#include "adapters/duitang/duitangadapters.h"
#include "adapters/duitang/duitanghosts.h"
#include "adapters/huaban/huabansubtypes.h"
#include "core/addressclass.h"
#include "core/catalogue.h"
#include "core/sitetable.h"
#include "text/markers.h"

#include <QCoreApplication>

// Duitang: a user's albums, or one album that starts at once.
namespace phodex {

namespace {

using namespace dispatch;

// Marked for translation only; it is translated at its one use below, under the same
// "phodex::Sites" context, so the two context strings must stay equal.
constexpr char kDuitangNoUser[] = QT_TRANSLATE_NOOP(
    "phodex::Sites", "没有找到堆糖用户，请检查网址\n请输入堆糖用户主页或相册的网址");

// Claims every address that contains "duitang.com", whatever the subtype, so this is the only
// dispatch the category needs.
bool IsDuitang(const QString& address, SubType) {
    return address.contains(DuitangHosts::duitangMarker());
}

void DispatchDuitang(ListContext& ctx, QString address) {
    SetSubType(ctx, HuabanDuitangSubType::DuitangAlbums);
    // When the page cannot be read the dispatch stops silently: no notice, no listing, and the
    // text slots keep what they held.
    std::optional<QString> page = ReadPage(address);
    if (!page)
        return;
    const bool oneAlbum = containsMarker(address, QStringLiteral("/album/"));
    // The list operation reads one album from the first slot when it holds
    // a page: what an earlier listing left there is not this address's.
    ctx.listing().setText(TextSlot::First, QString());
    if (oneAlbum) {
        // Both address forms give the same id, e.g. ".../album/?id=123&from=x" becomes
        // ".../album/123&from=x", then "123&from=x" after "album/", then "123" once cut at the
        // first "?", "#", "/" or "&".
        QString id = address;
        id.replace(QStringLiteral("/album/?id="), QStringLiteral("/album/"));
        CutAfter(id, QStringLiteral("album/"));
        CutAtEach(id, {"?", "#", "/", "&"});
        ctx.listing().setText(TextSlot::First, *page);
        ctx.listing().setText(TextSlot::Second, id);
    }
    // The user id is read only past the page header, so an earlier "user_id=" on the page is not
    // taken.
    SkipTo(*page, QStringLiteral("dt-header-btm"));
    const QString user =
        GetBetween(*page, QStringLiteral("user_id="), QStringLiteral("\""), kConsume);
    // With no user id nothing is listed, but for an album address the first two slots still hold
    // the page and the album id set above.
    if (user.isEmpty()) {
        Inform(ctx, QCoreApplication::translate("phodex::Sites", kDuitangNoUser));
        return;
    }
    ctx.listing().ownerFolder = QStringLiteral("堆糖_") + user;
    RunList(ctx, kDuitangListAlbums, user);
    // Started only after the listing ran, and only for an album address, which the list operation
    // narrows to that one album.
    if (oneAlbum)
        StartAtOnce(ctx);
}

} // namespace

SiteFamily DuitangFamily() {
    return SiteFamily{
        .name = "duitang",
        .rows = {{.listType = Category::HuabanDuitang,
                  .subTypes = {HuabanDuitangSubType::DuitangAlbums},
                  .site = "Duitang",
                  .listOps = {kDuitangListAlbums},
                  .pictureOps = {kDuitangListPhotos}}},
        .dispatches = {{.listType = Category::HuabanDuitang,
                        .claims = IsDuitang,
                        .run = DispatchDuitang}},
        .lists = {{kDuitangListAlbums, DuitangListAlbums}},
        .pictures = {{kDuitangListPhotos, DuitangListPhotos}},
        .hostNames = {DuitangHosts::duitangHost()},
        .markers = {{.category = Category::HuabanDuitang,
                     .text = DuitangHosts::duitangMarker(),
                     .rank = 270}},
    };
}

} // namespace phodex
