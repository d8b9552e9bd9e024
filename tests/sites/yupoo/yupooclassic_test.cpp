// SPDX-License-Identifier: MIT
#include "adapters/yupoo/yupooadapters.h"
#include "core/catalogue.h"
#include "yupoosite.h"

#include <QRegularExpression>

namespace phodex::test {
namespace {

// Every list page is fetched with cookies looked up for this address.
const QString kAlbumsAddress = u"http://www.yupoo.com/photos/xiaowang/albums/"_s;
const QString kClassicAlbumKey = u"http://www.yupoo.com/photos/xiaowang/albums/101/"_s;
// Album pages live below this path as "page1/", "page2/" and so on.
const std::string kClassicAlbumPath = "/photos/xiaowang/albums/101/";

// The classic pages: album lists, "detail" album pages and zoom pages.
class YupooClassicTest : public YupooSiteTest {
protected:
    // The base SetUp runs first, so its cookie hook and picture hosts are in place before the zoom
    // route is added.
    void SetUp() override {
        YupooSiteTest::SetUp();
        // Every zoom page names the original of its picture.
        site.route("GET", kClassicHost, "/photos/xiaowang/*",
                   [](const httplib::Request& req, httplib::Response& res) {
                       // Takes the numeric picture id from a zoom-original path; any other path
                       // under the owner gets a 404 from this route.
                       const QRegularExpressionMatch id =
                           QRegularExpression(u"^/photos/xiaowang/(\\d+)/zoom/original/$"_s)
                               .match(QString::fromStdString(req.path));
                       if (!id.hasMatch()) {
                           res.status = 404;
                           return;
                       }
                       const std::string page =
                           QString::fromStdString(Fixture("yupoo/classic-zoom.html"))
                               .replace(u"PICTURE"_s, u"http://pic.yupoo.com/xiaowang/p"_s +
                                                          id.captured(1) + u"/original.jpg"_s)
                               .toStdString();
                       res.set_content(page, "text/html; charset=utf-8");
                   });
    }
    // A third page with no entries is served after the two given pages, which ends the album walk.
    void serveAlbumPages(const std::string& page1, const std::string& page2) {
        servePage(kClassicHost, kClassicAlbumPath + "page1/", page1);
        servePage(kClassicHost, kClassicAlbumPath + "page2/", page2);
        servePage(kClassicHost, kClassicAlbumPath + "page3/",
                  Fixture("yupoo/classic-list-empty.html"));
    }
    int addSpring(qint32 flags = 0) {
        AlbumInfo album;
        album.name = u"春天"_s;
        album.key = kClassicAlbumKey;
        album.flags = flags;
        return addAlbum(album);
    }
    // Counts requests whose path starts "/photos/xiaowang/900", the zoom pages of the fixture's
    // 900x pictures.
    int zoomPagesAsked() const { return site.countOf("/photos/xiaowang/900*"); }
};

TEST_F(YupooClassicTest, ListsTheAlbumPagesUntilOneHoldsNoAlbum) {
    for (int page = 1; page <= 3; ++page)
        servePage(kClassicHost, "/photos/xiaowang/albums/page" + std::to_string(page) + "/",
                  Fixture("yupoo/classic-list-" + std::to_string(page) + ".html"));
    // The empty fourth page is what ends the listing.
    servePage(kClassicHost, "/photos/xiaowang/albums/page4/",
              Fixture("yupoo/classic-list-empty.html"));
    // A collections address, even one naming page 2, is listed from the albums pages starting at
    // page 1.
    dispatch(Category::Yupoo, u"https://www.yupoo.com/photos/xiaowang/collections/page2/"_s);

    EXPECT_EQ(targetsAsked(kClassicHost),
              (std::vector<std::string>{
                  "/photos/xiaowang/albums/page1/", "/photos/xiaowang/albums/page2/",
                  "/photos/xiaowang/albums/page3/", "/photos/xiaowang/albums/page4/"}));
    EXPECT_EQ(listing.subType, kNoSubType); // the classic pages record no variant
    EXPECT_EQ(listing.ownerFolder, u"小王"_s);
    const auto albums = session.albums.snapshot();
    ASSERT_EQ(albums.size(), 4u);
    // A long alt text keeps its last 34 characters, without its closing quote.
    EXPECT_EQ(albumNames(),
              (QStringList{u"相册：2012年春天去杭州西湖边上拍的樱花、柳树、断桥和雷峰塔的照片"_s,
                           u"私人收藏"_s, u"猫"_s, u"旧照片"_s}));
    EXPECT_EQ(albums[0].key, kClassicAlbumKey);
    EXPECT_EQ(albums[2].key, u"http://www.yupoo.com/photos/xiaowang/albums/103/"_s);
    EXPECT_EQ(albums[0].cover, u"http://pic.yupoo.com/xiaowang/c101/square.jpg"_s);
    // An album with no picture gets the site's default set cover.
    EXPECT_EQ(albums[1].cover, u"http://www.yupoo.com/images/default_set_photo.gif"_s);
    EXPECT_EQ((std::vector<int>{albums[0].photoCount, albums[1].photoCount, albums[2].photoCount,
                                albums[3].photoCount}),
              (std::vector<int>{3, 5, 7, 2}));
    EXPECT_EQ((std::vector<qint32>{albums[0].flags, albums[1].flags, albums[2].flags}),
              (std::vector<qint32>{0, kAlbumEncrypted, 0}));
    // The Referer is always the http www address plus the target, although the dispatch used
    // https.
    for (const ReceivedRequest& request : site.requests()) {
        EXPECT_EQ(Header(request, "Cookie"), kBrowserCookies);
        EXPECT_EQ(Header(request, "Referer"),
                  u"http://www.yupoo.com"_s + QString::fromStdString(request.target));
    }
    // There are four lookups, one per list page, all for the albums address.
    EXPECT_EQ(browser.cookieAddresses(), QStringList(4, kAlbumsAddress));
}

TEST_F(YupooClassicTest, AnAlbumsAddressListsThatAlbumFromItsPage) {
    servePage(kClassicHost, kClassicAlbumPath, Fixture("yupoo/classic-album-1.html"));
    // The extra query is dropped, and the request asks for the bare album path.
    dispatch(Category::Yupoo, u"http://www.yupoo.com/photos/xiaowang/albums/101/?from=home"_s);

    EXPECT_EQ(targetsAsked(kClassicHost), std::vector<std::string>{kClassicAlbumPath});
    EXPECT_EQ(listing.ownerFolder, u"小王"_s);
    const auto albums = session.albums.snapshot();
    ASSERT_EQ(albums.size(), 1u);
    EXPECT_EQ(albums[0].name, u"春天"_s);
    EXPECT_EQ(albums[0].key, kClassicAlbumKey);
    // Unlike the current pages, the classic album page gives a photo count.
    EXPECT_EQ(albums[0].photoCount, 3);
    // The Referer for a single album page is just the site root.
    EXPECT_EQ(Header(site.requests().at(0), "Referer"), u"http://www.yupoo.com"_s);
    EXPECT_EQ(Header(site.requests().at(0), "Cookie"), kBrowserCookies);
}

// Large pictures come straight from the album page with no zoom request; originals take one zoom
// page per picture, three here.
TEST_F(YupooClassicTest, OriginalsComeFromTheZoomPagesAndLargePicturesFromTheAlbumPage) {
    serveAlbumPages(Fixture("yupoo/classic-album-1.html"), Fixture("yupoo/classic-album-2.html"));
    const struct {
        bool large;
        QStringList urls;
        int zoomPages;
    } cases[] = {
        {.large = true,
         .urls = {u"http://pic.yupoo.com/xiaowang/p9001/big.jpg"_s,
                  u"http://pic.yupoo.com/xiaowang/p9002/big.jpg"_s,
                  u"http://pic.yupoo.com/xiaowang/p9003/big.jpg"_s},
         .zoomPages = 0},
        {.large = false,
         .urls = {u"http://pic.yupoo.com/xiaowang/p9001/original.jpg"_s,
                  u"http://pic.yupoo.com/xiaowang/p9002/original.jpg"_s,
                  u"http://pic.yupoo.com/xiaowang/p9003/original.jpg"_s},
         .zoomPages = 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.large);
        // Clearing keeps the index from addSpring pointing at this case's album.
        session.albums.clear();
        runYupooPictures(YupooClassicListPhotos, addSpring(), c.large);

        EXPECT_EQ(urls(), c.urls);
        EXPECT_EQ(zoomPagesAsked(), c.zoomPages);
        // Page 1 is fetched exactly once per case, with its picture data reused rather than asked
        // for again.
        EXPECT_EQ(site.countOf(kClassicAlbumPath + "page1/"), 1);
        // Album pages are requested in the "detail" style.
        EXPECT_EQ(site.lastRequestTo(kClassicAlbumPath + "page2/")->target,
                  kClassicAlbumPath + "page2/?style=detail");
        // Named by the title, else the description, else the album.
        ASSERT_EQ(names().size(), 3);
        EXPECT_TRUE(names()[0].startsWith(u"樱花"_s)) << names()[0].toStdString();
        EXPECT_TRUE(names()[1].startsWith(u"柳树"_s)) << names()[1].toStdString();
        EXPECT_TRUE(names()[2].startsWith(u"春天"_s)) << names()[2].toStdString();
        EXPECT_EQ(downList.headers, QStringList(3, u"Referer: "_s + kClassicAlbumKey));
        EXPECT_EQ(descriptionFile(u"春天"_s), Utf16WithMark(u"杭州西湖\r\n2012年4月"_s));
    }
    // Album pages with the browser's cookies, zoom pages with the shared jar.
    const auto zoom = site.lastRequestTo("/photos/xiaowang/9001/zoom/original/");
    ASSERT_TRUE(zoom.has_value());
    // Zoom pages are sent without the browser's cookies, only the shared jar's, which is empty
    // here.
    EXPECT_EQ(Header(*zoom, "Cookie"), u""_s);
    EXPECT_EQ(Header(*zoom, "Referer"),
              u"http://www.yupoo.com/photos/xiaowang/9001/zoom/original/"_s);
    // Album pages still carry the browser's cookies.
    EXPECT_EQ(Header(*site.lastRequestTo(kClassicAlbumPath + "page1/"), "Cookie"), kBrowserCookies);
}

TEST_F(YupooClassicTest, AZoomPageRefusingOriginalsEndsTheAlbumWithAMessage) {
    serveAlbumPages(Fixture("yupoo/classic-album-1.html"), Fixture("yupoo/classic-album-2.html"));
    // Only picture 9002's zoom page refuses.
    servePage(kClassicHost, "/photos/xiaowang/9002/zoom/original/",
              Fixture("yupoo/classic-zoom-refused.html"));
    // The walk goes no further: only picture 9001 is kept, the login message is shown, and page 2
    // is never asked for.
    runYupooPictures(YupooClassicListPhotos, addSpring(), false);

    EXPECT_EQ(urls(), QStringList{u"http://pic.yupoo.com/xiaowang/p9001/original.jpg"_s});
    EXPECT_EQ(prompt.informations(),
              QStringList{u"请先在登录菜单里登录你的又拍帐号,登录时勾上下次自动登录"_s});
    EXPECT_EQ(site.countOf(kClassicAlbumPath + "page2/"), 0);
}

TEST_F(YupooClassicTest, APasswordAlbumAnsweredNoFetchesNothingMore) {
    serveAlbumPages(Fixture("yupoo/classic-album-password.html"),
                    Fixture("yupoo/classic-album-2.html"));
    prompt.queueAnswer(false);
    runYupooPictures(YupooClassicListPhotos, addSpring(kAlbumEncrypted), false);

    EXPECT_EQ(prompt.questions(), QStringList{u"加密相册,是否输入密码"_s});
    // Only page 1, in the detail style, is requested before the walk stops.
    EXPECT_EQ(targetsAsked(kClassicHost),
              std::vector<std::string>{kClassicAlbumPath + "page1/?style=detail"});
    EXPECT_TRUE(urls().isEmpty());
    EXPECT_TRUE(FilesBelow(saveDir.path()).isEmpty());
}

// Album lists and album pages are served only on v.yupoo.com, with no fixture.
TEST_F(YupooClassicTest, AVideoAlbumIsListedOnItsOwnHostWithItsOwnCells) {
    const std::string path = "/photos/xiaowang/albums/";
    servePage("v.yupoo.com", path + "page1/",
              "<title>小王的相册</title><div id=\"albumsList\"><li class=\"set-case\"><a "
              "href=\"/photos/xiaowang/albums/7/\"><img src=\"http://pic.yupoo.com/v7.jpg\" "
              "alt=\"视频\" /></a><b>1</b></li></div>");
    servePage("v.yupoo.com", path + "page2/", Fixture("yupoo/classic-list-empty.html"));
    // The video album's page uses "Photo" cells with a photos['77'] script entry; its small.jpg
    // picture is given as big.jpg when large is chosen.
    servePage("v.yupoo.com", path + "7/page1/",
              "<td class=\"Photo\"><script>photos['77']={title:'片头'};</script><img "
              "src=\"http://pic.yupoo.com/xiaowang/v77/small.jpg\"></td>");
    servePage("v.yupoo.com", path + "7/page2/", Fixture("yupoo/classic-list-empty.html"));
    // Addresses on the video-album host keep it: it is no user's subdomain.
    for (const QString& address : {u"https://v.yupoo.com/photos/xiaowang/albums/"_s,
                                   u"http://v.yupoo.com/photos/xiaowang/collections/page2/"_s}) {
        SCOPED_TRACE(address.toStdString());
        // Each address, whether https or a collections page, is listed from the albums pages on
        // the video host.
        dispatch(Category::Yupoo, address);
        EXPECT_EQ(targetsAsked("v.yupoo.com"),
                  (std::vector<std::string>{path + "page1/", path + "page2/"}));
        EXPECT_TRUE(targetsAsked(kClassicHost).empty());
        const auto albums = session.albums.snapshot();
        ASSERT_EQ(albums.size(), 1u);
        EXPECT_EQ(albums[0].key, u"http://v.yupoo.com/photos/xiaowang/albums/7/"_s);

        // Index 0 is the single album just listed.
        runYupooPictures(YupooClassicListPhotos, 0, true);
        EXPECT_EQ(urls(), QStringList{u"http://pic.yupoo.com/xiaowang/v77/big.jpg"_s});
    }
}

} // namespace
} // namespace phodex::test
