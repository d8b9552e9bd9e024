// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/common/gallerykit.h"
#include "adapters/home51/home51adapters.h"
#include "adapters/home51/home51hosts.h"
#include "core/jobcontext.h"
#include "core/pagewalk.h"
#include "core/seams/userprompt.h"
#include "core/webaddress.h"
#include "net/pagetext.h"
#include "text/codepage.h"
#include "text/escapes.h"
#include "text/markers.h"

#include <QStringList>

namespace phodex {

namespace {

// The site's notice when it is busy; its pages are asked for again while
// they carry it.
const QString kBusy = QStringLiteral("请稍候再试");

// Every Home51 page request uses these settings: a gzip page request asked again while the reply
// carries the busy notice in GBK form, at most 3 attempts 10 seconds apart, and a 15 second
// connect timeout.
CUrlRequest Home51Request() {
    CUrlRequest request = GzipPageRequest();
    request.retryMarker = ToGbk(kBusy);
    request.attempts = 3;
    request.pauseSeconds = 10;
    request.connectTimeoutMs = 15000;
    return request;
}

} // namespace

// A blank user name lists nothing. The name goes into the first text slot because Home51ListPhotos
// builds its data-view address from it.
void Home51ListAlbums(ListContext& ctx, const QString& user) {
    if (user.trimmed().isEmpty())
        return;
    ctx.listing().setText(TextSlot::First, user);
    CUrlRequest request = Home51Request();
    request.url = Https(Home51Hosts::home51Host()) + QueryValue(user) + QStringLiteral("/photo");
    CUrlResponse response;
    QString text = FetchText(response, request, kTextInflate | kTextUtf8);
    SkipTo(text, QStringLiteral("class=\"p_main"));
    QStringList parts;
    // Parts are split on each album cell's class; part 0 is the text before the first cell, so the
    // loop starts at 1.
    SplitBy(text, QStringLiteral("class=\"pic"), parts);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        QString item = parts.at(i);
        AlbumInfo album;
        album.cover = GetBetween(item, QStringLiteral("src=\""), QStringLiteral("\""));
        album.key = GetBetween(item, QStringLiteral("href=\""), QStringLiteral("\""));
        album.name = GetBetween(item, QStringLiteral(">"), QStringLiteral("</"));
        // A cell with no name text is skipped, since it is not an album.
        if (album.name.isEmpty())
            continue;
        // The count comes from the "(共N张)" caption, e.g. "(共24张)" gives 24.
        album.photoCount =
            LeadingNumber(GetBetween(item, QStringLiteral("(共"), QStringLiteral("张")));
        // The context may refuse an album, and then listing stops there.
        if (!ctx.addAlbum(album))
            return;
    }
}

void Home51ListPhotos(PictureContext& ctx, int albumIndex) {
    const AlbumInfo album = ctx.album(albumIndex);
    if (album.key.isEmpty())
        return;
    // The album's own page: whatever way the key was written, one slash
    // after the host.
    const QString albumPage = OnHost(Home51Hosts::home51Host(), album.key);
    CUrlRequest request = Home51Request();
    request.url = albumPage;
    CUrlResponse response;
    QString text = FetchText(response, request, kTextInflate | kTextUtf8);
    // An album page without a photo list hands over nothing.
    if (SkipTo(text, QStringLiteral("class=\"photo_item_list")) < 0)
        return;
    // One picture of the album names the data view that lists them all.
    const QString photoId = GetBetween(text, QStringLiteral("/item/"), QStringLiteral(".htm"));
    // The data view lives under the user's path, read from the first slot, so this works only
    // after Home51ListAlbums has run for the same user.
    request.url = Https(Home51Hosts::home51Host()) +
                  QueryValue(ctx.listing().text(TextSlot::First)) +
                  QStringLiteral("/photo/getdataview/?id=") + QueryValue(photoId);
    const QString view = FetchText(response, request, kTextInflate | kTextUtf8);
    text = view;
    QStringList parts;
    if (SkipTo(text, QStringLiteral("rows\":")) < 0 ||
        SplitBy(text, QStringLiteral("\"photo_id\""), parts) == 0) {
        // The busy notice is shown only when it appears after position 0 of the data view; the
        // whole reply is displayed to the user.
        if (view.indexOf(kBusy) > 0)
            ctx.env.prompt.information(view);
        return;
    }
    // Each picture is requested with the album page as its referer.
    const QString referer = QStringLiteral("Referer: ") + albumPage;
    PageWalk walk;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        QString item = parts.at(i);
        QString title = UnescapeUnicode(
            GetBetween(item, QStringLiteral("photo_name\":\""), QStringLiteral("\"")));
        const QString url = WithWebScheme(
            Unslashed(GetBetween(item, QStringLiteral("big_photo\":\""), QStringLiteral("\""))),
            BareAddress::Relative);
        // A picture without a name of its own takes the album's name.
        if (title.isEmpty())
            title = album.name;
        // Listing stops as soon as a picture is refused.
        if (!HandOverPicture(ctx, url, title, albumIndex, walk, referer))
            return;
    }
}

} // namespace phodex
