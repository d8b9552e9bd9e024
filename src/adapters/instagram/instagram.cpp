// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/common/browsercookies.h"
#include "adapters/instagram/instagramadapters.h"
#include "adapters/instagram/instagramhosts.h"
#include "core/jobcontext.h"
#include "core/pagewalk.h"
#include "net/fetch.h"
#include "net/pacer.h"
#include "net/pagetext.h"
#include "text/escapes.h"
#include "text/markers.h"

#include <QStringList>

namespace phodex {

namespace {

constexpr int kInstagramTextFlags = kTextInflate | kTextUtf8;
// The query service limits how fast a profile's pages may be asked for.
constexpr qint64 kInstagramPagePauseMs = 3000;
// Sent as doc_id with every page query. It is the same for every profile; the profile itself
// travels only in the variables.
const QString kQueryDoc = QStringLiteral("17991233890457762");

// Builds one page's query. For profile id "123" and an empty cursor, the variables are
// {"id":"123","after":"","first":12}, which asks for the first 12 items. Each later page passes
// the previous page's end_cursor as after.
QString QueryAddress(const QString& profileId, const QString& after) {
    const QString variables =
        QStringLiteral("{\"id\":\"%1\",\"after\":\"%2\",\"first\":12}").arg(profileId, after);
    // The cursor is base64 text, whose "+" and "/" must reach the service
    // as they are.
    return Https(InstagramHosts::instagramHost(), QStringLiteral("/graphql/query/?doc_id=") +
                                                      kQueryDoc + QStringLiteral("&variables=") +
                                                      QueryValue(variables));
}

// Headers for every page query: compressed answers are accepted, the web application id goes as
// X-IG-App-ID, and the profile address stored as the album key is sent as the Referer.
QString QueryHeaders(const AlbumInfo& album) {
    return QStringLiteral("User-Agent: Mozilla/5.0 (Windows NT 5.1) AppleWebKit/537.36 (KHTML, "
                          "like Gecko) Chrome/30.0.1599.101 Safari/537.36\r\n"
                          "Accept-Encoding: gzip, deflate\r\n"
                          "Accept-Language:zh-CN,zh;q=0.8\r\n"
                          "X-IG-App-ID: %1\r\nReferer: %2")
        .arg(kInstagramWebAppId, album.key);
}

} // namespace

// Reads the profile page once, with the browser window's cookies for that address. The profile id
// found there is what every page query of the picture op needs. A failed fetch adds no album, but
// the album is added even when no id was found.
void InstagramListAlbums(ListContext& ctx, const QString& user) {
    const QString profile = ctx.listing().text(TextSlot::First) + QStringLiteral(".com/") + user;
    const BrowserCookies cookies = BrowserCookiesFor(ctx, profile);
    CUrlRequest request = PageRequest(cookies.appendTo(QString()));
    request.url = profile;
    CUrlResponse response;
    if (!Fetch(response, request, cookies.fetchFlags()))
        return;
    QString text = GetText(response, kInstagramTextFlags);
    const QString profileId =
        GetBetween(text, QStringLiteral("\"profile_id\":\""), QStringLiteral("\""), kConsume);
    ctx.listing().setText(TextSlot::Third, profileId);
    ctx.listing().ownerFolder = QString();
    ctx.listing().setText(TextSlot::Second, user);
    AlbumInfo album;
    album.name = user;
    album.key = profile;
    album.photoCount = -1;
    ctx.addAlbum(album);
}

// Walks the profile through the query service, one page per loop, with the cursor starting empty.
// The loop ends on a failed or empty answer, a page with no items, a refused picture, an empty
// next cursor, or when the walk allows no further page.
void InstagramListPhotos(PictureContext& ctx, int albumIndex) {
    const AlbumInfo album = ctx.album(albumIndex);
    const QString profileId = ctx.listing().text(TextSlot::Third);
    const BrowserCookies cookies = BrowserCookiesFor(ctx, album.key);
    CUrlRequest request = PageRequest(cookies.appendTo(QueryHeaders(album)));
    CUrlResponse response;
    QString after;
    PageWalk walk;
    while (walk.nextPage()) {
        request.url = QueryAddress(profileId, after);
        if (!Fetch(response, request, cookies.fetchFlags()))
            return;
        const QString text = GetText(response, kInstagramTextFlags);
        if (text.isEmpty())
            return;
        // The cursor is searched for on a copy, which leaves text whole for the split below.
        QString page = text;
        after =
            JsonText(GetBetween(page, QStringLiteral("\"end_cursor\":\""), QStringLiteral("\"")));
        QStringList parts;
        // Each item begins at a __typename key. The part before the first key holds no item, which
        // is why the loop starts at index 1.
        if (SplitBy(text, QStringLiteral("\"__typename\":"), parts) == 0)
            return;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            QString item = parts.at(i);
            QString title =
                JsonText(GetBetween(item, QStringLiteral("\"id\":\""), QStringLiteral("\"")));
            QString url =
                GetBetween(item, QStringLiteral("\"video_url\":\""), QStringLiteral("\""));
            // A video's address comes from video_url, and ".mp4" is added after its id in the
            // title. Otherwise the item's display_url picture is taken.
            if (!url.isEmpty())
                title += QStringLiteral(".mp4");
            else
                url = GetBetween(item, QStringLiteral("\"display_url\":\""), QStringLiteral("\""));
            // A carousel shows its first picture as its own as well: each
            // address goes once, however often the pages repeat it.
            if (!HandOverPicture(ctx, JsonText(url), title, albumIndex, walk))
                return;
        }
        // The pause follows every page, including the last one, before an empty cursor ends the
        // walk.
        walk.notePage(text);
        pacer().sleepMs(kInstagramPagePauseMs);
        if (after.isEmpty())
            return;
    }
}

} // namespace phodex
