// SPDX-License-Identifier: MIT
#include "adapters/qzone/qzonephotopart.h"
#include "adapters/qzone/qzoneadapters.h"

#include "adapters/common/adapterkit.h"
#include "adapters/qzone/qqcommon.h"
#include "adapters/qzone/qzonehosts.h"
#include "core/jobcontext.h"
#include "core/pagewalk.h"
#include "core/seams/browserbridge.h"
#include "core/seams/userprompt.h"
#include "text/markers.h"

#include <QCoreApplication>

namespace phodex {

namespace {

constexpr char kAskPassword[] = QT_TRANSLATE_NOOP("phodex::Sites", "加密相册，是否输入密码？");

// part is taken by value, so the consuming flag never changes the caller's text. The value runs
// from the marker to the next double quote.
QString Value(QString part, const char* marker, int flags = 0) {
    return GetBetween(part, QString::fromLatin1(marker), QStringLiteral("\""), flags);
}

// The raw_upload value runs up to the next comma; callers only test it for a 1.
QString RawUpload(QString part) {
    return GetBetween(part, QStringLiteral("\"raw_upload\""), QStringLiteral(","));
}

// Original uploads live on the raw store under the same path.
QString OnRawStore(QString address) {
    // The path after the original host is kept and the /b/ size segment becomes /r/.
    address.replace(QStringLiteral("/b/"), QStringLiteral("/r/"));
    SkipTo(address, QStringLiteral(".com/"));
    SkipTo(address, QStringLiteral(".cn/"));
    return Https(QzoneHosts::rawStoreHost()) + address;
}

QString FixPsbe(QString address) {
    return address.replace(QStringLiteral("/psbe?/"), QStringLiteral("/psb?/"));
}

} // namespace

// titleMode 1 prefers the name and any other value prefers the desc. When the preferred value is
// blank after trimming, the other value is used untrimmed.
QString QzonePhotoTitle(const QString& part, int titleMode) {
    const QString name = Value(part, "\"name\" : \"");
    const QString desc = Value(part, "\"desc\" : \"");
    const QString first = (titleMode == 1 ? name : desc).trimmed();
    return first.isEmpty() ? (titleMode == 1 ? desc : name) : first;
}

// The services escape the slashes of some addresses and not of others, so
// every address is unescaped.
QString QzonePhotoAddress(const QString& part, bool large) {
    QString address = Unslashed(Value(part, large ? "\"url\" : \"" : "\"raw\" : \""));
    if (address.isEmpty())
        address = Unslashed(Value(part, "\"url\" : \"", kConsume));
    if (RawUpload(part).contains(u'1') && !address.isEmpty())
        address = OnRawStore(address);
    return FixPsbe(address);
}

// Used for the older services: raw first, then origin_url, whose /o/ becomes /r/ when raw_upload
// contains 1. The rewrite applies only to origin_url.
QString QzonePhotoAddressV2(const QString& part) {
    QString address = Unslashed(Value(part, "\"raw\" : \""));
    if (address.isEmpty()) {
        address = Unslashed(Value(part, "\"origin_url\" : \"", kConsume));
        if (RawUpload(part).contains(u'1'))
            address.replace(QStringLiteral("/o/"), QStringLiteral("/r/"));
    }
    return FixPsbe(address);
}

// The preview's /a/ path is switched to /b/.
QString QzonePhotoPreview(const QString& part) {
    return Unslashed(Value(part, "\"pre\" : \"", kConsume))
        .replace(QStringLiteral("/a/"), QStringLiteral("/b/"));
}

// Gives the address and then the fallback, joined by CRLF. If either is empty, only the other is
// returned, and two empties give an empty string.
QString WithFallback(const QString& address, const QString& fallback) {
    if (address.isEmpty())
        return fallback;
    return fallback.isEmpty() ? address : address + QStringLiteral("\r\n") + fallback;
}

// Settings are read once per call. Piece 0, the text before the first batchId, is skipped. The
// first HandOverPicture that returns false ends the album.
bool AddQzonePhotos(PictureContext& ctx, const QStringList& parts, int albumIndex, PageWalk& walk,
                    PhotoService service) {
    const int titleMode = ctx.extension().number(kQzoneTitleMode);
    const bool large = ctx.extension().number(kQzoneLargePictures) != 0;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        const QString address = service == PhotoService::Current ? QzonePhotoAddress(part, large)
                                                                 : QzonePhotoAddressV2(part);
        if (!HandOverPicture(ctx, WithFallback(address, QzonePhotoPreview(part)),
                             QzonePhotoTitle(part, titleMode), albumIndex, walk))
            return false;
    }
    return true;
}

// A refusal message starting 对不起, found past position 0.
bool QzoneAlbumRefused(const QString& text) {
    return text.indexOf(QStringLiteral("\"message\":\"对不起")) >= 1;
}

// Drops the key up to its first &, deletes hostUin= and turns &albumid= into /photo/. For a key
// whose text after its first & is hostUin=7&albumid=AB, the path is 7/photo/AB.
QString QzoneAlbumPage(const QString& key) {
    QString path = key;
    SkipTo(path, QStringLiteral("&"));
    path.remove(QStringLiteral("hostUin="));
    path.replace(QStringLiteral("&albumid="), QStringLiteral("/photo/"));
    return Https(QzoneHosts::userHost()) + path;
}

// Returns false only when the user declines. Otherwise it returns true after the login window,
// whatever the window ended with.
bool AskQzoneAlbumPassword(PictureContext& ctx, const QString& key) {
    if (!ctx.env.prompt.askYesNo(QCoreApplication::translate("phodex::Sites", kAskPassword),
                                 PromptCaption()))
        return false;
    ctx.env.browser.loginAndWait(QzoneAlbumPage(key), 0);
    return true;
}

} // namespace phodex
