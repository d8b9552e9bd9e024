// SPDX-License-Identifier: MIT
#include "adapters/qzone/qzoneadapters.h"
#include "adapters/qzone/qzonesubtypes.h"
#include "adapters/qzone/qzonetoken.h"
#include "jobs/addpicture.h"
#include "qqsite.h"

#include <QFile>

namespace phodex::test {
namespace {

// Indices into session.albums after listOwner, in the order the album list gives them. kLocked is
// the protected album in the password test.
constexpr int kTrip = 0;
constexpr int kFamily = 1;
constexpr int kLocked = 2;

// Tests of the album photo operations. Most of them start from listOwner, so the albums carry the
// keys those operations read.
class QzonePhotosTest : public QqSiteTest {
protected:
    // The owner's albums listed as the list job does, so that the route
    // values are where the photo operations look for them.
    void listOwner() {
        logIn();
        serveQzone();
        runList(QzoneListAlbums, kOwner);
        // Four albums are expected from the served list, and the index constants above depend on
        // that order.
        ASSERT_EQ(session.albums.count(), 4);
        // Clearing here leaves only the photo requests for the tests to inspect.
        site.clearRequests();
        listing.address = kOwner;
    }
    QStringList names() const { return downList.names; }
};

// Main address and preview pairs for the trip album's three photos. urls() gives each pair joined
// by CRLF, with the preview as the fallback.
const QString kRaw1 = u"https://b1.photo.store.qq.com/psb?/V10trip/p1/b/dRaw1"_s;
const QString kPre1 = u"https://a1.qpic.cn/psb?/V10trip/p1/b/dPre1"_s;
// The second photo's raw address lies on another store host with an /r/ path, and is handed over
// unchanged.
const QString kRawStore2 = u"https://r.photo.store.qq.com/psb?/V10trip/p2/r/dRaw2"_s;
const QString kPre2 = u"https://a1.qpic.cn/psb?/V10trip/p2/b/dPre2"_s;
// Its raw address is missing: the large one stands in, "/psbe?/" mended.
const QString kUrl3 = u"https://b1.photo.store.qq.com/psb?/V10trip/p3/b/dUrl3"_s;
const QString kPre3 = u"https://a1.qpic.cn/psb?/V10trip/p3/b/dPre3"_s;

TEST_F(QzonePhotosTest, AskForTheAlbumsPhotosAndHandOverEachWithItsPreviewAsFallback) {
    listOwner();
    runPictures(QzoneListPhotos, kTrip);

    const auto requests = site.requestsTo(kPhotoListPath);
    ASSERT_EQ(requests.size(), 1u); // the album's three photos came with the first page
    const ReceivedRequest& r = requests[0];
    EXPECT_EQ(r.host, kProxyHost);
    // The album id travels only as topicId; an albumid parameter must not appear at all.
    EXPECT_EQ(Param(r, u"topicId"_s), u"V10trip"_s);
    EXPECT_EQ(r.target.find("albumid="), std::string::npos);
    EXPECT_EQ(Param(r, u"hostUin"_s), kOwner);
    // idcNum and hostUin come from the album's key, which the album list builds as
    // idcNum=13&hostUin=12345&albumid=… (see the last test here).
    EXPECT_EQ(Param(r, u"idcNum"_s), u"13"_s);
    // uin is the logged-in account, which here is the same number as the owner.
    EXPECT_EQ(Param(r, u"uin"_s), u"12345"_s);
    EXPECT_EQ(Param(r, u"pageStart"_s), u"0"_s);
    // The first page starts at 0 and asks for up to 400 photos.
    EXPECT_EQ(Param(r, u"pageNum"_s), u"400"_s);
    EXPECT_EQ(Param(r, u"g_tk"_s), QString::number(QzoneToken(u"pskey-abc"_s)));
    EXPECT_EQ(Header(r, "Referer"), u"https://user.qzone.qq.com/12345"_s);
    EXPECT_EQ(Header(r, "Accept-Encoding"), u"gzip, deflate"_s);

    // Each entry is the chosen address, then CRLF, then the preview. The third photo has no raw
    // address, so its url address stands in.
    EXPECT_EQ(urls(), (QStringList{kRaw1 + u"\r\n"_s + kPre1, kRawStore2 + u"\r\n"_s + kPre2,
                                   kUrl3 + u"\r\n"_s + kPre3}));
    // A single pause of 4200, for the one page read.
    EXPECT_EQ(pauses.sleeps(), (QList<qint64>{4200}));
}

struct TitleCase {
    int mode;
    QStringList names;
};

TEST_F(QzonePhotosTest, TheTitleComesFromTheNameOrFromTheDescriptionFirst) {
    listOwner();
    // Mode 1 titles every photo by its name. Mode 0 gives the first photo its description instead,
    // and the other two keep the titles they have under mode 1.
    const TitleCase cases[] = {
        {1, {u"IMG_0001.jpg"_s, u"IMG_0002.jpg"_s, u"山顶.jpg"_s}},
        {0, {u"海边的日落.jpg"_s, u"IMG_0002.jpg"_s, u"山顶.jpg"_s}},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.mode);
        // The mode is set between runs, so each run has to read it afresh for the two cases to
        // differ.
        extension.set(kQzoneTitleMode, QString::number(c.mode));
        // names() is compared as a whole, so this run's titles must be the only ones in the list.
        runPictures(QzoneListPhotos, kTrip);
        EXPECT_EQ(names(), c.names);
    }
}

TEST_F(QzonePhotosTest, TheLargePictureSwitchTakesTheUrlAddress) {
    listOwner();
    // With the switch on, the url address replaces the raw one for photos 1 and 2. Photo 3 is
    // unchanged, since it had only a url address.
    extension.set(kQzoneLargePictures, u"1"_s);
    runPictures(QzoneListPhotos, kTrip);
    EXPECT_EQ(
        urls(),
        (QStringList{u"https://b1.photo.store.qq.com/psb?/V10trip/p1/b/dUrl1"_s + u"\r\n"_s + kPre1,
                     u"https://r.photo.store.qq.com/psb?/V10trip/p2/r/dUrl2"_s + u"\r\n"_s + kPre2,
                     kUrl3 + u"\r\n"_s + kPre3}));
}

// The walk ends when the album's count is reached, whatever else is served.
TEST_F(QzonePhotosTest, AnAlbumWhoseCountIsZeroAsksNothing) {
    listOwner();
    // A copy of the trip album, so its key still names an album whose photos are served.
    AlbumInfo empty = session.albums.At(kTrip);
    empty.name = u"空相册"_s;
    // Only the count is set to zero. The photo list is still served, yet no request may be made.
    empty.photoCount = 0;
    runPictures(QzoneListPhotos, addAlbum(empty));
    EXPECT_EQ(site.countOf(kPhotoListPath), 0);
    EXPECT_TRUE(urls().isEmpty());
}

// One run of the protected-album path. It holds the album index, the scripted answer, and the
// expected numbers of questions, login windows, photo-list requests and pictures.
struct PasswordCase {
    int album;
    bool answer;
    int questions;
    QStringList logins;
    int requests;
    int pictures;
};

// The password question is asked only for a protected album, once; a yes
// opens the login window on the album's page and asks for the same page again.
TEST_F(QzonePhotosTest, AProtectedAlbumOffersItsPasswordOnce) {
    listOwner();
    // Yes on the locked album: one question, a login on the album's page, then the same page
    // again, now served the family fixture, which gives one picture. No: one question, one
    // request, nothing. The family album also gets the refusal, but it is not protected, so
    // nothing is asked and nothing is listed.
    const PasswordCase cases[] = {
        {kLocked, true, 1, {u"https://user.qzone.qq.com/12345/photo/V10locked"_s}, 2, 1},
        {kLocked, false, 1, {}, 1, 0},
        {kFamily, true, 0, {}, 1, 0},
    };
    for (const PasswordCase& c : cases) {
        // The labels are 21, 20 and 11: the album index times ten, plus the answer.
        SCOPED_TRACE(c.album * 10 + c.answer);
        bool loggedIn = false;
        // The route returns the refusal until the login window reports a login, and after that the
        // family album's photos. Each case has its own flag.
        site.route("GET", kProxyHost, kPhotoListPath,
                   [&loggedIn](const httplib::Request&, httplib::Response& res) {
                       res.set_content(Fixture(loggedIn ? "qzone/photos-family.jsonp"
                                                        : "qzone/photos-refused.jsonp"),
                                       "application/javascript");
                   });
        // Gives this case's answer to the password question.
        ScriptedUserPrompt scripted(c.answer);
        LoginBrowser logins;
        logins.onLogin = [&loggedIn](const QString&) { loggedIn = true; };
        // The fixture's environment, but with this scripted prompt and login browser, so questions
        // and logins are counted per case.
        JobEnv caseEnv{session, siteValues, table, observer, scripted, logins, keys, shell};
        site.clearRequests();
        RecordingPacer casePauses;
        ScopedPacer scope(casePauses);
        // The operation is called directly rather than through runPictures. The download state is
        // set to Running around the call and put back to Idle after it.
        session.downState = JobState::Running;
        DownloadJobContext ctx(caseEnv, listingFor(Category::Qq, QqSubType::QzoneAlbums),
                               session.settings(), extension, saveDir.path() + u'/');
        // beginAlbum opens the album on the context before the operation runs on it.
        ctx.beginAlbum(c.album);
        QzoneListPhotos(ctx, c.album);
        // Copied out so that urls() and names() read this run's list.
        downList = ctx.downList();
        session.downState = JobState::Idle;

        EXPECT_EQ(scripted.questions().size(), c.questions);
        if (c.questions) {
            EXPECT_EQ(scripted.questions()[0], u"加密相册，是否输入密码？"_s);
        }
        EXPECT_EQ(logins.logins(), c.logins);
        const auto requests = site.requestsTo(kPhotoListPath);
        ASSERT_EQ(int(requests.size()), c.requests);
        // The retry after a login asks for the same first page, not the next one.
        for (const ReceivedRequest& r : requests)
            EXPECT_EQ(Param(r, u"pageStart"_s), u"0"_s);
        EXPECT_EQ(urls().size(), c.pictures);
        // A pause of 3000 appears only when the question was asked and answered yes, which happens
        // in the first case alone.
        EXPECT_EQ(casePauses.sleeps().contains(3000), c.answer && c.questions);
    }
}

TEST_F(QzonePhotosTest, TheOlderServiceViewsAProtectedAlbumAtOnce) {
    listOwner();
    // The older service reads a protected album from the view-album CGI on sznu.photo.qq.com, over
    // plain http.
    serve("sznu.photo.qq.com", "/cgi-bin/common/cgi_view_album_v2",
          Fixture("qzone/photos-v2.jsonp"));
    runPictures(QzoneListPhotosV2, kLocked);

    const auto views = site.requestsTo("/cgi-bin/common/cgi_view_album_v2");
    ASSERT_EQ(views.size(), 1u);
    EXPECT_FALSE(views[0].https);
    EXPECT_EQ(views[0].host, "sznu.photo.qq.com");
    EXPECT_EQ(Param(views[0], u"albumId"_s), u"V10locked"_s);
    // uin is sent with two leading zeros, as 0012345, unlike the newer service's 12345.
    EXPECT_EQ(Param(views[0], u"uin"_s), u"0012345"_s);
    // This service's g_tk comes from the @skey-xyz value, not from the pskey one.
    EXPECT_EQ(Param(views[0], u"g_tk"_s), QString::number(QzoneToken(u"@skey-xyz"_s)));
    // The paged list is not asked at all for this album.
    EXPECT_EQ(site.countOf("/fcgi-bin/cgi_list_photo"), 0);
    EXPECT_EQ(urls(), QStringList{u"https://b1.photo.store.qq.com/psb?/V10locked/p1/r/dOrigin1\r\n"
                                  u"https://a1.qpic.cn/psb?/V10locked/p1/b/dPre1"_s});
}

// "Q2.txt" in the work folder keeps protected albums on the paged list; an
// empty list then still gets one try on the view-album service.
TEST_F(QzonePhotosTest, TheOlderServiceFallsBackFromItsListToTheView) {
    listOwner();
    // Only the marker's existence matters; it is created empty.
    QFile marker(session.workDir + u"Q2.txt"_s);
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    serve("szplist.photo.qq.com", "/fcgi-bin/cgi_list_photo", Fixture("qzone/photos-empty.jsonp"));
    serve("sznu.photo.qq.com", "/cgi-bin/common/cgi_view_album_v2",
          Fixture("qzone/photos-v2.jsonp"));
    // The second text slot names the host where the paged list is asked.
    listing.setText(TextSlot::Second, u"szplist.photo.qq.com"_s);
    runPictures(QzoneListPhotosV2, kLocked);

    const auto lists = site.requestsTo("/fcgi-bin/cgi_list_photo");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].host, "szplist.photo.qq.com");
    EXPECT_EQ(Param(lists[0], u"topicId"_s), u"V10locked"_s);
    // This list asks for up to 500 photos per page, against 400 on the newer service.
    EXPECT_EQ(Param(lists[0], u"pageNum"_s), u"500"_s);
    // The empty list gives way to exactly one view-album request, which brings the one picture.
    EXPECT_EQ(site.countOf("/cgi-bin/common/cgi_view_album_v2"), 1);
    EXPECT_EQ(urls().size(), 1);
}

TEST_F(QzonePhotosTest, TheOlderServiceLeavesThePostsAlone) {
    listOwner();
    // A posts album built by hand with this name and cover. The older service must send no request
    // for it.
    AlbumInfo posts;
    posts.name = u"说说里的图片"_s;
    posts.cover = u"123"_s;
    runPictures(QzoneListPhotosV2, addAlbum(posts));
    EXPECT_TRUE(site.requests().empty());
}

// An id written with a query's own characters stays one value.
TEST_F(QzonePhotosTest, AnAlbumIdIsOneQueryValue) {
    logIn();
    serveQzone();
    // The first album page holds a single album whose id contains &, = and #. Every later page
    // gets the end fixture.
    site.route(
        "GET", kProxyHost, kAlbumListPath, [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_param_value("pageStart") == "0"
                                ? std::string(R"(shine5_Callback({"data" : {"list" : [)"
                                              R"({"id" : "V1&topicId=x#y", "name" : "怪", )"
                                              R"("pre" : "", "priv" : 1, "total" : 1, }]}});)")
                                : Fixture("qzone/albums-end.jsonp"),
                            "application/javascript");
        });
    runList(QzoneListAlbums, kOwner);
    ASSERT_EQ(session.albums.count(), 1);
    // In the key the id is percent-encoded: & as %26, = as %3D and # as %23. Its ampersand
    // therefore cannot split the key's fields.
    EXPECT_EQ(session.albums.At(0).key, u"idcNum=13&hostUin=12345&albumid=V1%26topicId%3Dx%23y"_s);
    site.clearRequests();
    runPictures(QzoneListPhotos, 0);
    const auto requests = site.requestsTo(kPhotoListPath);
    ASSERT_EQ(requests.size(), 1u);
    // The photo request gets the id back decoded and whole, in topicId.
    EXPECT_EQ(Param(requests[0], u"topicId"_s), u"V1&topicId=x#y"_s);
}

} // namespace
} // namespace phodex::test
