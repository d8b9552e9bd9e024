// SPDX-License-Identifier: MIT
#include "adapters/baidu/baiduadapters.h"
#include "sites/common/portfoliosite.h"

namespace phodex::test {
namespace {

// The host serves the user page, the album list service and the album picture pages.
const std::string kAlbumHost = "xiangce.baidu.com";
constexpr Category kBaidu = Category::Baidu;
// A successful answer listing no picture. It ends an album's paging, or stands for an album that
// shows nothing.
const std::string kEmptyList = R"({"errno":0,"data":{"picture_list":[]}})";

using BaiduTest = PortfolioSiteTest;

// Albums come from the user page and then from the album list service, asked by album_sign.
TEST_F(BaiduTest, ListsTheUserPagesAlbumsThenTheServicesUntilItRepeatsItself) {
    servePage(kAlbumHost, "/u/alice", Fixture("baidu/user.html"));
    // The service answers an album it already named with the same list.
    servePagesBy(kAlbumHost, "/album/list/alice", "album_sign",
                 {{"s2", Fixture("baidu/albums.json")}, {"s3", Fixture("baidu/albums.json")}});
    // The extra query on the user address must not change the owner folder, which stays "alice".
    dispatch(kBaidu, u"https://xiangce.baidu.com/u/alice?from=x"_s);

    EXPECT_EQ(listing.ownerFolder, u"alice"_s);
    // Exactly s2 and s3 are asked of the service, with no request for s1. The identical answer for
    // s3 stops the listing.
    EXPECT_EQ(paramsAsked("/album/list/alice", "album_sign"),
              (std::vector<std::string>{"s2", "s3"}));
    // Albums without a sign, and what the page holds past its end, are none.
    EXPECT_EQ(albumNames(), (QStringList{u"西湖"_s, u"Plain"_s, u"古镇"_s}));
    const auto albums = session.albums.snapshot();
    ASSERT_EQ(albums.size(), 3u);
    EXPECT_EQ(albums[0].key, u"s1"_s);
    EXPECT_EQ(albums[0].photoCount, 12);
    EXPECT_EQ(albums[0].cover, u"http://b.hiphotos.baidu.com/c1.jpg"_s);
    // An album listed without a count keeps photoCount 0.
    EXPECT_EQ(albums[1].photoCount, 0);
    EXPECT_EQ(albums[2].key, u"s3"_s);
    EXPECT_EQ(albums[2].photoCount, 7);
    EXPECT_EQ(albums[2].cover, u"http://b.hiphotos.baidu.com/c3.jpg"_s);
}

// An album's picture list is asked by offset pn until a page lists no picture.
TEST_F(BaiduTest, ReadsAnAlbumAsOriginalsPageByPageUntilAPageHasNoPicture) {
    servePagesBy(kAlbumHost, "/picture/album/list/s1", "pn",
                 {{"0", Fixture("baidu/photos.json")}, {"2", kEmptyList}});
    AlbumInfo album;
    album.name = u"西湖"_s;
    album.key = u"s1"_s;
    album.photoCount = 2;
    runPictures(BaiduListPhotos, addAlbum(album));

    // pn goes from 0 to 2 after a first page that gave two pictures. The empty page at 2 ends the
    // album.
    EXPECT_EQ(paramsAsked("/picture/album/list/s1", "pn"), (std::vector<std::string>{"0", "2"}));
    // Only the scaled copy's folders are replaced; an address in another
    // layout is kept.
    EXPECT_EQ(urls(), (QStringList{u"http://b.hiphotos.baidu.com/album/pic/item/p1.jpg"_s,
                                   u"http://c.hiphotos.baidu.com/other/p2.jpg"_s}));
    const QStringList files = names();
    ASSERT_EQ(files.size(), 2);
    EXPECT_TRUE(files[0].contains(u"断桥"_s)) << files[0].toStdString();
    EXPECT_TRUE(files[1].contains(u"西湖"_s)) << files[1].toStdString();
    // A normal album that ends on an empty page raises no question.
    EXPECT_TRUE(prompt.questions().isEmpty());
}

// Only a page the site really sent can say the album is private: a page
// that is missing, never arrived or came empty ends the album without a
// question.
TEST_F(BaiduTest, AMissingOrBrokenAlbumPageAsksNothing) {
    // The broken album's page is cut off mid-body. The "missing" key has no route at all, and
    // "empty" answers with no bytes.
    site.route("GET", kAlbumHost, "/picture/album/list/broken", site.resetMidBody());
    servePage(kAlbumHost, "/picture/album/list/empty", "");
    for (const char* key : {"missing", "broken", "empty"}) {
        SCOPED_TRACE(key);
        AlbumInfo album;
        album.name = u"私密"_s;
        album.key = QString::fromLatin1(key);
        album.photoCount = 5;
        runPictures(BaiduListPhotos, addAlbum(album));
        EXPECT_TRUE(urls().isEmpty());
    }
    EXPECT_EQ(site.requestsTo("/picture/album/list/missing").size(), 1u);
    // At least one request, since the cut-off page may be asked again.
    EXPECT_GE(site.requestsTo("/picture/album/list/broken").size(), 1u);
    EXPECT_EQ(site.requestsTo("/picture/album/list/empty").size(), 1u);
    EXPECT_TRUE(prompt.questions().isEmpty());
    // No login page is opened for any of the three.
    EXPECT_TRUE(browser.logins().isEmpty());
}

TEST_F(BaiduTest, AnAlbumThatShowsNothingOffersTheLoginOnceAndIsReadAgain) {
    // Per case: the album's claimed photo count, the queued answer, and the expected new
    // questions, new logins and album page requests.
    const struct {
        int photoCount;
        bool answer;
        qsizetype questions;
        qsizetype logins;
        size_t requests;
    } cases[] = {
        {5, false, 1, 0, 1},
        {5, true, 1, 1, 2},
        {0, true, 0, 0, 1},
    };
    // Every case reads an album whose one page lists no picture.
    servePagesBy(kAlbumHost, "/picture/album/list/s9", "pn", {{"0", kEmptyList}});
    // Traced cases: 5 photos with answer no gives one question, no login, one request. 5 with yes
    // gives one question, one login, then a second read. A count of 0 expects an empty page, so
    // nothing is asked and the queued answer goes unused.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.photoCount << " " << c.answer);
        // Questions and logins pile up across cases, so each case compares differences from these
        // starting sizes.
        const qsizetype questionsBefore = prompt.questions().size();
        const qsizetype loginsBefore = browser.logins().size();
        // The request log is cleared per case, so the request count covers only this run.
        site.clearRequests();
        // The answer is queued before the run, which may or may not consume it.
        prompt.queueAnswer(c.answer);
        AlbumInfo album;
        album.name = u"私密"_s;
        album.key = u"s9"_s;
        album.photoCount = c.photoCount;
        runPictures(BaiduListPhotos, addAlbum(album));

        EXPECT_EQ(prompt.questions().size() - questionsBefore, c.questions);
        EXPECT_EQ(browser.logins().size() - loginsBefore, c.logins);
        if (c.logins > 0) {
            // The login opened is the album's own page address on the real host.
            EXPECT_EQ(browser.logins().back(),
                      u"https://xiangce.baidu.com/picture/album/list/s9"_s);
        }
        EXPECT_EQ(site.requestsTo("/picture/album/list/s9").size(), c.requests);
        EXPECT_TRUE(urls().isEmpty());
    }
}

} // namespace
} // namespace phodex::test
