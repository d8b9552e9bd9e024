// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/common/gallerykit.h"
#include "adapters/common/pathkit.h"
#include "adapters/moko/mokoadapters.h"
#include "adapters/moko/mokohosts.h"
#include "core/jobcontext.h"
#include "core/pagewalk.h"
#include "download/sanitizename.h"
#include "net/pagetext.h"
#include "text/markers.h"

#include <QStringList>

namespace phodex {

namespace {

// Every page here is read inflated and decoded as UTF-8.
constexpr int kMokoTextFlags = kTextInflate | kTextUtf8;
const QString kSideBox = QStringLiteral("<div class=\"sBox");
// The pager's "next" link; pages write its arrow as an entity or as it is.
const QString kNextLink = QStringLiteral("class=\"b bC\">");
// A page leads on to more pages only when one of these two spellings of the next arrow appears in
// it.
const QString kNextPages[] = {QStringLiteral("class=\"b bC\">&gt;</a>"),
                              QStringLiteral("class=\"b bC\">></a>")};

QString OwnerName(QString text) {
    // The name between title=" and "'s": title="Ann's page" gives "Ann".
    QString owner = GetBetween(text, QStringLiteral("title=\""), QStringLiteral("'s"));
    SanitizeName(owner);
    return owner;
}

// A list page's address without its page file: "<base>/<n>.html" are its pages.
QString PageBase(const QString& address) {
    // Cut at the last slash: ".../post/abc/category/12/1.html" gives ".../post/abc/category/12".
    // An address with no slash gives an empty base, since qMax turns -1 into 0.
    return address.first(qMax<qsizetype>(address.lastIndexOf(u'/'), 0));
}

// The post lists of an owner's page: one for each category the owner keeps.
QStringList ListBases(ListContext& ctx, const QString& address) {
    // A single list is read without fetching the owner's page, so no owner folder is set here; the
    // first page's title supplies it later.
    if (address.contains(QStringLiteral("/category/")) || address.contains(QStringLiteral("/new/")))
        return {PageBase(address)};
    QString text = FetchPage(address, kMokoTextFlags, kSideBox.toUtf8());
    SkipTo(text, QStringLiteral("imgUserLogo"));
    ctx.listing().ownerFolder = OwnerName(text);
    // The category links lie between the main column's start and the side box.
    SkipTo(text, QStringLiteral("class=\"mwC\""));
    CutAt(text, kSideBox);
    QStringList parts;
    SplitBy(text, QStringLiteral("href=\""), parts);
    QStringList bases;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        QString link = parts.at(i);
        CutAt(link, QStringLiteral("\""));
        // Relative links are put on the Moko host first, so links to the same list compare equal
        // as bases.
        const QString base = PageBase(OnHost(MokoHosts::mokoHost(), link));
        // A category linked twice is still read once.
        if (!link.isEmpty() && !bases.contains(base))
            bases << base;
    }
    return bases;
}

AlbumInfo PostOf(QString item, bool showLayout) {
    AlbumInfo album;
    // Two layouts write the count in different places: in the show layout between 'mC">' and "</",
    // otherwise in the brackets after "/>".
    const QString count = showLayout
                              ? GetBetween(item, QStringLiteral("mC\">"), QStringLiteral("</"))
                              : GetBetween(item, QStringLiteral("/>("), QStringLiteral(")"));
    album.photoCount = LeadingNumber(count, album.photoCount);
    album.name = GetBetween(item, QStringLiteral("title=\""), QStringLiteral("\""));
    album.key = GetBetween(item, QStringLiteral("href=\""), QStringLiteral("\""));
    album.cover = GetBetween(item, QStringLiteral("src2=\""), QStringLiteral("\""));
    return album;
}

} // namespace

void MokoListAlbums(ListContext& ctx, const QString& address) {
    const QStringList bases = ListBases(ctx, address);
    for (qsizetype b = 0; b < bases.size(); ++b) {
        const QString& base = bases.at(b);
        CUrlRequest request = GzipPageRequest();
        PageWalk walk;
        bool stopped = false;
        WalkNumberedPages(
            request, kMokoTextFlags, kNextLink, walk,
            [&](int page) { return base + QStringLiteral("/%1.html").arg(page); },
            [&](int page, QString& text) {
                // Only the first page of the first list, and only when ListBases has set no owner
                // folder.
                if (b == 0 && page == 1 && ctx.listing().ownerFolder.isEmpty()) {
                    QString owner =
                        GetBetween(text, QStringLiteral("<title>"), QStringLiteral("'s"));
                    SanitizeName(owner);
                    ctx.listing().ownerFolder = owner;
                }
                const bool more = text.contains(kNextPages[0]) || text.contains(kNextPages[1]);
                const bool showLayout = text.indexOf(QStringLiteral("class=\"show")) > 0;
                QStringList parts;
                SplitBy(text,
                        showLayout ? QStringLiteral("class=\"show")
                                   : QStringLiteral("class=\"twShow"),
                        parts);
                for (qsizetype i = 1; i < parts.size(); ++i) {
                    // A refused album ends this walk by returning false, and sets the flag that
                    // keeps later lists from being read.
                    if (!AddPagedAlbum(ctx, walk, PostOf(parts.at(i), showLayout))) {
                        stopped = true;
                        return false;
                    }
                }
                // Returning whether a next link was seen decides whether the walk fetches another
                // page.
                return more;
            });
        if (stopped)
            return;
    }
}

void MokoListPhotos(PictureContext& ctx, int albumIndex) {
    const AlbumInfo album = ctx.album(albumIndex);
    if (album.key.isEmpty())
        return;
    // The post's link may be relative, so it is put on the Moko host.
    const QString text = FetchPage(OnHost(MokoHosts::mokoHost(), album.key), kTextInflate);
    QStringList parts;
    SplitBy(text, QStringLiteral("class=\"picBox\">"), parts);
    PageWalk walk;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        QString item = parts.at(i);
        const QString url = GetBetween(item, QStringLiteral("src2=\""), QStringLiteral("\""));
        // Every picture carries the post's name as its title; a refusal ends the album.
        if (!HandOverPicture(ctx, url, album.name, albumIndex, walk))
            return;
    }
}

} // namespace phodex
