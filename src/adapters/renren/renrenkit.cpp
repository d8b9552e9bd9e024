// SPDX-License-Identifier: MIT
#include "adapters/renren/renrenkit.h"

#include "adapters/common/adapterkit.h"
#include "adapters/common/privatealbum.h"
#include "adapters/renren/renrenhosts.h"
#include "core/jobcontext.h"
#include "download/sanitizename.h"
#include "text/markers.h"

#include <QCoreApplication>

namespace phodex {

QString RenrenPhoto(const QString& path) {
    return Https(RenrenHosts::photoHost(), path);
}

// Every trailing slash of base is removed and exactly one is put back, e.g. JoinPath("a/b//", "c")
// gives "a/b/c". A leading slash on rest is kept.
QString JoinPath(const QString& base, const QString& rest) {
    QString joined = base;
    while (joined.endsWith(QLatin1Char('/')))
        joined.chop(1);
    return joined + QLatin1Char('/') + rest;
}

namespace {

// The album the password question was last answered for, and the answer.
const QString kPasswordAnswerKey = QStringLiteral("renren.passwordanswer");

// The index and the key each end with a newline, so a stored answer reads like "3\nkey\n1".
// startsWith then matches only the same index with the same key.
QString AnsweredAlbum(PictureContext& ctx, int albumIndex) {
    return QString::number(albumIndex) + u'\n' + ctx.album(albumIndex).key + u'\n';
}

} // namespace

bool AskForAlbumPassword(PictureContext& ctx, int albumIndex, const QString& loginPage,
                         EarlierAnswer earlier) {
    SiteValues& values = ctx.env.siteValues;
    const QString album = AnsweredAlbum(ctx, albumIndex);
    // Only one answer is kept: asking about any other album replaces it.
    const QString answered = values.value(kPasswordAnswerKey);
    // With Take, an answer already stored for this album is reused, a trailing '1' meaning yes.
    // With Forget, the question is always asked again.
    if (earlier == EarlierAnswer::Take && answered.startsWith(album))
        return answered.endsWith(u'1');
    const bool yes = OfferPrivateAlbumLogin(
        ctx, loginPage, QCoreApplication::translate("phodex::Sites", "加密相册,是否输入密码"));
    // The answer is stored before it is returned, so the fallback forms that follow can take it.
    values.setValue(kPasswordAnswerKey, album + (yes ? u'1' : u'0'));
    return yes;
}

QString AlbumPageName(QString page) {
    // Skips to the album's info block, so the h1 read next is the album's heading. SanitizeName
    // then cleans it in place.
    SkipTo(page, QStringLiteral("class=\"ablum-infor\">"));
    QString name = GetBetween(page, QStringLiteral("<h1>"), QStringLiteral("<span"));
    SanitizeName(name);
    return name;
}

} // namespace phodex
