// SPDX-License-Identifier: MIT
#include "yupoosite.h"

#include "adapters/yupoo/yupoooption.h"
#include "jobs/addpicture.h"

#include <QFile>

namespace phodex::test {

void YupooSiteTest::SetUp() {
    PortfolioSiteTest::SetUp();
    // Only addresses containing "yupoo.com" get the browser's cookies; any other address gets an
    // empty string.
    browser.onCookies = [](const QString& address) {
        return address.contains(u"yupoo.com"_s) ? kBrowserCookies : QString();
    };
    // Both picture hosts answer every path with a generated body made from the request target.
    for (const char* host : {"photo.yupoo.com", "pic.yupoo.com"}) {
        site.route("GET", host, "/*", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(PictureBody(req.target), "image/jpeg");
        });
    }
}

// Sets or clears kOptionYupooLarge in the saved profile before building the context, because the
// context reads session.settings(). The request log is cleared so later checks see only this run.
// The state is Running during the operation and Idle after it, and beginAlbum must come before the
// operation. The download list is copied out before the context goes away.
void YupooSiteTest::runYupooPictures(const PictureOperation& operation, int albumIndex,
                                     bool large) {
    SettingsRecord settings = session.settings();
    NamingProfile& profile = settings.profileFor(Category::Yupoo);
    profile.optionFlags =
        large ? profile.optionFlags | kOptionYupooLarge : profile.optionFlags & ~kOptionYupooLarge;
    session.setSettings(settings);
    site.clearRequests();
    session.downState = JobState::Running;
    DownloadJobContext ctx(env, listingFor(Category::Yupoo, kNoSubType), session.settings(),
                           extension, saveDir.path() + QLatin1Char('/'));
    ctx.beginAlbum(albumIndex);
    operation(ctx, albumIndex);
    downList = ctx.downList();
    session.downState = JobState::Idle;
}

// Returns an empty array when the album folder has no description file.
QByteArray YupooSiteTest::descriptionFile(const QString& album) const {
    QFile file(saveDir.path() + u'/' + album + u"/相册描述.txt"_s);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray YupooSiteTest::Utf16WithMark(const QString& text) {
    // The bytes are FF FE followed by the string's raw UTF-16 code units at two bytes each, in the
    // host's byte order.
    return QByteArray("\xFF\xFE") +
           QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

} // namespace phodex::test
