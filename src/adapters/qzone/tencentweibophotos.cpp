// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/qzone/qqcommon.h"
#include "adapters/qzone/qzoneadapters.h"
#include "adapters/qzone/tencentweibo.h"
#include "core/jobcontext.h"
#include "core/pagewalk.h"
#include "net/pagetext.h"
#include "text/escapes.h"
#include "text/markers.h"

#include <QStringList>

namespace phodex {

namespace {

// Lists the topic's posts, 24 a page, with the topic escaped. cont, the continuation taken from
// the previous page's last post, is appended after the fixed tail.
QString PhotoListAddress(const QString& owner, int page, const QString& topic,
                         const QString& cont) {
    return TencentWeiboAlbumService(QString::asprintf("op=2&uin=%ls&page=%d&n=24&topicid=%ls",
                                                      qUtf16Printable(owner), page,
                                                      qUtf16Printable(QueryValue(topic))),
                                    QStringLiteral("&_r=1382325110273&g_tk=5453453") + cont);
}

QString NextContent(QString& post) {
    return Unslashed(StripTags(UnescapeUnicode(
        GetBetween(post, QStringLiteral("content\":\""), QStringLiteral("\",\""), kConsume))));
}

// The pictures of one post; false when the album is to end. cont becomes
// the continuation the next page's request carries.
bool AddPostPictures(PictureContext& ctx, QString post, int albumIndex, PageWalk& walk,
                     QString& cont) {
    QString title = NextContent(post);
    QStringList pictures;
    SplitBy(post, QStringLiteral("{\"url\""), pictures);
    // Read after the picture split. kConsume leaves post after realtime, so a second NextContent
    // call finds only content that comes after it.
    const QString realtime =
        GetBetween(post, QStringLiteral("realtime\":"), QStringLiteral(","), kConsume);
    // cont is rebuilt for every post, so after a page it holds the last post's realtime. u is the
    // escaped value of the listing's second text slot.
    cont = QString::asprintf("&time=%ls&r=%u&u=%ls", qUtf16Printable(realtime), ClockValue(),
                             qUtf16Printable(QueryValue(ctx.listing().text(TextSlot::Second))));
    if (title.isEmpty())
        title = NextContent(post);
    // Part 0 comes before the first {"url", so it is skipped. The rest of each part, e.g.
    // :"a\/b",..., splits on quotes into [":", "a\/b", ",..."]; field 1 is the address.
    for (qsizetype i = 1; i < pictures.size(); ++i) {
        const QStringList quoted = pictures.at(i).split(u'"');
        if (quoted.size() < 3 || quoted.at(1).isEmpty())
            continue;
        // The picture is asked for as the unslashed address with "/2000" appended. A false from
        // HandOverPicture ends the album.
        if (!HandOverPicture(ctx, Unslashed(quoted.at(1)) + QStringLiteral("/2000"), title,
                             albumIndex, walk))
            return false;
    }
    return true;
}

} // namespace

void TencentWeiboListPhotos(PictureContext& ctx, int albumIndex) {
    const AlbumInfo album = ctx.album(albumIndex);
    // The owner number that TencentWeiboListAlbums stored in the first text slot.
    const QString owner = ctx.listing().text(TextSlot::First);
    CUrlRequest request = PageRequest(TencentWeiboHeaders());
    CUrlResponse response;
    PageWalk walk;
    QString cont;
    for (int page = 1; walk.nextPage(); ++page) {
        // Page 1 carries no continuation. Later pages carry cont as the previous page's last post
        // set it.
        request.url = PhotoListAddress(owner, page, album.key, page > 1 ? cont : QString());
        const QString text = FetchText(response, request, kTextInflate | kTextUtf8);
        QStringList posts;
        // Each post starts with {"id":". An empty answer or one without any post ends the album.
        if (text.isEmpty() || SplitBy(text, QStringLiteral("{\"id\":\""), posts) == 0)
            return;
        for (qsizetype i = 1; i < posts.size(); ++i) {
            if (!AddPostPictures(ctx, posts.at(i), albumIndex, walk, cont))
                return;
        }
    }
}

} // namespace phodex
