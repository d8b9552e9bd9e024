// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/common/gallerykit.h"
#include "adapters/common/pathkit.h"
#include "adapters/topit/topitadapters.h"
#include "adapters/topit/topithosts.h"
#include "core/jobcontext.h"
#include "core/pagewalk.h"
#include "download/sanitizename.h"
#include "net/pagetext.h"
#include "text/markers.h"

#include <QStringList>

namespace phodex {

namespace {

// Every Topit page here is fetched as inflated, UTF-8 decoded text, and kTopitNextPage is the
// marker handed to WalkNumberedPages as its next-page marker.
constexpr int kTopitTextFlags = kTextInflate | kTextUtf8;
const QString kTopitNextPage = QStringLiteral("id=\"page-next");

// The pages show a size folder ("com/t", "com/m", "com/s") or a size letter
// before ".jpg"; "o" is the original and "l" the large copy, which the site
// still has when it lost the original.
QString OriginalWithLargeFallback(const QString& url) {
    for (const QString& folder :
         {QStringLiteral("com/t"), QStringLiteral("com/m"), QStringLiteral("com/s")}) {
        const qsizetype at = url.indexOf(folder, 1);
        if (at >= 1) {
            QString original = url;
            QString large = url;
            original.replace(at, folder.size(), QStringLiteral("com/o"));
            large.replace(at, folder.size(), QStringLiteral("com/l"));
            return original + QStringLiteral("\r\n") + large;
        }
    }
    // This is reached only when no size folder matched. Both copies must report a successful
    // replacement, or the next size letter is tried. An address with neither form comes back
    // unchanged, as a single address.
    for (const QString& size :
         {QStringLiteral("t.jpg"), QStringLiteral("s.jpg"), QStringLiteral("m.jpg")}) {
        QString original = url;
        QString large = url;
        if (ReplaceInFileName(original, size, QStringLiteral("o.jpg")) &&
            ReplaceInFileName(large, size, QStringLiteral("l.jpg")))
            return original + QStringLiteral("\r\n") + large;
    }
    return url;
}

// Walks the user's album pages as "<address>/albums?p=1", "?p=2", and so on.
void TopitListUserAlbums(ListContext& ctx, const QString& address) {
    CUrlRequest request = GzipPageRequest();
    PageWalk walk;
    WalkNumberedPages(
        request, kTopitTextFlags, kTopitNextPage, walk,
        [&](int page) { return address + QStringLiteral("/albums?p=%1").arg(page); },
        [&](int page, QString& text) {
            // The owner folder is read from the first page only. It is the text between content="
            // and the " 专辑" suffix after the first "name=", trimmed and sanitized.
            if (page == 1) {
                SkipTo(text, QStringLiteral("name="));
                QString owner =
                    GetBetween(text, QStringLiteral("content=\""), QStringLiteral(" 专辑\""))
                        .trimmed();
                SanitizeName(owner);
                ctx.listing().ownerFolder = owner;
            }
            QStringList parts;
            // The text before the first albumlist block is the page header, so items start at
            // index 1.
            SplitBy(text, QStringLiteral("class=\"albumlist\""), parts);
            for (qsizetype i = 1; i < parts.size(); ++i) {
                QString item = parts.at(i);
                AlbumInfo album;
                const QString link =
                    GetBetween(item, QStringLiteral("href=\""), QStringLiteral("\""));
                if (!link.isEmpty())
                    album.key = OnHost(TopitHosts::topitHost(), link);
                album.cover = GetBetween(item, QStringLiteral("src=\""), QStringLiteral("\""));
                SkipTo(item, QStringLiteral("albumlist_blk\""));
                album.name = GetBetween(item, QStringLiteral("\">"), QStringLiteral("</"));
                // When no number leads the text before "张", the count keeps the value AlbumInfo
                // started with.
                album.photoCount = LeadingNumber(
                    GetBetween(item, QStringLiteral("<span> ( "), QStringLiteral("张")),
                    album.photoCount);
                // Returning false ends the whole walk, not just this page.
                if (!AddPagedAlbum(ctx, walk, album))
                    return false;
            }
            return true;
        });
}

// A single album's page is fetched once, with no page walk.
void TopitListOneAlbum(ListContext& ctx, const QString& address) {
    QString text = FetchPage(address, kTopitTextFlags);
    // An empty page lists nothing and leaves the owner folder unset.
    if (text.isEmpty())
        return;
    // The owner's link, whichever scheme the page writes it with.
    SkipTo(text, TopitHosts::topitHost() + QStringLiteral("/user/"));
    QString owner = GetBetween(text, QStringLiteral("<span>"), QStringLiteral("</"));
    SanitizeName(owner);
    ctx.listing().ownerFolder = owner;
    SkipTo(text, QStringLiteral("class=\"pageheader"));
    AlbumInfo album;
    album.name = GetBetween(text, QStringLiteral("h2>"), QStringLiteral("</"));
    // The address as given becomes the key. TopitListPhotos later rewrites its "/album/" part into
    // the feed query.
    album.key = address;
    ctx.addAlbum(album);
}

} // namespace

// Any address containing "/user/" is listed as a user's albums; every other address is taken as
// one album.
void TopitListAlbums(ListContext& ctx, const QString& address) {
    if (address.contains(QStringLiteral("/user/")))
        TopitListUserAlbums(ctx, address);
    else
        TopitListOneAlbum(ctx, address);
}

void TopitListPhotos(PictureContext& ctx, int albumIndex) {
    const AlbumInfo album = ctx.album(albumIndex);
    if (album.key.isEmpty())
        return;
    // The album's pictures come from the site's feed of it, whose id is the
    // album's last folder.
    QString feed = OnHost(TopitHosts::topitHost(), album.key);
    // Example: ".../album/123" becomes ".../broad?type=album&id=123", where 7 is the length of
    // "/album/". A key without "/album/" stays as it is, and "&p=N" is still appended to it.
    const qsizetype at = feed.indexOf(QStringLiteral("/album/"));
    if (at >= 0)
        feed.replace(at, 7, QStringLiteral("/broad?type=album&id="));
    CUrlRequest request = GzipPageRequest();
    PageWalk walk;
    WalkNumberedPages(
        request, kTopitTextFlags, kTopitNextPage, walk,
        [&](int page) { return feed + QStringLiteral("&p=%1").arg(page); },
        [&](int, QString& text) {
            // Text before the comments link and from the footer on is dropped, so only the feed's
            // images are split out.
            SkipTo(text, QStringLiteral("/comments\">"));
            CutAt(text, QStringLiteral("id=\"footer"));
            QStringList parts;
            // A split count below 1 ends the walk for this album.
            if (SplitBy(text, QStringLiteral("<img class=\"img"), parts) < 1)
                return false;
            for (qsizetype i = 1; i < parts.size(); ++i) {
                QString item = parts.at(i);
                // The title comes from title= and falls back to alt=. The address comes from
                // original= and falls back to src=. An item with neither address is skipped.
                QString title = GetBetween(item, QStringLiteral("title=\""), QStringLiteral("\""));
                QString url = GetBetween(item, QStringLiteral("original=\""), QStringLiteral("\""));
                if (title.isEmpty())
                    title = GetBetween(item, QStringLiteral("alt=\""), QStringLiteral("\""));
                if (url.isEmpty())
                    url = GetBetween(item, QStringLiteral("src=\""), QStringLiteral("\""));
                if (url.isEmpty())
                    continue;
                // The CRLF-joined original and large pair is handed over as one picture.
                if (!HandOverPicture(ctx, OriginalWithLargeFallback(url), title, albumIndex, walk))
                    return false;
            }
            return true;
        });
}

} // namespace phodex
