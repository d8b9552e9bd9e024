// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/common/gallerykit.h"
#include "adapters/common/pathkit.h"
#include "adapters/pconline/pconlineadapters.h"
#include "adapters/pconline/pconlinehosts.h"
#include "core/jobcontext.h"
#include "core/pagewalk.h"
#include "download/sanitizename.h"
#include "net/pagetext.h"
#include "text/markers.h"

#include <QStringList>

namespace phodex {

namespace {

constexpr int kPconlineTextFlags = kTextInflate | kTextUtf8;

// An album's link names its first photo page; the album's own page is the
// list beside it. Only the "photo" folder is renamed: the same letters in a
// user's folder or in the host name are theirs.
QString AlbumListAddress(QString address) {
    // Searches from the end and inserts after the seven characters of "/photo/", so
    // ".../photo/123.html" becomes ".../photo/list_123.html". An address without "/photo/" is
    // returned unchanged.
    const qsizetype at = address.lastIndexOf(QStringLiteral("/photo/"));
    if (at >= 0)
        address.insert(at + 7, QStringLiteral("list_"));
    return address;
}

} // namespace

void PconlineListAlbums(ListContext& ctx, const QString& address) {
    CUrlRequest request = GzipPageRequest();
    PageWalk walk;
    WalkNumberedPages(
        request, kPconlineTextFlags, QStringLiteral(">下一页</a>"), walk,
        [&](int page) {
            QString pageAddress = address;
            // The dispatch left "_dk1stp_" where the page part goes, and each page swaps in its
            // own number; page 3 gives "_p3_".
            ReplaceInFileName(pageAddress, QStringLiteral("_dk1stp_"),
                              QStringLiteral("_p%1_").arg(page));
            return pageAddress;
        },
        [&](int page, QString& text) {
            // The owner is read once, from the first page's title between "】" and "_太平洋". When
            // that is absent, the path segment after "cn/" is used instead.
            if (page == 1) {
                QString owner = GetBetween(text, QStringLiteral("】"), QStringLiteral("_太平洋"));
                if (owner.isEmpty()) {
                    owner = address;
                    SkipTo(owner, QStringLiteral("cn/"));
                    CutAt(owner, QStringLiteral("/"));
                }
                SanitizeName(owner);
                ctx.listing().ownerFolder = owner;
            }
            QStringList parts;
            // A page with no album boxes ends the walk. Starting the loop at 1 skips the text
            // before the first box.
            if (SplitBy(text, QStringLiteral("class=\"picbox"), parts) < 1)
                return false;
            for (qsizetype i = 1; i < parts.size(); ++i) {
                QString item = parts.at(i);
                AlbumInfo album;
                const QString link =
                    GetBetween(item, QStringLiteral("href=\""), QStringLiteral("\""));
                // A box without a link leaves the key empty, and the picture operation then
                // returns at once for that album.
                if (!link.isEmpty())
                    album.key = AlbumListAddress(OnHost(PconlineHosts::pconlinePhotoHost(), link));
                album.name = GetBetween(item, QStringLiteral("title=\""), QStringLiteral("\""));
                album.cover = GetBetween(item, QStringLiteral("src=\""), QStringLiteral("\""));
                if (!AddPagedAlbum(ctx, walk, album))
                    return false;
            }
            return true;
        });
}

void PconlineListPhotos(PictureContext& ctx, int albumIndex) {
    const AlbumInfo album = ctx.album(albumIndex);
    if (album.key.isEmpty())
        return;
    const QString text =
        FetchPage(album.key, kPconlineTextFlags, QByteArrayLiteral("class=\"artOutWrap"));
    QStringList parts;
    SplitBy(text, QStringLiteral("class=\"picture"), parts);
    PageWalk walk;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        QString item = parts.at(i);
        QString url = GetBetween(item, QStringLiteral("src=\""), QStringLiteral("\""));
        // Removing "_mthumb" from the file name turns the list's thumbnail address into the full
        // picture's address.
        ReplaceInFileName(url, QStringLiteral("_mthumb"), QString());
        // Pictures carry no captions here, so each is named after the album plus its place in the
        // list; the first is "Album (1)".
        const QString title = QStringLiteral("%1 (%2)").arg(album.name, QString::number(i));
        if (!HandOverPicture(ctx, url, title, albumIndex, walk))
            return;
    }
}

} // namespace phodex
