// SPDX-License-Identifier: MIT
#include "adapters/common/dispatchkit.h"
#include "adapters/gallery/galleryadapters.h"
#include "adapters/gallery/galleryhosts.h"
#include "adapters/gallery/gallerysubtypes.h"
#include "adapters/weibo/sinalogin.h"
#include "core/addressclass.h"
#include "core/catalogue.h"
#include "text/markers.h"

namespace phodex::dispatch {

// Any Sina address with "/s/" counts as a blog article page, whatever the subtype.
bool IsSinaBlogArticle(const QString& address, SubType) {
    return address.contains(QStringLiteral("/s/"));
}

void DispatchSinaBlog(ListContext& ctx, QString address) {
    SetSubType(ctx, SinaSubType::BlogArticles);
    // The page number after the last "_" is dropped, e.g. ".../s/articlelist_123_0_1.html" gives
    // ".../s/articlelist_123_0"; an address without "_" passes an empty string.
    const qsizetype underscore = address.lastIndexOf(QLatin1Char('_'));
    RunList(ctx, kSinaBlogListArticles, underscore < 0 ? QString() : address.left(underscore));
    // If the listing added nothing, the user gets the Sina login notice.
    InformIfEmpty(ctx, kSinaLoginEmpty);
}

void DispatchSinaPhoto(ListContext& ctx, QString address) {
    SetSubType(ctx, SinaSubType::PhotoAlbums);
    RunList(ctx, kSinaPhotoListAlbums, address);
    InformIfEmpty(ctx, kSinaLoginEmpty);
}

// The user id is whatever follows "user_id=" or "user/id", ended at the first "/", "&", "*", "?",
// "#" or ".".
void DispatchPoco(ListContext& ctx, QString address) {
    CutAfter(address, QStringLiteral("user_id="));
    CutAfter(address, QStringLiteral("user/id"));
    CutAtEach(address, {"/", "&", "*", "?", "#", "."});
    RunList(ctx, kPocoListAlbums, address);
}

void DispatchHome51(ListContext& ctx, QString address) {
    if (hasWebScheme(address)) {
        CutAfter(address, QStringLiteral("com/"));
        CutAt(address, QStringLiteral("/"));
    }
    ctx.listing().ownerFolder = address;
    RunList(ctx, kHome51ListAlbums, address);
}

bool IsZolProduct(const QString& address, SubType) {
    return address.contains(GalleryHosts::zolProductHost());
}

void DispatchZolProduct(ListContext& ctx, QString address) {
    // The fragment is dropped; the product page itself is what the list operation reads.
    CutAt(address, QStringLiteral("#"));
    SetSubType(ctx, ZolSubType::Product);
    RunList(ctx, kZolProductList, address);
    StartAtOnceIfOne(ctx);
}

void DispatchZol(ListContext& ctx, QString address) {
    SetSubType(ctx, ZolSubType::Albums);
    if (hasWebScheme(address)) {
        CutAfter(address, QStringLiteral("cn/"));
        CutAt(address, QStringLiteral("/"));
    }
    RunList(ctx, kZolListAlbums, address);
}

// The PChome user name is the first segment after "com.tw/", and it doubles as the owner folder;
// here the subtype is set after the listing runs, not before.
void DispatchPchome(ListContext& ctx, QString address) {
    CutAfter(address, QStringLiteral("com.tw/"));
    CutAtEach(address, {"/", "&", "*", "?"});
    ctx.listing().ownerFolder = address;
    RunList(ctx, kPchomeListAlbums, address);
    SetSubType(ctx, PchomeDoubanSubType::PchomeAlbums);
}

} // namespace phodex::dispatch
