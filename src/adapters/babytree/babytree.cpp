// SPDX-License-Identifier: MIT
#include "adapters/babytree/babytreeadapters.h"
#include "adapters/babytree/babytreehosts.h"
#include "adapters/common/adapterkit.h"
#include "adapters/common/gallerykit.h"
#include "adapters/common/pathkit.h"
#include "core/jobcontext.h"
#include "core/pagewalk.h"
#include "download/sanitizename.h"
#include "net/pagetext.h"
#include "text/escapes.h"
#include "text/markers.h"

#include <QStringList>

namespace phodex {

namespace {

// Every fetch in this file inflates compressed replies and reads the text as UTF-8.
constexpr int kBabytreeTextFlags = kTextInflate | kTextUtf8;
// This value is handed to the album-list requests as their end marker.
const QByteArray kPageEnd = QByteArrayLiteral("vertical-align:middle");
// The older pages' pager arrow, as the page text has it once its entities
// are decoded ("&gt;" is never left in the text).
const QString kOlderNextPage = QStringLiteral(">></a></li>");
// The older layout's pages are split into one piece per thumbnail by this marker.
const QString kThumb = QStringLiteral("class=\"thumb\">");

// The owner name is the title text between "<title>" and "的相册". If the title yields nothing, the
// user name is used instead. Either way it is sanitised into the listing's owner folder. Callers
// run this only on the first page.
void SetOwnerFromTitle(ListContext& ctx, QString& text, const QString& user) {
    QString owner = GetBetween(text, QStringLiteral("<title>"), QStringLiteral("的相册"));
    if (owner.isEmpty())
        owner = user;
    SanitizeName(owner);
    ctx.listing().ownerFolder = owner;
}

// The value a photo page names in place of the list's picture, or "".
QString BigPicture(const QString& page, const QByteArray& endMarker, const QString& start) {
    // A picture with no photo page costs no request and keeps its list address.
    if (page.isEmpty())
        return QString();
    // One extra fetch is made for each picture. The value runs from start to the next double
    // quote, and its "\/" escapes are turned back into "/".
    QString text = FetchPage(page, kBabytreeTextFlags, endMarker);
    return Unslashed(GetBetween(text, start, QStringLiteral("\"")));
}

} // namespace

// Returns at once for an empty or all-blank user. Otherwise it walks the home pages
// "…/photo/list?pg=N", each time looking for the "下一页" pager link as the next-page marker.
void BabytreeListAlbums(ListContext& ctx, const QString& user) {
    if (user.trimmed().isEmpty())
        return;
    // The user goes into the first text slot before any page is fetched.
    ctx.listing().setText(TextSlot::First, user);
    CUrlRequest request = GzipPageRequest(kPageEnd);
    PageWalk walk;
    // The user is percent-encoded, so "a b" becomes "a%20b".
    const QString home = Https(BabytreeHosts::babytreeHomeHost()) + QueryValue(user);
    WalkNumberedPages(
        request, kBabytreeTextFlags, QStringLiteral("\">下一页</a>"), walk,
        [&](int page) { return home + QStringLiteral("/photo/list?pg=%1").arg(page); },
        [&](int page, QString& text) {
            if (page == 1)
                SetOwnerFromTitle(ctx, text, user);
            // Only the album_list script data is kept: the text is cut at the next "</script>", so
            // markers elsewhere on the page cannot match.
            SkipTo(text, QStringLiteral("album_list"));
            CutAt(text, QStringLiteral("</script>"));
            QStringList parts;
            // A page with no "\"id\":" pieces makes the callback return false.
            if (SplitBy(text, QStringLiteral("\"id\":"), parts) < 1)
                return false;
            // Piece 0 is the text before the first marker, so it holds no album.
            for (qsizetype i = 1; i < parts.size(); ++i) {
                QString item = parts.at(i);
                AlbumInfo album;
                album.name = UnescapeUnicode(
                    GetBetween(item, QStringLiteral("title\":\""), QStringLiteral("\"")));
                album.key = Unslashed(
                    GetBetween(item, QStringLiteral("album_url\":\""), QStringLiteral("\"")));
                // If the count has no leading digits, the AlbumInfo default stays. For example,
                // "12" gives 12 and "" keeps the default.
                album.photoCount = LeadingNumber(
                    GetBetween(item, QStringLiteral("sum\":\""), QStringLiteral("\"")),
                    album.photoCount);
                album.cover = Unslashed(
                    GetBetween(item, QStringLiteral("cover_url\":\""), QStringLiteral("\"")));
                // When the album cannot be added, false ends the walk.
                if (!AddPagedAlbum(ctx, walk, album))
                    return false;
            }
            return true;
        });
}

// Reads the older user pages ("showuser.php?uid=u<user>…&pg=N"). Unlike the first form, it stores
// no text slot and does not narrow the page.
void BabytreeListAlbumsFallback(ListContext& ctx, const QString& user) {
    if (user.trimmed().isEmpty())
        return;
    CUrlRequest request = GzipPageRequest(kPageEnd);
    PageWalk walk;
    const QString list = Https(BabytreeHosts::babytreeHost()) +
                         QStringLiteral("user/showuser.php?uid=u%1&tab=photo&view=album_list&"
                                        "order=&pg=")
                             .arg(QueryValue(user));
    WalkNumberedPages(
        request, kBabytreeTextFlags, kOlderNextPage, walk,
        [&](int page) { return list + QString::number(page); },
        [&](int page, QString& text) {
            if (page == 1)
                SetOwnerFromTitle(ctx, text, user);
            QStringList parts;
            // The split count is not checked here, so a page without thumbnails adds nothing and
            // still returns true.
            SplitBy(text, kThumb, parts);
            for (qsizetype i = 1; i < parts.size(); ++i) {
                QString item = parts.at(i);
                AlbumInfo album;
                album.key = GetBetween(item, QStringLiteral("href=\""), QStringLiteral("\""));
                album.cover = GetBetween(item, QStringLiteral("src=\""), QStringLiteral("\""));
                album.name =
                    GetBetween(item, QStringLiteral("<strong>"), QStringLiteral("</strong>"));
                // The count is taken from the parentheses, as in "(8)" giving 8.
                album.photoCount = LeadingNumber(
                    GetBetween(item, QStringLiteral("("), QStringLiteral(")")), album.photoCount);
                if (!AddPagedAlbum(ctx, walk, album))
                    return false;
            }
            return true;
        });
}

// An album without a key lists nothing.
void BabytreeListPhotos(PictureContext& ctx, int albumIndex) {
    const AlbumInfo album = ctx.album(albumIndex);
    if (album.key.isEmpty())
        return;
    // The album's pictures come as JSON from the album's "ajax" twin.
    QString feed = OnHost(BabytreeHosts::babytreeHomeHost(), album.key);
    // Only the first "/album/" is swapped, and 7 is that marker's length. For example,
    // "…/album/55" becomes "…/albumAjax/55". A key without "/album/" is used unchanged.
    const qsizetype at = feed.indexOf(QStringLiteral("/album/"));
    if (at >= 0)
        feed.replace(at, 7, QStringLiteral("/albumAjax/"));
    const QByteArray pageEnd = QByteArrayLiteral("mytree-tooltips");
    CUrlRequest request = GzipPageRequest(pageEnd);
    PageWalk walk;
    // The feed has no pager: it goes on until a page brings no picture.
    WalkNumberedPages(
        request, kBabytreeTextFlags, QString(), walk,
        [&](int page) { return feed + QStringLiteral("?format=json&pg=%1").arg(page); },
        [&](int, QString& text) {
            QStringList parts;
            if (SplitBy(text, QStringLiteral("\"href\""), parts) < 1)
                return false;
            for (qsizetype i = 1; i < parts.size(); ++i) {
                QString item = parts.at(i);
                // The photo page link is relative and is resolved on the home host. An empty link
                // stays empty, so BigPicture skips the fetch.
                QString page =
                    Unslashed(GetBetween(item, QStringLiteral(":\""), QStringLiteral("\"")));
                if (!page.isEmpty())
                    page = OnHost(BabytreeHosts::babytreeHomeHost(), page);
                QString url =
                    Unslashed(GetBetween(item, QStringLiteral("img\":\""), QStringLiteral("\"")));
                const QString title = UnescapeUnicode(
                    GetBetween(item, QStringLiteral("title\":\""), QStringLiteral("\"")));
                // When the photo page names a big picture URL, it replaces the thumbnail URL from
                // the feed.
                const QString big = BigPicture(page, pageEnd, QStringLiteral("big\":{\"url\":\""));
                if (!big.isEmpty())
                    url = big;
                // Empty and repeated URLs are skipped and still return true. Only a refusal from
                // the context ends the walk.
                if (!HandOverPicture(ctx, url, title, albumIndex, walk))
                    return false;
            }
            return true;
        });
}

void BabytreeListPhotosFallback(PictureContext& ctx, int albumIndex) {
    const AlbumInfo album = ctx.album(albumIndex);
    if (album.key.isEmpty())
        return;
    // The end marker here is the list pages' marker with a trailing semicolon.
    const QByteArray pageEnd = QByteArrayLiteral("vertical-align:middle;");
    CUrlRequest request = GzipPageRequest(pageEnd);
    PageWalk walk;
    const QString albumPage = OnHost(BabytreeHosts::babytreeHost(), album.key);
    WalkNumberedPages(
        request, kBabytreeTextFlags, kOlderNextPage, walk,
        [&](int page) { return albumPage + QStringLiteral("&pg=%1").arg(page); },
        [&](int, QString& text) {
            QStringList parts;
            if (SplitBy(text, kThumb, parts) < 1)
                return false;
            for (qsizetype i = 1; i < parts.size(); ++i) {
                QString item = parts.at(i);
                QString page = GetBetween(item, QStringLiteral("href=\""), QStringLiteral("\""));
                QString url = GetBetween(item, QStringLiteral("src=\""), QStringLiteral("\""));
                const QString title =
                    GetBetween(item, QStringLiteral("alt=\""), QStringLiteral("\""));
                if (!page.isEmpty()) {
                    page = OnHost(BabytreeHosts::babytreeHost(), page);
                    // The "#detail" fragment becomes "&show=big" so that the photo page shows the
                    // large picture. BigPicture then takes the first src value on that page.
                    page.replace(QStringLiteral("#detail"), QStringLiteral("&show=big"));
                }
                const QString big = BigPicture(page, pageEnd, QStringLiteral("src=\""));
                if (!big.isEmpty())
                    url = big;
                if (!HandOverPicture(ctx, url, title, albumIndex, walk))
                    return false;
            }
            return true;
        });
}

} // namespace phodex
