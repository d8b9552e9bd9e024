// SPDX-License-Identifier: MIT
#include "adapters/qzone/qzoneadapters.h"
#include "adapters/qzone/qzonesubtypes.h"
#include "adapters/qzone/qzonetoken.h"
#include "core/catalogue.h"
#include "jobs/downloadjob.h"
#include "jobs/listjob.h"
#include "net/cookiejar.h"
#include "qqsite.h"

#include <QDir>
#include <QNetworkCookie>

namespace phodex::test {
namespace {

// Tests the QQ group album adapter through the Qzone proxy. logInToGroups adds a group cookie and
// a stored page token on top of the QQ login. serveGroup answers the album and photo list calls
// with a first page from fixtures and an end page after it. The tests check the parameters each
// call carries, the albums and pictures that come back, and a download whose folder is named from
// the creation time.
const std::string kGroupAlbums = "/proxy/domain/u.photo.qzone.qq.com/cgi-bin/upp/qun_list_album_v2";
const std::string kGroupPhotos = "/proxy/domain/u.photo.qzone.qq.com/cgi-bin/upp/qun_list_photo_v2";
const QString kGroup = u"778899"_s;
const QString kPageToken = u"0f1e2d3c4b5a69788796a5b4c3d2e1f0"_s;

class QqGroupTest : public QqSiteTest {
protected:
    // Adds a guin cookie for all of .qq.com and stores the page token, which reappears below as
    // the qzonetoken parameter.
    void logInToGroups() {
        logIn();
        QNetworkCookie guin("guin", "o012345");
        guin.setDomain(u".qq.com"_s);
        guin.setPath(u"/"_s);
        CookieJar::instance().insert(guin);
        siteValues.setValue(kQzonePageTokenKey, kPageToken);
    }
    void serveGroup() {
        site.route("GET", kProxyHost, kGroupAlbums,
                   [](const httplib::Request& req, httplib::Response& res) {
                       // Any start other than 0 gets the end fixture, so listing stops after the
                       // second call.
                       res.set_content(Fixture(req.get_param_value("start") == "0"
                                                   ? "qqgroup/albums-0.jsonp"
                                                   : "qqgroup/albums-end.jsonp"),
                                       "application/javascript");
                   });
        site.route("GET", kProxyHost, kGroupPhotos,
                   [](const httplib::Request& req, httplib::Response& res) {
                       // The second photo page is a bare code 0 reply with no list, which ends the
                       // album.
                       res.set_content(req.get_param_value("start") == "0"
                                           ? Fixture("qqgroup/photos-gA1.jsonp")
                                           : std::string("shine4_Callback({\"code\":0})"),
                                       "application/javascript");
                   });
        servePictures();
    }
};

TEST_F(QqGroupTest, ListsTheGroupsAlbums36AtATimeAsTheViewer) {
    logInToGroups();
    serveGroup();
    runList(QqGroupListAlbums, kGroup);

    const auto requests = site.requestsTo(kGroupAlbums);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(Param(requests[0], u"start"_s), u"0"_s);
    // The second call starts at 36, the page size sent as num.
    EXPECT_EQ(Param(requests[1], u"start"_s), u"36"_s);
    const ReceivedRequest& r = requests[0];
    EXPECT_EQ(Param(r, u"qunId"_s), kGroup);
    // uin is the viewer's number, not the group's.
    EXPECT_EQ(Param(r, u"uin"_s), u"12345"_s);
    EXPECT_EQ(Param(r, u"num"_s), u"36"_s);
    EXPECT_EQ(Param(r, u"qzonetoken"_s), kPageToken);
    // g_tk is the token derived from the login's pskey.
    EXPECT_EQ(Param(r, u"g_tk"_s), QString::number(QzoneToken(u"pskey-abc"_s)));
    EXPECT_EQ(Header(r, "Referer"),
              u"https://h5.qzone.qq.com/groupphoto/index?inqq=3&groupId=778899"_s);

    EXPECT_EQ(albumNames(), (QStringList{u"班级聚会"_s, u"毕业照"_s}));
    const AlbumInfo first = session.albums.At(0);
    // The key is one query string built from the token, group, album id gA1, the viewer as both
    // uin and hostUin, and g_tk.
    EXPECT_EQ(first.key, u"qzonetoken="_s + kPageToken +
                             u"&qunId=778899&albumId=gA1&uin=12345&hostUin=12345&g_tk="_s +
                             QString::number(QzoneToken(u"pskey-abc"_s)));
    EXPECT_EQ(first.cover, u"https://a1.qpic.cn/qun/gA1/cover"_s);
    // The time uses full-width colons, which the folder test relies on.
    EXPECT_EQ(first.info, u"2015-01-01 10：00：00"_s);
    EXPECT_EQ(first.photoCount, 2);
    EXPECT_EQ(listing.text(TextSlot::First), u"12345"_s);
}

TEST_F(QqGroupTest, ANotLoggedInAnswerEndsTheListing) {
    logInToGroups();
    serve(kProxyHost, kGroupAlbums, Fixture("qqgroup/not-logged-in.jsonp"));
    runList(QqGroupListAlbums, kGroup);
    // One not-logged-in reply ends listing with no further call.
    EXPECT_EQ(site.countOf(kGroupAlbums), 1);
    EXPECT_TRUE(session.albums.isEmpty());
}

TEST_F(QqGroupTest, PhotosTakeTheRawElseTheHdElseTheBigAddress) {
    logInToGroups();
    serveGroup();
    runList(QqGroupListAlbums, kGroup);
    // Clears the listing's requests so only photo calls are counted.
    site.clearRequests();
    runPictures(QqGroupListPhotos, 0, QqSubType::QqGroupAlbums);

    // The three expected addresses follow the order raw, else hd, else big, one picture per case.
    EXPECT_EQ(urls(), (QStringList{u"https://a1.qpic.cn/qun/gA1/p1/raw"_s,
                                   u"https://a1.qpic.cn/qun/gA1/p2/b/800"_s,
                                   u"https://a1.qpic.cn/qun/gA1/p3/800?w=1"_s}));
    EXPECT_EQ(downList.names, (QStringList{u"合照1.jpg"_s, u"合照2.jpg"_s, u"合照3.jpg"_s}));
    const auto requests = site.requestsTo(kGroupPhotos);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(Param(requests[0], u"albumId"_s), u"gA1"_s);
    EXPECT_EQ(Param(requests[0], u"qunId"_s), kGroup);
    // Photo pages are 500 long, so the second call starts at 500.
    EXPECT_EQ(Param(requests[0], u"num"_s), u"500"_s);
    EXPECT_EQ(Param(requests[1], u"start"_s), u"500"_s);
    // Photo calls send qun.qq.com as Referer, unlike the h5 Referer of album calls.
    EXPECT_EQ(Header(requests[0], "Referer"), u"https://qun.qq.com/group"_s);
}

// Escape ?5 of the folder names is the album's creation time, made fit for a
// folder name by the full-width colon.
TEST_F(QqGroupTest, TheCreationTimeNamesTheAlbumFolder) {
    logInToGroups();
    serveGroup();
    session.updateSettings([](SettingsRecord& record) {
        // ?5 is put in front of the album name for the Qq category.
        record.profileFor(Category::Qq).folderPrefix = u"?5 "_s;
        return true;
    });
    ListJob list(env);
    // The group id goes through the list job with Category::Qq and the group subtype.
    const auto listed = list.run(ListJobRequest{kGroup, Category::Qq, QqSubType::QqGroupAlbums});
    ASSERT_TRUE(listed.has_value());
    listing = listed->listing;
    ASSERT_EQ(listing.subType, QqSubType::QqGroupAlbums);
    DownloadJob download(env);
    const auto result = download.run(DownloadJobRequest{saveDir.path(), {0}, listing});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->saved, 3);
    // The folder is the group id, then the time with full-width colons and the album name:
    // 778899/2015-01-01 10：00：00 班级聚会.
    const QDir album(saveDir.path() + u"/778899/2015-01-01 10：00：00 班级聚会"_s);
    // Besides the three pictures, the folder holds pic.korvo, which sorts first by name.
    EXPECT_EQ(album.entryList(QDir::Files, QDir::Name),
              (QStringList{u"pic.korvo"_s, u"合照1.jpg"_s, u"合照2.jpg"_s, u"合照3.jpg"_s}));
}

} // namespace
} // namespace phodex::test
