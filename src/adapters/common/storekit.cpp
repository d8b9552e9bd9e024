// SPDX-License-Identifier: MIT
#include "adapters/common/storekit.h"

#include "core/jobcontext.h"
#include "core/pagewalk.h"
#include "core/session.h"
#include "download/sanitizename.h"
#include "settings/record.h"
#include "text/markers.h"

#include <QStringList>

namespace phodex {

namespace {

// Both values live in the listing's value map, so each KeepProductPage overwrites the page kept
// for the product before.
const QString kPageKey = QStringLiteral("store.page");
const QString kPageAddressKey = QStringLiteral("store.pageaddress");
// WithHttpScheme matches this anywhere in an address, and HandOverMainPicture matches it as a
// prefix before ":"; an "https" address contains it too.
const QString kWebScheme = QStringLiteral("http");

} // namespace

QString StoreHeaders() {
    return GzipHeader() + QStringLiteral("\r\nAccept-Language: zh-cn");
}

QString RefererLine(const QString& address) {
    return QStringLiteral("Referer: ") + address;
}

void KeepProductPage(Listing& listing, const QString& productAddress, const QString& text) {
    listing.values.insert(kPageAddressKey, productAddress);
    listing.values.insert(kPageKey, text);
}

void ForgetProductPage(Listing& listing) {
    // Empty strings make KeptProductPage return "" for any address afterwards, since an empty
    // productAddress is refused and no other one matches.
    KeepProductPage(listing, QString(), QString());
}

QString KeptProductPage(const Listing& listing, const QString& productAddress) {
    // The empty-address check keeps a forgotten page, whose stored address is "", from ever
    // matching.
    if (productAddress.isEmpty() || listing.values.value(kPageAddressKey) != productAddress)
        return QString();
    return listing.values.value(kPageKey);
}

QString ReadStorePage(const QString& address, const QString& headers, int textFlags) {
    CUrlRequest request = PageRequest(headers);
    request.url = address;
    CUrlResponse response;
    return FetchText(response, request, textFlags);
}

void AddProduct(ListContext& ctx, const QString& address, const QString& name, QString shop,
                const QString& page) {
    // shop is taken by value because SanitizeName edits it in place. The owner folder is set
    // before addAlbum, and the page is kept only when addAlbum returns true.
    SanitizeName(shop);
    ctx.listing().ownerFolder = shop;
    AlbumInfo album;
    album.name = name;
    album.key = address;
    if (ctx.addAlbum(album))
        KeepProductPage(ctx.listing(), address, page);
}

bool DescriptionPicturesOnly(const JobContext& ctx) {
    return ctx.profile().HasOption(kOptionDescriptionPicturesOnly);
}

QString WithHttpScheme(const QString& address) {
    if (address.contains(kWebScheme))
        return address;
    return kWebScheme + QLatin1Char(':') + address;
}

QString MainPictureTitle(const QString& prefix, int number) {
    // The number is padded to three digits: prefix "A" with 7 gives "A主图_007"; 1000 and above take
    // more digits.
    return prefix + QString::asprintf("主图_%03d", number);
}

bool HandOverMainPicture(PictureContext& ctx, const QString& url, const QString& title,
                         int albumIndex, PageWalk& walk, const QString& headers) {
    // What follows the scheme's ":" and slashes has to name a host at least.
    QString rest = url;
    const qsizetype colon = rest.indexOf(QLatin1Char(':'));
    if (colon >= 0 && rest.first(colon).startsWith(kWebScheme))
        rest.remove(0, colon + 1);
    while (rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    if (rest.trimmed().isEmpty())
        return ctx.keepListing();
    return HandOverPicture(ctx, url, title, albumIndex, walk, headers);
}

void WalkMainPictures(PictureContext& ctx, const QString& text, const MainPictureWalk& walk,
                      int albumIndex) {
    QStringList parts;
    SplitBy(text, walk.separator, parts);
    // A fresh walk for each call, so repeated addresses are caught only among this product's own
    // main pictures.
    PageWalk seen;
    // Part 0 is what precedes the first separator; i doubles as the picture number, so a part
    // without an address leaves a gap in the numbering.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString address = walk.addressOf(parts.at(i));
        if (address.isEmpty())
            continue;
        if (!HandOverMainPicture(ctx, WithHttpScheme(address),
                                 MainPictureTitle(walk.titlePrefix, int(i)), albumIndex, seen,
                                 walk.headers))
            return;
    }
}

} // namespace phodex
