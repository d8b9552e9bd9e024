// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/qzone/qqcommon.h"
#include "adapters/qzone/qqcookies.h"
#include "adapters/qzone/qzoneadapters.h"
#include "adapters/qzone/qzonehosts.h"
#include "adapters/qzone/qzonetoken.h"
#include "core/jobcontext.h"
#include "core/pagewalk.h"
#include "core/seams/browserbridge.h"
#include "net/pagetext.h"
#include "text/markers.h"

#include <QStringList>

namespace phodex {

namespace {

// Must match num=36 in the request, because start moves on by this much per page: 0, 36, 72 and so
// on.
constexpr int kAlbumsPerRequest = 36;

// The logged-in viewer the group requests act as. uin comes from the cookies, gtk from the token
// cookie taken PSkeyFirst, and pageToken from the value saved from the login page.
struct GroupViewer {
    QString uin;
    quint32 gtk = 0;
    QString pageToken;
};

QString AlbumListAddress(const QString& group, const GroupViewer& viewer, int start) {
    return QzoneProxyAddress(
        QzoneHosts::qqGroupPhotoHost(),
        QString::asprintf(
            "/cgi-bin/upp/qun_list_album_v2?g_tk=%u&qzonetoken=%ls&callback=shine7_Callback&t="
            "947098911&qunId=%ls&uin=%ls&start=%d&num=36&getMemberRole=1&format=jsonp&platform="
            "qzone&inCharset=utf-8&outCharset=utf-8&source=qzone&callbackFun=shine7&_=%ls",
            viewer.gtk, qUtf16Printable(viewer.pageToken), qUtf16Printable(QueryValue(group)),
            qUtf16Printable(viewer.uin), start, qUtf16Printable(RandomFraction())));
}

// part is the text after one coverurl marker, so the cover is everything up to the next quote. The
// key is a query fragment that QqGroupListPhotos appends to its photo list request; it uses the
// viewer as both uin and hostUin.
AlbumInfo ParseGroupAlbum(QString part, const QString& group, const GroupViewer& viewer) {
    AlbumInfo album;
    // Colons become full-width ones because this info names the album's folder.
    album.info = GetBetween(part, QStringLiteral("createtime\" : \""), QStringLiteral("\""))
                     .replace(u':', QStringLiteral("："));
    album.cover = Unslashed(TextBefore(part, QStringLiteral("\"")));
    const QString id = GetBetween(part, QStringLiteral("\"id\" : \""), QStringLiteral("\""));
    album.key =
        QString::asprintf("qzonetoken=%ls&qunId=%ls&albumId=%ls&uin=%ls&hostUin=%ls&g_tk=%u",
                          qUtf16Printable(viewer.pageToken), qUtf16Printable(QueryValue(group)),
                          qUtf16Printable(QueryValue(id)), qUtf16Printable(viewer.uin),
                          qUtf16Printable(viewer.uin), viewer.gtk);
    album.name = GetBetween(part, QStringLiteral("\"title\" : \""), QStringLiteral("\""));
    album.photoCount = LeadingNumber(
        GetBetween(part, QStringLiteral("\"photocnt\" :"), QStringLiteral(","), kConsume), -1);
    return album;
}

bool NotLoggedIn(const QString& text) {
    return text.indexOf(QStringLiteral("message\":\"对不起，您尚未登录")) >= 1;
}

} // namespace

void QqGroupListAlbums(ListContext& ctx, const QString& group) {
    CUrlRequest request = PageRequest(
        GzipHeader() + QStringLiteral("\r\nReferer: ") +
        Https(QzoneHosts::proxyHost(), QStringLiteral("/groupphoto/index?inqq=3&groupId=")) +
        QueryValue(group));
    request.attempts = 3;
    request.pauseSeconds = 5;
    const QString cookies = QqCookieText(Https(QzoneHosts::proxyHost()));
    const GroupViewer viewer{QqGroupViewer(cookies),
                             QzoneToken(QzoneTokenSource(cookies, TokenCookie::PSkeyFirst)),
                             ctx.env.siteValues.value(kQzonePageTokenKey)};
    // The first text slot keeps the viewer's uin.
    ctx.listing().setText(TextSlot::First, viewer.uin);
    CUrlResponse response;
    PageWalk walk;
    // The walk decides when paging stops. The listing also ends on an empty reply, on the
    // not-logged-in message, on a reply with no album, or when addAlbum refuses an album.
    for (int start = 0; walk.nextPage(); start += kAlbumsPerRequest) {
        request.url = AlbumListAddress(group, viewer, start);
        const QString text = FetchText(response, request, kTextInflate | kTextUtf8);
        QStringList parts;
        if (text.isEmpty() || NotLoggedIn(text) ||
            SplitBy(text, QStringLiteral("\"coverurl\" : \""), parts) == 0)
            return;
        // Part 0 is the text before the first album. Albums whose key was already seen, as on a
        // repeated page, or that have no title are skipped.
        for (qsizetype i = 1; i < parts.size(); ++i) {
            const AlbumInfo album = ParseGroupAlbum(parts.at(i), group, viewer);
            if (!walk.isNew(album.key) || album.name.isEmpty())
                continue;
            if (!ctx.addAlbum(album))
                return;
        }
    }
}

} // namespace phodex
