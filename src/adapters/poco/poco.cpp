// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/common/gallerykit.h"
#include "adapters/poco/pocoadapters.h"
#include "adapters/poco/pocohosts.h"
#include "core/jobcontext.h"
#include "core/pagewalk.h"
#include "core/webaddress.h"
#include "net/pacer.h"
#include "net/pagetext.h"
#include "text/codepage.h"
#include "text/escapes.h"
#include "text/markers.h"

#include <QCryptographicHash>
#include <QStringList>

namespace phodex {

namespace {

// Must match the "length":18 written into both the signed text and the request body. The listing
// also advances its start by this much per page.
constexpr int kWorksPerPage = 18;

// The user's centre page, which is sent as the Referer of both the works list and the work pages.
QString UserCentre(const QString& userId) {
    return Https(PocoHosts::pocoHost(), QStringLiteral("/user/user_center?user_id=")) +
           QueryValue(userId);
}

// The service checks this part of the digest of the request's parameters.
QString SignCode(const QString& userId, int start) {
    // These parameters must equal those in the body's "param" object, since the signature is
    // computed over them.
    const QString text = QStringLiteral("poco_{\"user_id\":null,\"visited_user_id\":%1,\"year\":0,"
                                        "\"length\":18,\"start\":%2}_app")
                             .arg(userId)
                             .arg(start);
    const QByteArray digest =
        QCryptographicHash::hash(ToGbk(text), QCryptographicHash::Md5).toHex();
    // Keeps 19 hex characters of the MD5 digest of the GBK-encoded text, starting at the sixth.
    return QString::fromLatin1(digest.mid(5, 19));
}

// The form body the site's own pages send: the request as JSON with its
// structural characters percent-encoded.
QByteArray WorksListBody(const QString& userId, int start) {
    QString json = QStringLiteral("{\"version\":\"1.1.0\",\"app_name\":\"poco_photography_web\","
                                  "\"os_type\":\"weixin\",\"is_enc\":0,\"env\":\"prod\","
                                  "\"ctime\":1518794347184,\"param\":{\"user_id\":null,"
                                  "\"visited_user_id\":%1,\"year\":0,\"length\":18,\"start\":%2},"
                                  "\"sign_code\":\"%3\"}")
                       .arg(userId)
                       .arg(start)
                       .arg(SignCode(userId, start));
    // Encodes only braces, quotes, colons and commas; letters, digits and underscores pass as they
    // are.
    json.replace(u'{', QStringLiteral("%7B"))
        .replace(u'}', QStringLiteral("%7D"))
        .replace(u'"', QStringLiteral("%22"))
        .replace(u':', QStringLiteral("%3A"))
        .replace(u',', QStringLiteral("%2C"));
    QString home = Https(PocoHosts::pocoHost());
    // Drops the home address's final character, then encodes its ':' and '/' for the host_port
    // field.
    home.chop(1);
    home.replace(u':', QStringLiteral("%3A")).replace(u'/', QStringLiteral("%2F"));
    return (QStringLiteral("req=") + json + QStringLiteral("&host_port=") + home).toUtf8();
}

} // namespace

void PocoListAlbums(ListContext& ctx, const QString& userId) {
    // The user id goes into the signed request as a JSON number.
    if (!AllDigits(userId))
        return;
    // Kept for the picture operation, which rebuilds the Referer from it.
    ctx.listing().setText(TextSlot::First, userId);
    CUrlRequest request =
        PageRequest(GzipHeader() +
                    QStringLiteral("\r\nContent-Type:application/"
                                   "x-www-form-urlencoded; charset=UTF-8\r\nReferer:") +
                    UserCentre(userId));
    request.verb = QStringLiteral("POST");
    request.url = Https(PocoHosts::pocoHost(), QStringLiteral("/v1_1/space/get_user_works_list"));
    CUrlResponse response;
    PageWalk walk;
    // start runs 0, 18, 36 and so on, and the loop also stops whenever walk.nextPage() returns
    // false. The pause after each page cycles 2, 3, 1 seconds: for start 0, (18/18)%3+1 = 2.
    for (int start = 0; walk.nextPage(); start += kWorksPerPage) {
        request.postData = WorksListBody(userId, start);
        QString text = FetchText(response, request, kTextInflate | kTextUtf8);
        if (text.isEmpty())
            return;
        // The service serves pages faster than it likes to be asked; the
        // pause follows the rhythm of the site's own pages.
        pacer().sleepMs((((start + kWorksPerPage) / kWorksPerPage) % 3 + 1) * 1000);
        // The flag is matched with and without a space after the colon. When neither form appears,
        // the loop ends after this page's works.
        const bool more = text.contains(QStringLiteral("has_more\":true")) ||
                          text.contains(QStringLiteral("has_more\": true"));
        // Splitting only after "list" keeps fields that come before the list from being read as a
        // work. A reply with no works ends the listing.
        SkipTo(text, QStringLiteral("\"list\""));
        QStringList parts;
        if (SplitBy(text, QStringLiteral("\"works_id"), parts) < 1)
            return;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            QString item = parts.at(i);
            AlbumInfo album;
            album.name = UnescapeUnicode(
                GetBetween(item, QStringLiteral("\"title\":\""), QStringLiteral("\"")));
            album.key =
                Unslashed(GetBetween(item, QStringLiteral("works_url\":\""), QStringLiteral("\"")));
            album.photoCount = LeadingNumber(
                GetBetween(item, QStringLiteral("works_photo_count\":"), QStringLiteral(",")));
            album.cover =
                WithWebScheme(Unslashed(GetBetween(item, QStringLiteral("user_avatar\":\""),
                                                   QStringLiteral("\""))),
                              BareAddress::Relative);
            // A reply the service repeats adds nothing twice.
            if (!walk.isNew(album.key + u'\n' + album.name))
                continue;
            // Once an album is refused, the listing stops.
            if (!ctx.addAlbum(album))
                return;
        }
        if (!more)
            return;
    }
}

void PocoListPhotos(PictureContext& ctx, int albumIndex) {
    const AlbumInfo album = ctx.album(albumIndex);
    if (album.key.isEmpty())
        return;
    // Reads the user id that PocoListAlbums stored in the first text slot, so the Referer names
    // that user's centre.
    CUrlRequest request = PageRequest(GzipHeader() + QStringLiteral("\r\nReferer:") +
                                      UserCentre(ctx.listing().text(TextSlot::First)));
    request.url = album.key;
    CUrlResponse response;
    QString text = FetchText(response, request, kTextInflate | kTextUtf8);
    // Only the text between the first "endautoescape" and the next "<a" is searched, so pictures
    // outside that block are not taken.
    SkipTo(text, QStringLiteral("endautoescape"));
    CutAt(text, QStringLiteral("<a"));
    QStringList parts;
    SplitBy(text, QStringLiteral("<img data-src=\""), parts);
    PageWalk walk;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString url = TextBefore(parts.at(i), QStringLiteral("\"")).trimmed();
        // The first empty source ends the work. Every picture gets the album's name as its title.
        if (url.isEmpty())
            return;
        if (!HandOverPicture(ctx, url, album.name, albumIndex, walk))
            return;
    }
}

} // namespace phodex
