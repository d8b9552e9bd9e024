// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/qzone/qqcommon.h"
#include "adapters/qzone/qzoneadapters.h"
#include "adapters/qzone/qzonehosts.h"
#include "adapters/qzone/qzonephotopart.h"
#include "core/jobcontext.h"
#include "core/pagewalk.h"
#include "net/pagetext.h"
#include "text/markers.h"

#include <QStringList>

namespace phodex {

namespace {

// Matches num=500 in the request; start moves on by this much per page.
constexpr int kPhotosPerRequest = 500;

// key is the album key that ParseGroupAlbum built, carrying the token, group, album, uin and g_tk.
QString PhotoListAddress(const QString& key, int start) {
    return QzoneProxyAddress(
        QzoneHosts::qqGroupPhotoHost(),
        QString::asprintf(
            "/cgi-bin/upp/qun_list_photo_v2?callback=shine4_Callback&t=507118553&getCommentCnt=0&"
            "getMemberRole=1&getalbum=1&format=jsonp&platform=qzone&inCharset=utf-8&outCharset="
            "utf-8&source=qzone&callbackFun=shine4&%ls&_=%ls&start=%d&num=500",
            qUtf16Printable(key), qUtf16Printable(RandomFraction()), start));
}

// The original upload, else the high-definition rendition, else the big
// one at its 800 size.
QString GroupPhotoAddress(const QString& part) {
    // Example: an address ending in /200?x becomes /800?x, and a /200/ path step is dropped. A
    // burl address gets /800 appended. With none of the three fields the result is empty.
    QString text = part;
    QString address = GetBetween(text, QStringLiteral("\"rawurl\" : \""), QStringLiteral("\""));
    if (address.isEmpty())
        address = GetBetween(text, QStringLiteral("\"hdurl\" : \""), QStringLiteral("\""));
    if (address.isEmpty()) {
        address = GetBetween(text, QStringLiteral("\"burl\" : \""), QStringLiteral("\""));
        if (address.isEmpty())
            return QString();
        address += QStringLiteral("/800");
    }
    return Unslashed(address)
        .replace(QStringLiteral("/200/"), QStringLiteral("/"))
        .replace(QStringLiteral("/200?"), QStringLiteral("/800?"));
}

} // namespace

void QqGroupListPhotos(PictureContext& ctx, int albumIndex) {
    const AlbumInfo album = ctx.album(albumIndex);
    // Requests carry gzip and a group-site Referer, and each is tried three times with five
    // seconds between tries.
    CUrlRequest request = PageRequest(GzipHeader() + QStringLiteral("\r\nReferer: ") +
                                      Https(QzoneHosts::qqGroupHost(), QStringLiteral("/group")));
    request.attempts = 3;
    request.pauseSeconds = 5;
    CUrlResponse response;
    PageWalk walk;
    // Read once per album from the extension INI; it chooses where each picture's title comes
    // from.
    const int titleMode = ctx.extension().number(kQzoneTitleMode);
    for (int start = 0; walk.nextPage(); start += kPhotosPerRequest) {
        request.url = PhotoListAddress(album.key, start);
        const QString text = FetchText(response, request, kTextInflate | kTextUtf8);
        QStringList parts;
        // Each part after the first holds one photo. An empty reply or a reply with no bheight
        // marker ends the listing, and so does HandOverPicture refusing a picture.
        if (text.isEmpty() || SplitBy(text, QStringLiteral("\"bheight\""), parts) == 0)
            return;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            if (!HandOverPicture(ctx, GroupPhotoAddress(parts.at(i)),
                                 QzonePhotoTitle(parts.at(i), titleMode), albumIndex, walk))
                return;
        }
    }
}

} // namespace phodex
