// SPDX-License-Identifier: MIT
#include "adapters/baidu/baidusubtypes.h"
#include "adapters/common/adapterkit.h"
#include "adapters/common/dispatchkit.h"
#include "adapters/tieba/tiebaadapters.h"
#include "adapters/tieba/tiebahosts.h"
#include "core/addressclass.h"
#include "core/catalogue.h"
#include "core/sitetable.h"
#include "text/escapes.h"
#include "text/markers.h"

// Baidu Tieba: a forum's picture albums, or one thread's pictures.
namespace phodex {

namespace dispatch {
namespace {

// Keeps the text after "kw=" up to the first "/", "?", "#" or "&", still percent-encoded; for
// example "…/photo/p?kw=abc&fp=1&tid=9" gives "abc".
QString ForumName(QString address) {
    CutAfter(address, QStringLiteral("kw="));
    CutAtEach(address, {"/", "?", "#", "&"});
    return address;
}

// A Tieba post address becomes the photo path of its thread.
std::optional<QString> TiebaThreadAddress(ListContext& ctx, const QString& address) {
    // The post id is the text after "com/p/" up to its first delimiter; for example
    // "…com/p/123?pn=2" gives "123".
    QString post = address;
    CutAfter(post, QStringLiteral("com/p/"));
    CutAtEach(post, {"/", "?", "#", "&"});
    // The post id goes into the first text slot before the page is read. DispatchTiebaThread later
    // writes the forum name into the same slot.
    ctx.listing().setText(TextSlot::First, post);
    std::optional<QString> page = ReadPage(address);
    if (!page)
        return std::nullopt;
    // The forum name is taken from the post page's first "?kw=" link, up to the closing quote, so
    // the result is "/photo/p?kw=<forum>&fp=1&tid=123".
    const QString forum = GetBetween(*page, QStringLiteral("?kw="), QStringLiteral("\""), kConsume);
    return Https(TiebaHosts::tiebaHost(),
                 QStringLiteral("/photo/p?kw=%1&fp=1&tid=%2").arg(forum, post));
}

void DispatchTiebaThread(ListContext& ctx, QString address, bool post) {
    if (post) {
        std::optional<QString> thread = TiebaThreadAddress(ctx, address);
        // When the post page cannot be read, nothing is listed and no sub-type is set.
        if (!thread)
            return;
        address = *thread;
    }
    RunList(ctx, kTiebaListThread, address);
    // The forum name is read from the photo address, either the one built from the post or the one
    // entered. It goes into the first text slot and, decoded, becomes the owner folder.
    const QString forum = ForumName(address);
    ctx.listing().setText(TextSlot::First, forum);
    ctx.listing().ownerFolder = UrlDecodeUtf8(forum);
    SetSubType(ctx, BaiduSubType::TiebaThread);
    StartAtOnceIfOne(ctx);
}

// Claims any address that contains the Tieba host; the sub-type is not consulted.
bool IsTieba(const QString& address, SubType) {
    return address.contains(TiebaHosts::tiebaHost());
}

void DispatchTieba(ListContext& ctx, QString address) {
    // A "com/p/" post and a "photo/p?kw=" thread page both lead to the one-thread listing; every
    // other Tieba address lists the forum's albums.
    const bool post = containsMarker(address, QStringLiteral("com/p/"));
    if (post || containsMarker(address, QStringLiteral("photo/p?kw="))) {
        DispatchTiebaThread(ctx, address, post);
        return;
    }
    const QString forum = ForumName(address);
    // The forum name is stored before the list runs, because TiebaListPhotos reads it back from
    // the first text slot.
    ctx.listing().setText(TextSlot::First, forum);
    RunList(ctx, kTiebaListAlbums, forum);
    ctx.listing().ownerFolder = UrlDecodeUtf8(forum);
    SetSubType(ctx, BaiduSubType::TiebaForum);
}

} // namespace
} // namespace dispatch

// Each row pairs a sub-type that DispatchTieba or DispatchTiebaThread sets with the list and
// picture operations that serve it.
SiteFamily TiebaFamily() {
    return SiteFamily{
        .name = "tieba",
        .rows =
            {
                {.listType = Category::Baidu,
                 .subTypes = {BaiduSubType::TiebaForum},
                 .site = "Baidu Tieba",
                 // An album here: a forum's picture album.
                 .listOps = {kTiebaListAlbums},
                 .pictureOps = {kTiebaListPhotos}},
                {.listType = Category::Baidu,
                 .subTypes = {BaiduSubType::TiebaThread},
                 .categoryDefault = true,
                 .site = "Baidu Tieba",
                 // An album here: one thread (its pictures).
                 .listOps = {kTiebaListThread},
                 .pictureOps = {kTiebaListThreadPhotos}},
            },
        .dispatches = {{.listType = Category::Baidu,
                        .claims = dispatch::IsTieba,
                        .run = dispatch::DispatchTieba}},
        .lists = {{kTiebaListAlbums, TiebaListAlbums}, {kTiebaListThread, TiebaListThread}},
        .pictures = {{kTiebaListPhotos, TiebaListPhotos},
                     {kTiebaListThreadPhotos, TiebaListThreadPhotos}},
        .hostNames = {TiebaHosts::tiebaHost(), TiebaHosts::pictureHost()},
    };
}

} // namespace phodex
