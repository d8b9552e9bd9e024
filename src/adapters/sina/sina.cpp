// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/common/gallerykit.h"
#include "adapters/sina/sinaadapters.h"
#include "adapters/sina/sinahosts.h"
#include "core/jobcontext.h"
#include "core/pagewalk.h"
#include "download/sanitizename.h"
#include "net/fetch.h"
#include "net/pacer.h"
#include "net/pagetext.h"
#include "text/escapes.h"
#include "text/markers.h"

#include <QStringList>

namespace phodex {

namespace {

// This is the text right after the closing quote of a next-page link; a page that contains it has
// a further page.
const QString kSinaNextPage = QStringLiteral("\">下一页");
constexpr int kSinaTextFlags = kTextInflate | kTextUtf8;
// The photo blog turns fast readers away for a while: every page is
// followed by a pause, and a page that failed is asked for again after a
// longer one, three times at most.
constexpr qint64 kAfterPageMs = 2000;
constexpr qint64 kSinaRetryPageMs = 4000;
// Four attempts in all: the first, plus three after waits of kSinaRetryPageMs each, so up to 12
// seconds of waiting before a page is given up.
constexpr int kPageAttempts = 4;

// The blog's name in the page title, without the site's suffix.
QString BlogOwner(QString& page) {
    // kConsume may change the caller's page, which is why it is taken by reference. A title
    // "Name_新浪博客" gives "Name": it is trimmed before the cut, not after.
    QString owner =
        GetBetween(page, QStringLiteral("<title>"), QStringLiteral("</"), kConsume).trimmed();
    CutAt(owner, QStringLiteral("_新浪"));
    return owner;
}

// The original upload of a picture the page shows in a smaller size.
QString OriginalPicture(QString url, const QStringList& sizes) {
    // Every listed size segment is swapped, so ".../small/x.jpg" becomes ".../orignal/x.jpg".
    for (const QString& size : sizes)
        url.replace(size, QStringLiteral("/orignal/"));
    return url;
}

} // namespace

void SinaPhotoListAlbums(ListContext& ctx, const QString& address) {
    CUrlRequest request = GzipPageRequest();
    request.url = address;
    CUrlResponse response;
    QString text = FetchText(response, request, kSinaTextFlags);
    if (text.isEmpty())
        return;
    ctx.listing().ownerFolder = BlogOwner(text);
    // The uid is read from the first "articlelist_<uid>_" on the page; without it nothing is
    // listed, although the owner folder is already set.
    const QString uid = GetBetween(text, QStringLiteral("articlelist_"), QStringLiteral("_"));
    if (uid.isEmpty())
        return;
    ctx.listing().setText(TextSlot::First, uid);
    // The second request reuses the first one's settings and asks the category service for this
    // uid.
    request.url = Https(SinaHosts::sinaPhotoBlogHost(),
                        QStringLiteral("/services/ctg_list_ctg.php?format=gsonv&uid=")) +
                  QueryValue(uid);
    text = FetchText(response, request, kSinaTextFlags);
    QStringList parts;
    SplitBy(text, QStringLiteral("\"category\":\""), parts);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        QString item = parts.at(i);
        AlbumInfo album;
        // A category's name runs up to `",` and has its Unicode escapes undone; nameless entries
        // are skipped.
        album.name = UnescapeUnicode(TextBefore(item, QStringLiteral("\",")));
        if (album.name.isEmpty())
            continue;
        album.photoCount =
            LeadingNumber(GetBetween(item, QStringLiteral("pic_cnt\":\""), QStringLiteral("\"")));
        // The key is the category address that SinaPhotoListPhotos pages through.
        album.key =
            Unslashed(GetBetween(item, QStringLiteral("ctg_url\":\""), QStringLiteral("\"")));
        album.cover =
            Unslashed(GetBetween(item, QStringLiteral("big_url\":\""), QStringLiteral("\"")));
        if (!ctx.addAlbum(album))
            return;
    }
}

void SinaPhotoListPhotos(PictureContext& ctx, int albumIndex) {
    const AlbumInfo album = ctx.album(albumIndex);
    if (album.key.isEmpty())
        return;
    CUrlRequest request = GzipPageRequest();
    CUrlResponse response;
    PageWalk walk;
    for (int page = 1; walk.nextPage(); ++page) {
        // Pages are numbered from 1: for a key ".../c" page 2 is ".../c/page2", and each page is
        // its own Referer.
        request.url = album.key + QStringLiteral("/page%1").arg(page);
        request.headers = GzipHeader() + QStringLiteral("\r\nReferer: ") + request.url;
        bool fetched = Fetch(response, request, 0);
        for (int attempt = 1; !fetched && attempt < kPageAttempts; ++attempt) {
            pacer().sleepMs(kSinaRetryPageMs);
            fetched = Fetch(response, request, 0);
        }
        if (!fetched)
            return;
        const QString text = GetText(response, kSinaTextFlags);
        if (text.isEmpty())
            return;
        // Whether a next page exists is read before the split, and is checked only after the pause
        // that follows every page, the last one included.
        const bool more = text.contains(kSinaNextPage);
        QStringList parts;
        SplitBy(text, QStringLiteral("class=\"pt_border\""), parts);
        for (qsizetype i = 1; i < parts.size(); ++i) {
            QString item = parts.at(i);
            // The pages write the query separators of the addresses as
            // entities; only those go, not every "amp" of an address.
            const QString url =
                OriginalPicture(GetBetween(item, QStringLiteral("src=\""), QStringLiteral("\"")),
                                {QStringLiteral("/small/")})
                    .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            const QString title =
                GetBetween(item, QStringLiteral("title=\""), QStringLiteral("\""));
            // A refused picture ends the whole album, not only this page.
            if (!HandOverPicture(ctx, url, title, albumIndex, walk))
                return;
        }
        walk.notePage(text);
        pacer().sleepMs(kAfterPageMs);
        if (!more)
            return;
    }
}

// WalkNumberedPages builds "address_N.html" for each page and stops on the pages' next-page text.
void SinaBlogListArticles(ListContext& ctx, const QString& address) {
    if (address.isEmpty())
        return;
    CUrlRequest request = GzipPageRequest();
    PageWalk walk;
    // Older blog layouts mark their articles differently; page 1 tells which.
    QString marker = QStringLiteral("class=\"atc_title\">");
    WalkNumberedPages(
        request, kSinaTextFlags, kSinaNextPage, walk,
        [&](int page) { return address + QStringLiteral("_%1.html").arg(page); },
        [&](int page, QString& text) {
            if (page == 1) {
                ctx.listing().ownerFolder = BlogOwner(text);
                if (!text.contains(marker))
                    marker = QStringLiteral("class=\"SG_j_linedot");
            }
            QStringList parts;
            SplitBy(text, marker, parts);
            for (qsizetype i = 1; i < parts.size(); ++i) {
                QString item = parts.at(i);
                AlbumInfo album;
                // The name comes from the link's title, else from its text; entries without either
                // are skipped.
                album.name = GetBetween(item, QStringLiteral("title=\""), QStringLiteral("\""));
                album.key = GetBetween(item, QStringLiteral("href=\""), QStringLiteral("\""));
                if (album.name.isEmpty())
                    album.name = GetBetween(item, QStringLiteral(">"), QStringLiteral("</"));
                if (album.name.isEmpty())
                    continue;
                // False from AddPagedAlbum makes this lambda return false, which ends the walk.
                if (!AddPagedAlbum(ctx, walk, album))
                    return false;
            }
            return true;
        });
}

void SinaBlogListPhotos(PictureContext& ctx, int albumIndex) {
    const AlbumInfo album = ctx.album(albumIndex);
    if (album.key.isEmpty())
        return;
    CUrlRequest request = GzipPageRequest();
    request.url = album.key;
    // Reading stops at the share block, so only the article's own part of the page is scanned.
    request.endMarker = QByteArrayLiteral("class=\"shareUp\">");
    CUrlResponse response;
    QString text = FetchText(response, request, kSinaTextFlags);
    if (text.isEmpty())
        return;
    QString title =
        GetBetween(text, QStringLiteral("class=\"titName"), QStringLiteral("</"), kConsume);
    // For `class="titName x">T</` the text between is ` x">T`, and skipping past ">" leaves "T".
    SkipTo(title, QStringLiteral(">"));
    SanitizeName(title);
    // A usable title renames the album; otherwise the name from the listing is used as the picture
    // title.
    if (!title.isEmpty())
        ctx.session().albums.setName(albumIndex, title);
    else
        title = album.name;
    SkipTo(text, QStringLiteral("class=\"articalContent"));
    // Each picture is linked with its address after "&url=" and shows it in
    // "real_src"; where the two disagree in number the links are not the
    // pictures' own.
    const QString realSrc = QStringLiteral("real_src =\"");
    const QString linked = QStringLiteral("&url=");
    // When both markers occur equally often, "&url=" is used, else "real_src": 3 and 3 choose
    // "&url=", 5 "&url=" against 3 "real_src" choose "real_src".
    const QString marker = CountOf(text, linked) != CountOf(text, realSrc) ? realSrc : linked;
    QStringList parts;
    // A count of 0 means the marker is absent; parts.at(1) is the first picture after it.
    if (SplitBy(text, marker, parts) == 0)
        return;
    QString url = parts.at(1);
    CutAt(url, QStringLiteral("\""));
    // The address ends at its quote, and any of the three display sizes is swapped for the
    // full-size path.
    url = OriginalPicture(
        url, {QStringLiteral("/middle/"), QStringLiteral("/bmiddle/"), QStringLiteral("/mw690/")});
    if (url.isEmpty())
        return;
    ctx.addPicture(url, title, QStringLiteral("Referer: ") + album.key, albumIndex);
}

} // namespace phodex
