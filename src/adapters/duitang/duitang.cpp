// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/duitang/duitangadapters.h"
#include "adapters/duitang/duitanghosts.h"
#include "core/jobcontext.h"
#include "core/pagewalk.h"
#include "net/pacer.h"
#include "text/markers.h"

#include <QStringList>

namespace phodex {

namespace {

constexpr int kDuitangTextFlags = 0x03;
// Pauses between requests: after one album is listed, before each page of a user's album list, and
// after each picture page.
constexpr qint64 kOneAlbumPauseMs = 2000;
constexpr qint64 kAlbumPagePauseMs = 1500;
constexpr qint64 kPicturePagePauseMs = 2500;
// Page size for both services: the album-list path carries it, and DuitangListPhotos sends it as
// limit and advances start by it.
constexpr int kPerPage = 24;
// What the blog-list service is to tell of each picture; its commas stay
// escaped in the query.
const QString kBlogFields = QStringLiteral(
    "&include_fields=top_comments%2Cis_root%2Csource_link%2Cbuyable%2Croot_id%2Cstatus%2Clike_"
    "count%2Csender%2Creply_count");

// Plain http for the album-list requests and all referers; DuitangListPhotos asks the same host
// over https.
QString SiteAddress(const QString& path) {
    return QStringLiteral("http://") + DuitangHosts::duitangHost() + path;
}

void DuitangListOneAlbum(ListContext& ctx) {
    // No request is made here: the page comes from the first text slot and the album's key from
    // the second. The result of addAlbum is not checked.
    QString page = ctx.listing().text(TextSlot::First);
    AlbumInfo album;
    album.name = GetBetween(page, QStringLiteral("album-title\">"), QStringLiteral("</"), kConsume)
                     .trimmed();
    album.photoCount =
        LeadingNumber(GetBetween(page, QStringLiteral("count\">"), QStringLiteral("个"), kConsume));
    album.key = ctx.listing().text(TextSlot::Second);
    ctx.addAlbum(album);
    // The pause is skipped after a stop, so stopping does not wait.
    if (!ctx.stopRequested())
        pacer().sleepMs(kOneAlbumPauseMs);
}

void DuitangListUserAlbums(ListContext& ctx, const QString& user) {
    CUrlRequest request = PageRequest(GzipHeader() + QStringLiteral("\r\nReferer: ") +
                                      SiteAddress(QStringLiteral("/people/?user_id=") + user));
    CUrlResponse response;
    PageWalk walk;
    for (int page = 1; walk.nextPage(); ++page) {
        // The pause comes before every request, the first one included.
        pacer().sleepMs(kAlbumPagePauseMs);
        // The seconds followed by "0000": a value that changes with every call.
        const qint64 seconds = pacer().nowMs() / 1000;
        // The low 32 bits of the seconds come first, then the high 32 bits padded to four digits:
        // for seconds 1700000000 the high part is 0, giving "&_=17000000000000".
        request.url =
            SiteAddress(QStringLiteral("/album/list/%1/%2/?user_id=").arg(page).arg(kPerPage)) +
            QueryValue(user) +
            QStringLiteral("&_=%1%2")
                .arg(qint32(quint32(seconds)))
                .arg(qint32(seconds >> 32), 4, 10, QLatin1Char('0'));
        const QString text = FetchText(response, request, kDuitangTextFlags);
        if (text.isEmpty())
            return;
        QStringList parts;
        // Every album entry follows a "like_count" key; part 0 precedes the first entry and is
        // skipped.
        if (SplitBy(text, QStringLiteral("\"like_count\""), parts) < 1)
            return;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            QString part = parts.at(i);
            AlbumInfo album;
            album.photoCount = LeadingNumber(
                GetBetween(part, QStringLiteral("count\":"), QStringLiteral(","), kConsume));
            album.cover = JsonText(
                GetBetween(part, QStringLiteral("pics\":[\""), QStringLiteral("\""), kConsume));
            album.key = GetBetween(part, QStringLiteral("\"id\":"), QStringLiteral(","), kConsume)
                            .trimmed();
            album.name = JsonText(
                GetBetween(part, QStringLiteral("name\":\""), QStringLiteral("\""), kConsume));
            // Nameless albums are dropped, and a key met on an earlier page is not added again; a
            // false result from addAlbum ends the whole listing.
            if (album.name.isEmpty() || !walk.isNew(album.key))
                continue;
            if (!ctx.addAlbum(album))
                return;
        }
        // Nothing here checks for a next page, so the loop ends only through an empty reply, an
        // empty split or walk.nextPage.
        walk.notePage(text);
    }
}

// A thumbnail's path names its picture without the size part.
QString FullPicture(QString path) {
    // "a.thumb.224_0.jpg" becomes "a.jpg"; paths with neither size part pass through unchanged.
    path.replace(QStringLiteral(".thumb.224_0."), QStringLiteral("."));
    path.replace(QStringLiteral(".thumb.700_0."), QStringLiteral("."));
    return path;
}

} // namespace

void DuitangListAlbums(ListContext& ctx, const QString& user) {
    // A page that an earlier step left in the first text slot means a single album; otherwise user
    // names someone whose albums are listed page by page.
    if (!ctx.listing().text(TextSlot::First).isEmpty())
        DuitangListOneAlbum(ctx);
    else
        DuitangListUserAlbums(ctx, user);
}

void DuitangListPhotos(PictureContext& ctx, int albumIndex) {
    const AlbumInfo album = ctx.album(albumIndex);
    // Without a key there is nothing to ask for.
    if (album.key.isEmpty())
        return;
    CUrlRequest request = PageRequest(GzipHeader() + QStringLiteral("\r\nReferer: ") +
                                      SiteAddress(QStringLiteral("/album/?id=") + album.key));
    // The service wants a value that differs from page to page: the seconds
    // and a counter, started from the clock and counted up per page.
    const quint32 stamp = quint32(pacer().nowMs() / 1000);
    // tick is 0 to 799 at the start and rises by one per page, padded to three digits: stamp
    // 1700000000 with tick 42 gives "_=1700000000042". Past 999 it takes four digits.
    int tick = int(ClockValue() % 800);
    CUrlResponse response;
    PageWalk walk;
    // start runs 0, 24, 48 and so on, as the offset of the page's first item.
    for (int start = 0; walk.nextPage(); start += kPerPage, ++tick) {
        request.url = QStringLiteral("https://") + DuitangHosts::duitangHost() +
                      QStringLiteral("/napi/blog/list/by_album/?album_id=") +
                      QueryValue(album.key) + QStringLiteral("&limit=%1").arg(kPerPage) +
                      kBlogFields +
                      QStringLiteral("&start=%1&_=%2%3")
                          .arg(start)
                          .arg(qint32(stamp))
                          .arg(tick, 3, 10, QLatin1Char('0'));
        QString text = FetchText(response, request, kDuitangTextFlags);
        if (text.isEmpty())
            return;
        const QString whole = text;
        // more is read from the whole reply before the cut below; without "more\":1" this page is
        // the last.
        bool more = text.contains(QStringLiteral("more\":1"));
        // Items are taken only from the text before "has_next\":".
        CutAt(text, QStringLiteral("has_next\":"));
        QStringList parts;
        // A reply that does not split ends the walk once this page is done.
        if (SplitBy(text, QStringLiteral("\"photo\""), parts) < 1)
            more = false;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            QString part = parts.at(i);
            const QString path = FullPicture(JsonText(
                GetBetween(part, QStringLiteral("path\":\""), QStringLiteral("\""), kConsume)));
            if (path.size() <= 7)
                continue;
            const QString title = JsonText(
                GetBetween(part, QStringLiteral("msg\":\""), QStringLiteral("\""), kConsume));
            if (!HandOverPicture(ctx, path, title, albumIndex, walk))
                return;
        }
        // The uncut reply is noted, so a repeat is recognised by the whole page and not just by
        // its items.
        walk.notePage(whole);
        // The pause also comes after the last page, before returning.
        pacer().sleepMs(kPicturePagePauseMs);
        if (!more)
            return;
    }
}

} // namespace phodex
