// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/common/browsercookies.h"
#include "adapters/yupoo/yupooadapters.h"
#include "adapters/yupoo/yupoohosts.h"
#include "adapters/yupoo/yupookit.h"
#include "adapters/yupoo/yupoooption.h"
#include "core/jobcontext.h"
#include "core/pagewalk.h"
#include "core/seams/userprompt.h"
#include "download/sanitizename.h"
#include "text/markers.h"

#include <QCoreApplication>
#include <QStringList>

// The classic pages: an owner's album list "page<n>/", album pages in their
// "detail" style, and a zoom page per picture with its full-size source.
namespace phodex {

namespace {

// Album names are the tail of their alt text: the start is the owner's.
constexpr qsizetype kNameTail = 34;
// A title longer than this was read from something else than the title.
constexpr qsizetype kLongestTitle = 300;
// Shown by ReadZoomPage when a zoom page refuses the original; both texts ask the user to log in
// to a Yupoo account with automatic login ticked, and the second also offers importing a browser's
// cookies.txt with --cookies FILE.
constexpr LoginMessage kRefusedOriginals{
    QT_TRANSLATE_NOOP("phodex::Sites", "请先在登录菜单里登录你的又拍帐号,登录时勾上下次自动登录"),
    QT_TRANSLATE_NOOP("phodex::Sites", "请先在phodex窗口里登录一次你的又拍帐号(登录时勾上下次自动"
                                       "登录)，或用 --cookies FILE 导入浏览器导出的cookies.txt")};
// On the classic detail pages the album description runs from `adescription">` to the next "</";
// ReadAlbumPage reads it with these markers.
const AlbumDescriptionMarkers kDescription{QStringLiteral("adescription\">"), QStringLiteral("</")};

QString PlainScheme(const QString& host) {
    return QStringLiteral("http://") + host;
}

// The classic pages answer slowly and now and then with nothing.
CUrlRequest ClassicRequest(const QString& headers) {
    // Four attempts four seconds apart, with an answer under 100 characters not taken as a page,
    // ride out the slow or empty answers.
    CUrlRequest request = PageRequest(headers);
    request.minLength = 100;
    request.attempts = 4;
    request.pauseSeconds = 4;
    return request;
}

// "<title>" up to "的相册", or else up to "的主页".
QString OwnerOfTitle(QString text) {
    // The text is a copy, so the consuming search leaves the caller's page whole. "<title>shop的相册"
    // gives "shop"; a title with neither ending gives "".
    QString owner = GetBetween(text, QStringLiteral("<title>"), QStringLiteral("的相册"), kConsume);
    if (owner.isEmpty())
        owner = GetBetween(text, QStringLiteral("<title>"), QStringLiteral("的主页"), kConsume);
    return owner;
}

// The album key is the address without its query: "…/albums/123/?uid=1" is fetched and stored as
// "…/albums/123/".
void ListOneAlbum(ListContext& ctx, const QString& address, CUrlRequest& request) {
    request.url = address;
    CutAt(request.url, QStringLiteral("?"));
    CUrlResponse response;
    QString text = FetchYupooPage(response, request);
    if (text.isEmpty())
        return;
    // The owner becomes the page title's owner with the parts before its "-" and then its "_"
    // moved past, and is set as the owner folder even if the album is then dropped below.
    QString owner = OwnerOfTitle(text);
    if (owner.contains(u'-'))
        SkipTo(owner, QStringLiteral("-"));
    if (owner.contains(u'_'))
        SkipTo(owner, QStringLiteral("_"));
    SanitizeName(owner, kNoFallbackNumber, true);
    ctx.listing().ownerFolder = owner;
    AlbumInfo album;
    album.name = GetBetween(text, QStringLiteral("class=\"albumOwner\">"),
                            QStringLiteral("</span>"), kConsume);
    // The name is read from the albumOwner span or else from the text after the owner's album
    // link.
    if (album.name.isEmpty())
        album.name =
            GetBetween(text, QStringLiteral("的相册</a> /"), QStringLiteral("</"), kConsume);
    // A name longer than 300 characters means the markers matched something other than the title,
    // so no album is added.
    if (album.name.size() > kLongestTitle)
        return;
    // A count written as "(36张)" gives 36; with no digits LeadingNumber decides what is stored.
    album.photoCount =
        LeadingNumber(GetBetween(text, QStringLiteral("("), QStringLiteral("张"), kConsume));
    album.key = request.url;
    ctx.addAlbum(album);
}

// One piece of the album list: the lazy-load cover in src_data is preferred over src, and an alt
// text longer than 34 characters keeps only its last 34, dropping the owner's part in front.
AlbumInfo ListedAlbum(QString part, const QString& keyHost) {
    AlbumInfo album;
    album.key = GetBetween(part, QStringLiteral("href=\""), QStringLiteral("\""), kConsume);
    album.cover = GetBetween(part, QStringLiteral("src_data=\""), QStringLiteral("\""), kConsume);
    if (album.cover.isEmpty())
        album.cover = GetBetween(part, QStringLiteral("src=\""), QStringLiteral("\""), kConsume);
    // The alt text ends with its quote before the tag closes.
    QString name = GetBetween(part, QStringLiteral("alt=\""), QStringLiteral("/>"), kConsume);
    CutAt(name, QStringLiteral("\""));
    name = name.trimmed();
    album.name = name.size() > kNameTail ? name.right(kNameTail) : name;
    album.photoCount =
        LeadingNumber(GetBetween(part, QStringLiteral("<b>"), QStringLiteral("</b>"), kConsume));
    // Some list layouts bold the count with <b>, others with <strong>; the second is tried only
    // when the first yields 0.
    if (album.photoCount == 0)
        album.photoCount = LeadingNumber(
            GetBetween(part, QStringLiteral("<strong>"), QStringLiteral("</strong>"), kConsume));
    // The site's default cover stands in for an album's own picture on encrypted albums, which are
    // flagged so.
    if (album.cover.indexOf(kYupooDefaultCover) > 0)
        album.flags = kAlbumEncrypted;
    if (!album.key.contains(QStringLiteral("http://")))
        album.key = PlainScheme(keyHost) + album.key;
    return album;
}

// The owner's list is read page by page as "<address>page1/", "page2/" and so on, for as long as
// the PageWalk allows after each page is noted.
void ListAlbumPages(ListContext& ctx, const QString& address, CUrlRequest& request) {
    const QString keyHost = address.startsWith(PlainScheme(YupooHosts::videoHost()))
                                ? YupooHosts::videoHost()
                                : YupooHosts::yupooHost();
    CUrlResponse response;
    PageWalk walk;
    for (int page = 1; walk.nextPage(); ++page) {
        request.url = address + QStringLiteral("page%1/").arg(page);
        request.headers = YupooPageHeaders(ctx, request.url, address);
        QString text = FetchYupooPage(response, request);
        if (text.isEmpty())
            return;
        if (page == 1) {
            QString owner = OwnerOfTitle(text);
            SanitizeName(owner, kNoFallbackNumber, true);
            ctx.listing().ownerFolder = owner;
        }
        // The untouched page is kept for notePage, since SkipTo and SplitBy below cut text down.
        const QString whole = text;
        // Two list layouts mark each album differently; the lower-case one is used when the page
        // contains it.
        QString separator = QStringLiteral("class=\"set-case\">");
        if (!text.contains(separator))
            separator = QStringLiteral("class=\"SetCase");
        SkipTo(text, QStringLiteral("id=\"albumsList"));
        QStringList parts;
        // parts[0] is what comes before the first album, so the loop starts at 1.
        if (SplitBy(text, separator, parts) < 1)
            return;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            const AlbumInfo album = ListedAlbum(parts.at(i), keyHost);
            // An album seen before, by key and name, is skipped; a refusal from addAlbum ends the
            // whole listing.
            if (!walk.isNew(album.key + u'\n' + album.name))
                continue;
            if (!ctx.addAlbum(album))
                return;
        }
        walk.notePage(whole);
    }
}

// The full-size source from the picture's zoom page, read with the shared
// cookie jar; url stays as it is when the page names none. False when the
// site refuses originals to this visitor.
bool ReadZoomPage(PictureContext& ctx, const QString& zoomPage, CUrlRequest& request,
                  QString& url) {
    request.url = zoomPage;
    // The zoom page is its own referer.
    request.headers = GzipHeader() + QStringLiteral("\r\nReferer: ") + zoomPage;
    CUrlResponse response;
    QString text = FetchText(response, request, kYupooTextFlags);
    // An unread zoom page keeps the small address and lets the album go on.
    if (text.isEmpty())
        return true;
    // This text means the site refuses the original picture to a visitor who is not logged in;
    // false makes the caller stop the album.
    if (text.contains(QStringLiteral("无法查看该照片的原图"))) {
        ctx.env.prompt.informLogin(kRefusedOriginals);
        return false;
    }
    // The full-size image is the first <img src after the "原图" label; a value without "http" is
    // ignored.
    SkipTo(text, QStringLiteral("原图"));
    const QString source =
        GetBetween(text, QStringLiteral("<img src=\""), QStringLiteral("\""), kConsume);
    if (source.contains(QStringLiteral("http")))
        url = source;
    return true;
}

} // namespace

// "…/photos/u/albums/" has nothing between "albums/" and a following "/", so it is an owner's
// list; "…/photos/u/albums/123/" yields "123" and is read as one album.
void YupooClassicListAlbums(ListContext& ctx, const QString& address) {
    CUrlRequest request = ClassicRequest(QString());
    // The body ends before the footer.
    request.endMarker = QByteArrayLiteral("id=\"footer\">");
    QString probe = address;
    if (GetBetween(probe, QStringLiteral("albums/"), QStringLiteral("/")).isEmpty()) {
        ListAlbumPages(ctx, address, request);
        return;
    }
    // A single album is fetched with the main host as referer and the browser's cookies for the
    // address.
    request.headers = QStringLiteral("Referer: ") + PlainScheme(YupooHosts::yupooHost()) +
                      QStringLiteral("\r\n") + GzipHeader();
    request.headers = BrowserCookiesFor(ctx, address).appendTo(request.headers);
    ListOneAlbum(ctx, address, request);
}

// Every picture is passed on with the album key as referer, and the album description is kept
// after each one.
void YupooClassicListPhotos(PictureContext& ctx, int albumIndex) {
    const AlbumInfo album = ctx.album(albumIndex);
    if (album.key.isEmpty())
        return;
    const bool large = ctx.profile().HasOption(kOptionYupooLarge);
    // Video albums write their picture cells as "Photo" with a capital letter.
    const QString separator = album.key.startsWith(PlainScheme(YupooHosts::videoHost()))
                                  ? QStringLiteral("<td class=\"Photo")
                                  : QStringLiteral("<td class=\"photo");
    const QString intake = QStringLiteral("Referer: ") + album.key;
    const QString zoomBase = TextBefore(album.key, QStringLiteral("albums/"));
    CUrlRequest request = ClassicRequest(QString());
    request.connectTimeoutMs = 15000;
    // The copy shares the retries and connect timeout; ReadZoomPage sets its own address and
    // headers on each use, leaving the page request's own untouched.
    CUrlRequest zoomRequest = request;
    PageWalk walk;
    QString description;
    for (int page = 1; walk.nextPage(); ++page) {
        // Album pages are read in their detail style: "<key>page2/?style=detail".
        request.url = album.key + QStringLiteral("page%1/?style=detail").arg(page);
        const QString text = ReadAlbumPage(ctx, album, page, kDescription, request, description);
        if (text.isEmpty())
            return;
        QStringList parts;
        if (SplitBy(text, separator, parts) < 1)
            return;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            QString part = parts.at(i);
            const QString id =
                GetBetween(part, QStringLiteral("photos['"), QStringLiteral("'"), kConsume);
            // The title falls back from the picture's title to its description and then to the
            // album's name.
            QString title =
                GetBetween(part, QStringLiteral("title:'"), QStringLiteral("'"), kConsume);
            if (title.isEmpty())
                title = GetBetween(part, QStringLiteral("description:'"), QStringLiteral("'"),
                                   kConsume);
            if (title.isEmpty())
                title = album.name;
            QString url =
                GetBetween(part, QStringLiteral("src=\""), QStringLiteral("\""), kConsume);
            // A picture without its id has no zoom page: its address stays.
            if (large) {
                // With the large option no zoom page is read: the small address is turned into the
                // big one directly, which avoids one extra request per picture.
                url.replace(QStringLiteral("/small."), QStringLiteral("/big."));
            } else if (!id.isEmpty()) {
                const QString zoomPage =
                    zoomBase + QueryValue(id) + QStringLiteral("/zoom/original/");
                // A refused original stops the whole album, not only the picture.
                if (!ReadZoomPage(ctx, zoomPage, zoomRequest, url))
                    return;
            }
            const bool more = HandOverPicture(ctx, url, title, albumIndex, walk, intake);
            // The description is kept even when HandOverPicture has said to stop.
            KeepAlbumDescription(ctx, description);
            if (!more)
                return;
        }
        walk.notePage(text);
    }
}

} // namespace phodex
