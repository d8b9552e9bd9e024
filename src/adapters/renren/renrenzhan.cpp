// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/renren/renrenadapters.h"
#include "adapters/renren/renrenhosts.h"
#include "adapters/renren/renrenkit.h"
#include "core/jobcontext.h"
#include "core/pagewalk.h"
#include "net/fetch.h"
#include "text/escapes.h"
#include "text/markers.h"

#include <QStringList>

namespace phodex {

namespace {

// Every address this adapter requests is built here on the zhan host, so path must carry its own
// leading slash and query.
QString ZhanAddress(const QString& path) {
    return Https(RenrenHosts::zhanHost(), path);
}

// The months the archive page offers, newest first.
QStringList ArchiveMonths(const QString& siteId) {
    // Without the "time_control" marker the list stays empty, and RenrenZhanListAlbums then lists
    // no month at all.
    QString page =
        FetchPage(ZhanAddress(QStringLiteral("/archive?site_id=%1").arg(siteId)), kRenrenTextFlags);
    QStringList months;
    if (SkipTo(page, QStringLiteral("class=\"time_control")) < 0)
        return months;
    // Cutting at the end of the section keeps marks elsewhere on the page out of the month list.
    CutAt(page, QStringLiteral("</section>"));
    QStringList parts;
    SplitBy(page, QStringLiteral("mark=\""), parts);
    // parts[0] is the text before the first mark, so months start at index 1: for `mark="A" …
    // mark="B"` parts has three entries and the list gets A and B.
    for (qsizetype i = 1; i < parts.size(); ++i)
        months << TextBefore(parts.at(i), QStringLiteral("\""));
    return months;
}

// One month's posts (or the tag's, for an empty month), page by page; false
// when a stop was requested.
bool ListMonth(ListContext& ctx, const QString& siteName, const QString& siteId,
               const QString& tagPart, const QString& month, PageWalk& seen) {
    PageWalk walk;
    for (int j = 0; walk.nextPage(); ++j) {
        // The page number j is passed in a separate arg() because it is an int, while the other
        // values are strings; the month is query-encoded.
        const QString path =
            month.isEmpty() ? QStringLiteral("/archive/archiveByTag?site_id=%1%2&page=%3")
                                  .arg(siteId, tagPart)
                                  .arg(j)
                            : QStringLiteral("/archive/archiveByTime?site_id=%1%2&month=%3&page=%4")
                                  .arg(siteId, tagPart, QueryValue(month))
                                  .arg(j);
        const QString text = FetchPage(ZhanAddress(path), kRenrenTextFlags);
        QStringList parts;
        // The page text escapes its quotes, hence the backslashed markers. An empty page or one
        // without posts ends only this month: true lets the caller go on to the next one.
        if (text.isEmpty() || SplitBy(text, QStringLiteral("<div id=\\\""), parts) < 1)
            return true;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            QString item = parts.at(i);
            // The post id is the text up to the escaped quote with every "feed" removed, so
            // "feed123" becomes "123".
            QString post = TextBefore(item, QStringLiteral("\\\""));
            post.remove(QStringLiteral("feed"));
            // walk rejects posts already met on this month's pages, while seen spans every month;
            // seen is asked only when walk has already accepted the post.
            if (post.isEmpty() || !walk.isNew(post) || !seen.isNew(post))
                continue;
            AlbumInfo album;
            // RenrenZhanListPhotos reads this ajax address of the post under the site name.
            album.key = ZhanAddress(
                QStringLiteral("/%1?gid=%2&ajax=true").arg(QueryValue(siteName), QueryValue(post)));
            album.name = UnescapeUnicode(
                GetBetween(item, QStringLiteral("class=\\\"title\\\">"), QStringLiteral("<\\/")));
            // A refused album means a stop was requested, and false makes the caller drop the
            // remaining months.
            if (!ctx.addAlbum(album))
                return false;
        }
        walk.notePage(text);
    }
    return true;
}

} // namespace

// siteName is the address text after "com/" up to "?", so ".../abc?tagId=5" gives "abc".
void RenrenZhanListAlbums(ListContext& ctx, const QString& address) {
    QString siteName = address;
    SkipTo(siteName, QStringLiteral("com/"));
    CutAt(siteName, QStringLiteral("?"));
    siteName = siteName.trimmed();
    QString page = FetchPage(address, kRenrenTextFlags);
    const QString siteId = GetBetween(page, QStringLiteral("site_id="), QStringLiteral("\""));
    ctx.listing().setText(TextSlot::First, siteId);
    QString tag = address;
    // Without "tagId=" the tag is cleared; otherwise only its value up to the next "&" stays, so
    // "tagId=5&x=1" gives "5".
    if (SkipTo(tag, QStringLiteral("tagId=")) < 0)
        tag.clear();
    CutAt(tag, QStringLiteral("&"));
    ctx.listing().setText(TextSlot::Second, tag);
    ctx.listing().ownerFolder = GetBetween(page, QStringLiteral("name:'"), QStringLiteral("'"));
    QString tagPart;
    // With a tag, the selected item's text names the subfolder and every archive query gets
    // "&tag_id=".
    if (!tag.isEmpty()) {
        QString item = GetBetween(page, QStringLiteral("class=\"s\""), QStringLiteral("</li>"));
        ctx.listing().subFolder = GetBetween(item, QStringLiteral(">"), QStringLiteral("<"));
        tagPart = QStringLiteral("&tag_id=") + QueryValue(tag);
    }
    // Both text slots and the owner folder are already set when a page without a site id ends the
    // listing here.
    if (siteId.isEmpty())
        return;
    // nextPage is called on seen once before any month uses it.
    PageWalk seen;
    seen.nextPage();
    for (const QString& month : ArchiveMonths(QueryValue(siteId))) {
        // The site id goes query-encoded to both the archive page and each month, and a false from
        // ListMonth ends the whole listing.
        if (!ListMonth(ctx, siteName, QueryValue(siteId), tagPart, month, seen))
            return;
    }
}

void RenrenZhanListPhotos(PictureContext& ctx, int albumIndex) {
    const AlbumInfo album = ctx.album(albumIndex);
    if (album.key.isEmpty())
        return;
    CUrlRequest request = GzipPageRequest(QByteArrayLiteral("class=\"ccagreement\">"));
    request.startMarker = QByteArrayLiteral("id=\"main-wrap\"");
    request.url = album.key;
    CUrlResponse response;
    const QString page = FetchText(response, request, kRenrenTextFlags);
    // The page must hold the photo class past its first character; otherwise no picture is taken.
    if (page.indexOf(QStringLiteral("class=\"photo\">")) < 1)
        return;
    QStringList parts;
    // Only the first <img> after the split is used, so each post gives one picture. Its data-src
    // is preferred, and plain src is read only when data-src is empty.
    SplitBy(page, QStringLiteral("<img"), parts);
    if (parts.size() < 2)
        return;
    QString item = parts.at(1);
    QString url = GetBetween(item, QStringLiteral("data-src=\""), QStringLiteral("\""));
    if (url.isEmpty())
        url = GetBetween(item, QStringLiteral("src=\""), QStringLiteral("\""));
    // The walk is new on each call, and the picture is asked for with the post's own address as
    // Referer.
    PageWalk walk;
    HandOverPicture(ctx, url, album.name, albumIndex, walk,
                    QStringLiteral("Referer: %1").arg(album.key));
}

} // namespace phodex
