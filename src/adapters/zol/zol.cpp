// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/common/gallerykit.h"
#include "adapters/zol/zoladapters.h"
#include "adapters/zol/zolhosts.h"
#include "core/jobcontext.h"
#include "core/pagewalk.h"
#include "core/seams/userprompt.h"
#include "download/sanitizename.h"
#include "net/pagetext.h"
#include "text/markers.h"

#include <QCoreApplication>

#include <QStringList>

namespace phodex {

namespace {

// The next-page link that WalkNumberedPages looks for to go on.
const QString kZolNextPage = QStringLiteral("class=\"nor\">下一页");
// Both the album list and an album's pages mark each entry with this id prefix.
const QString kItem = QStringLiteral("id=\"pic_");
// Shown when a product page has no title, which usually means the address is not a ZOL product
// page.
constexpr char kUnnamedProduct[] =
    QT_TRANSLATE_NOOP("phodex::Sites", "没有找到这个产品的名称，请确认网址是ZOL的产品页面");

// The full-size picture of a thumbnail address. Thumbnails sit either in a
// size folder right after the host ("cn/t_s120x90/...") or carry the size
// in the file name after an underscore ("abc_120x90.jpg").
QString FullSizeAddress(QString url) {
    // A size folder is cut from its slash: "…cn/t_s120x90/g5/a.jpg" loses "/t_s" plus "120x90",
    // ten characters, and becomes "…cn/g5/a.jpg".
    const qsizetype at = url.indexOf(QStringLiteral("cn/t_s"));
    if (at > 0) {
        QString rest = url.sliced(at);
        const QString size = GetBetween(rest, QStringLiteral("cn/t_s"), QStringLiteral("/"));
        // "cn/" stays: the folder starts at its slash.
        if (!size.isEmpty())
            url.remove(at + 2, 4 + size.size());
        return url;
    }
    // Only the file name is looked at: an underscore in the host or in a
    // folder is part of the picture's place, not of its size.
    const qsizetype name = url.lastIndexOf(u'/') + 1;
    // "…/abc_120x90.jpg" becomes "…/abc.jpg". With no underscore both positions are -1, and with
    // no dot after the underscore dot is -1; in either case nothing is removed.
    const qsizetype under = url.indexOf(u'_', name);
    const qsizetype dot = under < 0 ? -1 : url.indexOf(u'.', under);
    if (dot > under)
        url.remove(under, dot - under);
    return url;
}

// A product page's picture sections: the heading of a section names the
// pictures of the pieces after it.
QString SectionTitle(const QString& piece) {
    // For `section-header"><h3>外观<em>` the text up to "<em>" is cut after its last ">", leaving
    // "外观"; with no ">" the whole header text is returned.
    QString text = piece;
    const QString header =
        GetBetween(text, QStringLiteral("section-header"), QStringLiteral("<em>"));
    return header.sliced(header.lastIndexOf(u'>') + 1);
}

} // namespace

// The user is kept in the first text slot; album list pages are read as "<photo
// host>/<user>/album_1.html", "album_2.html" and so on until no next-page link is found.
void ZolListAlbums(ListContext& ctx, const QString& user) {
    if (user.trimmed().isEmpty())
        return;
    ctx.listing().setText(TextSlot::First, user);
    CUrlRequest request = GzipPageRequest();
    PageWalk walk;
    const QString home = Https(ZolHosts::zolPhotoHost()) + QueryValue(user);
    WalkNumberedPages(
        request, kTextInflate, kZolNextPage, walk,
        [&](int page) { return home + QStringLiteral("/album_%1.html").arg(page); },
        [&](int page, QString& text) {
            if (page == 1) {
                QString owner =
                    GetBetween(text, QStringLiteral("<title>"), QStringLiteral("的全部相册"));
                SanitizeName(owner);
                ctx.listing().ownerFolder = owner;
            }
            QStringList parts;
            SplitBy(text, kItem, parts);
            for (qsizetype i = 1; i < parts.size(); ++i) {
                QString item = parts.at(i);
                AlbumInfo album;
                // The key stops before "1.html", so the picture walk can append any page number to
                // it.
                album.key = GetBetween(item, QStringLiteral("href=\""), QStringLiteral("1.html"));
                album.cover = GetBetween(item, QStringLiteral("src=\""), QStringLiteral("\""));
                album.name = GetBetween(item, QStringLiteral("title=\""), QStringLiteral("\""));
                album.photoCount = LeadingNumber(
                    GetBetween(item, QStringLiteral("K_11\">"), QStringLiteral("张")));
                // A false from AddPagedAlbum ends the walk.
                if (!AddPagedAlbum(ctx, walk, album))
                    return false;
            }
            return true;
        });
}

void ZolListPhotos(PictureContext& ctx, int albumIndex) {
    const AlbumInfo album = ctx.album(albumIndex);
    if (album.key.isEmpty())
        return;
    CUrlRequest request = GzipPageRequest();
    PageWalk walk;
    WalkNumberedPages(
        request, kTextInflate, kZolNextPage, walk,
        [&](int page) {
            // Page n of an album is read at "<key>n.html" on the photo host.
            return OnHost(ZolHosts::zolPhotoHost(),
                          album.key + QString::number(page) + QStringLiteral(".html"));
        },
        [&](int, QString& text) {
            QStringList parts;
            // A page without entries ends the walk.
            if (SplitBy(text, kItem, parts) < 1)
                return false;
            for (qsizetype i = 1; i < parts.size(); ++i) {
                QString item = parts.at(i);
                const QString url = FullSizeAddress(
                    GetBetween(item, QStringLiteral("src=\""), QStringLiteral("\"")));
                const QString title =
                    GetBetween(item, QStringLiteral("title=\""), QStringLiteral("\""));
                // A false from HandOverPicture ends the walk.
                if (!HandOverPicture(ctx, url, title, albumIndex, walk))
                    return false;
            }
            return true;
        });
}

// A product page is listed as a single album whose count is not known in advance, hence -1.
void ZolProductList(ListContext& ctx, const QString& address) {
    CUrlRequest request = GzipPageRequest();
    request.url = address;
    CUrlResponse response;
    QString text = FetchText(response, request, kTextInflate);
    if (text.isEmpty())
        return;
    QString name = GetBetween(text, QStringLiteral("page-title\">"), QStringLiteral("<"));
    SanitizeName(name);
    if (name.isEmpty()) {
        // With no product name, no album is listed.
        ctx.env.prompt.information(QCoreApplication::translate("phodex::Sites", kUnnamedProduct));
        return;
    }
    ctx.listing().ownerFolder = QStringLiteral("Zol");
    AlbumInfo album;
    album.name = name;
    album.key = address;
    album.photoCount = -1;
    // The picture operation reads this very page, not a fresh copy.
    if (ctx.addAlbum(album))
        ctx.listing().setText(TextSlot::First, text);
}

// The product page stored by ZolProductList is read from the first text slot, not fetched again.
void ZolProductPhotos(PictureContext& ctx, int albumIndex) {
    QString text = ctx.listing().text(TextSlot::First);
    // Without the content block, the stored text is reported as unreadable.
    if (text.indexOf(QStringLiteral("class=\"content")) <= 0) {
        ReportUnreadablePage(ctx, text, 3);
        return;
    }
    SkipTo(text, QStringLiteral("class=\"content"));
    SkipTo(text, QStringLiteral("class=\"section"));
    // The page is cut to the picture sections, ending before the related-products part.
    CutAt(text, QStringLiteral("Detail/RelativePro"));
    QStringList pieces;
    SplitBy(text, QStringLiteral("<li>"), pieces);
    // Pictures before any section heading are titled "图片" (pictures).
    QString title = QStringLiteral("图片");
    PageWalk walk;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString& piece = pieces.at(i);
        // pieces[0] comes before the first <li> and holds no picture, but its heading is still
        // read below.
        if (i > 0) {
            QString rest = piece;
            QString url = GetBetween(rest, QStringLiteral("src=\""), QStringLiteral("\""));
            // Shorter values are placeholders, not addresses.
            if (url.size() >= 7) {
                // Removing the size folder gives the full-size address.
                url.replace(QStringLiteral("_120x90/"), QStringLiteral("/"));
                if (!HandOverPicture(ctx, url, title, albumIndex, walk))
                    return;
            }
        }
        // The heading is read after the piece's picture is passed on, so it names the pictures of
        // the pieces that follow.
        if (piece.indexOf(QStringLiteral("section-header")) > 0)
            title = SectionTitle(piece);
    }
}

} // namespace phodex
