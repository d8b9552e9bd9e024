// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/qzone/qqcommon.h"
#include "adapters/qzone/qqcookies.h"
#include "adapters/qzone/qzoneadapters.h"
#include "adapters/qzone/qzonehosts.h"
#include "adapters/qzone/qzonetoken.h"
#include "core/jobcontext.h"
#include "core/pagewalk.h"
#include "core/seams/userprompt.h"
#include "net/pacer.h"
#include "net/pagetext.h"
#include "text/markers.h"

#include <QCoreApplication>

#include <QStringList>

namespace phodex {

namespace {

// Matches num=20 in the address; pos advances by this step.
constexpr int kPostsPerPage = 20;
// By default at most 5 pages (100 posts) are read.
constexpr int kPageLimit = 5;
// The "下载方式" value of section "QQ说说" that lifts the page limit.
constexpr int kAllPages = 123;
// The second text names the command-line ways to log in.
constexpr LoginMessage kNoLogin{
    QT_TRANSLATE_NOOP("phodex::Sites", "请先在下载器的登录菜单里登录QQ号，再下载说说里的图片"),
    QT_TRANSLATE_NOOP("phodex::Sites", "请先在phodex窗口里登录一次QQ号，或用 --cookies FILE "
                                       "导入浏览器导出的cookies.txt，再下载说说里的图片")};

// key is the posts pseudo-album's address, which already carries its query. pos is 20 times pages,
// so the third page (pages 2) asks from pos=40. The posts service address goes in as an encoded
// cgi_host value.
QString PostsPageAddress(const QString& key, int pages, quint32 gtk) {
    const QString service = QStringLiteral("http://") + QzoneHosts::postsHost() +
                            QStringLiteral("/cgi-bin/emotion_cgi_msglist_v6");
    return key + QString::asprintf("&pos=%d&num=20&cgi_host=", kPostsPerPage * pages) +
           QueryValue(service) +
           QString::asprintf("&code_version=1&format=jsonp&need_private_comment=1&g_tk=%u", gtk);
}

// The service's refusal (code -3000) is shown as it words it.
bool PostsRefused(PictureContext& ctx, const QString& text) {
    // Both the message and code -3000 must appear. A match at position 0 counts as absent, as with
    // an absent one.
    const QString marker = QStringLiteral("\"message\":\"");
    if (text.indexOf(marker) < 1 || text.indexOf(QStringLiteral("\"code\":-3000")) < 1)
        return false;
    // A copy is made because GetBetween cuts the text it reads and text is const.
    QString rest = text;
    ctx.env.prompt.information(GetBetween(rest, marker, QStringLiteral("\"")));
    return true;
}

// The pictures of one post, titled with the post's text; false when the
// album is to end.
bool AddPostPictures(PictureContext& ctx, QString post, int albumIndex, PageWalk& walk) {
    // Skipping to conlist makes the title the first content value after it. The title is consumed,
    // so the picture search starts after it.
    SkipTo(post, QStringLiteral("conlist\""));
    const QString title =
        GetBetween(post, QStringLiteral("\"content\":\""), QStringLiteral("\""), kConsume);
    QStringList pictures;
    SplitBy(post, QStringLiteral("\"pic_id\""), pictures);
    // Piece 0 is the text before the first pic_id. The small picture's /a/ path is switched to
    // /b/, as for the album previews.
    for (qsizetype i = 1; i < pictures.size(); ++i) {
        QString picture = pictures.at(i);
        const QString url = Unslashed(GetBetween(picture, QStringLiteral("smallurl\":\""),
                                                 QStringLiteral("\""), kConsume))
                                .replace(QStringLiteral("/a/"), QStringLiteral("/b/"));
        if (!HandOverPicture(ctx, url, title, albumIndex, walk))
            return false;
    }
    return true;
}

} // namespace

// Cookies are reread on every page. A token equal to the hash of an empty string means no login
// cookie, so the user is told how to log in and listing stops.
void QzoneListMoodPhotos(PictureContext& ctx, int albumIndex) {
    const AlbumInfo album = ctx.album(albumIndex);
    CUrlRequest request = PageRequest(
        GzipHeader() + QStringLiteral("\r\nreferer:") +
        Https(QzoneHosts::postsAppHost(), QStringLiteral("/qzone/app/mood_v6/html/index.html")));
    CUrlResponse response;
    PageWalk walk;
    for (int pages = 0; walk.nextPage();) {
        const QString cookies = QqCookieText(Https(QzoneHosts::userHost()));
        const quint32 gtk = QzoneToken(QzoneTokenSource(cookies, TokenCookie::PSkeyFirst));
        if (gtk == QzoneToken(QString())) {
            ctx.env.prompt.informLogin(kNoLogin);
            return;
        }
        request.url = PostsPageAddress(album.key, pages++, gtk);
        const QString text = FetchText(response, request, kTextInflate | kTextUtf8OrGbk);
        QStringList posts;
        if (text.isEmpty() || PostsRefused(ctx, text) ||
            SplitBy(text, QStringLiteral("\"certified\""), posts) == 0)
            return;
        for (qsizetype i = 1; i < posts.size(); ++i) {
            // Only posts the walk reports as new are added. keepListing is checked after every
            // post, so a stop takes effect within a page.
            if (walk.isNew(posts.at(i)) && !AddPostPictures(ctx, posts.at(i), albumIndex, walk))
                return;
            if (!ctx.keepListing())
                return;
        }
        // A full page splits into 21 pieces (20 posts plus the leading text). Fewer pieces means
        // this was the last page. This is computed before the pause, but the loop returns only
        // after it.
        const bool more = posts.size() == kPostsPerPage + 1;
        // pages has already been incremented, so this fires right after the fifth page unless the
        // mode setting is 123.
        if (pages == kPageLimit && ctx.extension().number(kQzoneMoodListMode) != kAllPages)
            return;
        pacer().sleepMs((20 + pages) * 200);
        if (!more)
            return;
    }
}

} // namespace phodex
