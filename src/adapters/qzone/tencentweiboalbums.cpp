// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/qzone/qqcommon.h"
#include "adapters/qzone/qzoneadapters.h"
#include "adapters/qzone/qzonehosts.h"
#include "adapters/qzone/tencentweibo.h"
#include "core/jobcontext.h"
#include "core/pagewalk.h"
#include "net/pagetext.h"
#include "text/escapes.h"
#include "text/markers.h"

#include <QStringList>

namespace phodex {

namespace {

// The account's number, from its photo page.
QString FindOwner(CUrlRequest& request, const QString& account) {
    // Asks for the preview form of the account's photo page. The account is escaped into the path
    // by QueryValue.
    request.url = Https(QzoneHosts::tencentWeiboHost(), QStringLiteral("/app/qzphoto/")) +
                  QueryValue(account) + QStringLiteral("?preview");
    CUrlResponse response;
    // The text is inflated and read as UTF-8. An empty answer leaves no uin to find, so the owner
    // comes back as "".
    QString text = FetchText(response, request, kTextInflate | kTextUtf8);
    // The search starts at the guest section, so the first uin after it is taken, not any earlier
    // uin on the page.
    SkipTo(text, QStringLiteral("MI.App.guest"));
    return GetBetween(text, QStringLiteral("uin\":\""), QStringLiteral("\""), kConsume);
}

// One page of the album list, twelve albums a page, with pages counted from 1. g_tk carries the
// current ClockValue().
QString AlbumListAddress(const QString& owner, int page) {
    return TencentWeiboAlbumService(
        QString::asprintf("op=1&uin=%ls&page=%d&n=12", qUtf16Printable(owner), page),
        QString::asprintf("&_r=1382084292800&g_tk=%u", ClockValue()));
}

// Fields are read in page order, each search going on after the last.
AlbumInfo ParseTopic(QString part) {
    AlbumInfo album;
    // Each part is the text after a "num" marker, so its first ":" to "," is the photo count.
    // kConsume moves the search on to the name; -1 is passed to LeadingNumber as the fallback.
    album.photoCount =
        LeadingNumber(GetBetween(part, QStringLiteral(":"), QStringLiteral(","), kConsume), -1);
    album.name = UnescapeUnicode(
        GetBetween(part, QStringLiteral("name\":\""), QStringLiteral("\",\""), kConsume));
    // The type value is preferred as the key. topicid is read only when type yields "".
    album.key = GetBetween(part, QStringLiteral("\"type\":\""), QStringLiteral("\""), kConsume);
    if (album.key.isEmpty())
        album.key =
            GetBetween(part, QStringLiteral("\"topicid\":\""), QStringLiteral("\""), kConsume);
    // "/240" is appended to the unslashed first image address.
    album.cover =
        Unslashed(GetBetween(part, QStringLiteral("image\":[\""), QStringLiteral("\""), kConsume)) +
        QStringLiteral("/240");
    return album;
}

} // namespace

void TencentWeiboListAlbums(ListContext& ctx, const QString& account) {
    // This one request, with its Referer headers, serves the owner lookup and every list page
    // after it.
    CUrlRequest request = PageRequest(TencentWeiboHeaders());
    const QString owner = FindOwner(request, account);
    // With no owner number nothing is listed and no list page is fetched.
    if (owner.isEmpty())
        return;
    // TencentWeiboListPhotos reads the owner number back from this slot to build its page
    // addresses.
    ctx.listing().setText(TextSlot::First, owner);
    CUrlResponse response;
    PageWalk walk;
    for (int page = 1; walk.nextPage(); ++page) {
        request.url = AlbumListAddress(owner, page);
        const QString text = FetchText(response, request, kTextInflate | kTextUtf8);
        QStringList parts;
        // Part 0 is the text before the first album, hence the loop from 1. An empty answer or one
        // without any "num" ends the listing.
        if (text.isEmpty() || SplitBy(text, QStringLiteral("\"num\""), parts) == 0)
            return;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            const AlbumInfo album = ParseTopic(parts.at(i));
            // Albums without a key or a name are skipped, and so are keys already seen. A page
            // that repeats earlier albums therefore adds nothing.
            if (album.key.isEmpty() || album.name.isEmpty() || !walk.isNew(album.key))
                continue;
            // A false from addAlbum ends the whole listing, not just this page.
            if (!ctx.addAlbum(album))
                return;
        }
    }
}

} // namespace phodex
