// SPDX-License-Identifier: MIT
#include "adapters/babytree/babytreeadapters.h"
#include "adapters/babytree/babytreesubtypes.h"
#include "core/catalogue.h"
#include "sites/common/portfoliosite.h"

namespace phodex::test {
namespace {

// The newer home pages and the older user script live on different hosts, so each test can check
// which of the two a run reached.
const std::string kHomeHost = "home.babytree.com";
const std::string kMainHost = "www.babytree.com";
constexpr Category kBabytree = Category::Babytree;

// Adds a route for the older user script and a helper that follows whatever picture path the
// listing picked.
class BabytreeTest : public PortfolioSiteTest {
protected:
    // The older user pages: album lists, albums and photo pages all come
    // from one script, told apart by "view".
    void serveOlderPages() {
        // One route answers every view of the script. A combination no branch matches keeps an
        // empty body and gets a 404 below.
        site.route("GET", kMainHost, "/user/showuser.php",
                   [](const httplib::Request& req, httplib::Response& res) {
                       const std::string view = req.get_param_value("view");
                       const std::string pg = req.get_param_value("pg");
                       std::string body;
                       // Matched views are album list pages 1 and 2, album 21, and photo 31 with
                       // show=big. Any other photo view, such as photo 32, gets a page without an
                       // img, so that photo must keep its list picture.
                       if (view == "album_list" && pg == "1")
                           body = Fixture("babytree/older-albums-1.html");
                       else if (view == "album_list" && pg == "2")
                           body = Fixture("babytree/older-albums-2.html");
                       else if (view == "album" && req.get_param_value("album_id") == "21")
                           body = Fixture("babytree/older-album.html");
                       else if (view == "photo" && req.get_param_value("show") == "big" &&
                                req.get_param_value("photo_id") == "31")
                           body = "<img src=\"https://pic.babytreeimg.com/b/31.jpg\">";
                       else if (view == "photo")
                           body = "<p>no picture</p>";
                       // An empty body means no branch matched. For example, album_list with pg=3
                       // answers 404. The fallback test expects the listing never to ask for that
                       // page.
                       res.status = body.empty() ? 404 : 200;
                       res.set_content(body, "text/html");
                   });
    }
    // Looks up the site table's row for the sub type the listing left and runs that row's first
    // picture operation. The test therefore follows the listing's choice (Fallback in the
    // older-pages test) instead of naming an adapter. The row is asserted non-null before at(0) is
    // used.
    void runPicturesOfSubType(int albumIndex) {
        const SubType subType = listing.subType;
        const SiteRow* row = table.rowFor(kBabytree, subType);
        ASSERT_NE(row, nullptr);
        runPictures(table.picture(row->pictureOps.at(0)), albumIndex, subType);
    }
};

// Listing from the home host's paged script. Pages other than 1 and 2 answer 404.
TEST_F(BabytreeTest, ListsAUsersAlbumsFromTheHomePagesScript) {
    servePagesBy(
        kHomeHost, "/xiaoming/photo/list", "pg",
        {{"1", Fixture("babytree/albums-1.html")}, {"2", Fixture("babytree/albums-2.html")}});
    // The address names pg=4, yet only pages 1 and 2 are expected to be asked. The listing starts
    // from page 1 whatever page the address shows, and asks for no third page.
    dispatch(kBabytree, u"https://home.babytree.com/xiaoming/photo/list?pg=4"_s);

    EXPECT_EQ(targetsAsked(kHomeHost),
              (std::vector<std::string>{"/xiaoming/photo/list?pg=1", "/xiaoming/photo/list?pg=2"}));
    // The home pages were enough, so the older script on the main host must stay untouched.
    EXPECT_TRUE(targetsAsked(kMainHost).empty());
    EXPECT_EQ(listing.subType, BabytreeSubType::Albums);
    EXPECT_EQ(listing.ownerFolder, u"小明妈妈"_s);
    EXPECT_EQ(listing.text(TextSlot::First), u"xiaoming"_s);
    // Only the album list's own script: no friend's album.
    EXPECT_EQ(albumNames(), (QStringList{u"宝宝"_s, u"满月"_s, u"旅行"_s}));
    // Album keys keep the form the page gave. The first is a full address, the second a bare path.
    // A missing cover stays an empty string.
    const auto albums = session.albums.snapshot();
    ASSERT_EQ(albums.size(), 3u);
    EXPECT_EQ(albums[0].key, u"https://home.babytree.com/xiaoming/album/11"_s);
    EXPECT_EQ(albums[0].cover, u"https://pic.babytreeimg.com/c/11.jpg"_s);
    EXPECT_EQ(albums[0].photoCount, 24);
    EXPECT_EQ(albums[1].key, u"/xiaoming/album/12"_s);
    EXPECT_EQ(albums[1].cover, QString());
    EXPECT_EQ(albums[2].photoCount, 7);
}

// The album feed is read page by page. Every photo on a feed page has its own page fetched before
// the next feed page is asked for, and the empty list on page 3 ends the album.
TEST_F(BabytreeTest, ReadsAnAlbumsFeedUntilItRunsDryTakingEachPhotosBigPicture) {
    servePagesBy(
        kHomeHost, "/xiaoming/albumAjax/11", "pg",
        {{"1",
          R"({"list":[{"href":"https:\/\/home.babytree.com\/xiaoming\/photo\/901",)"
          R"("img":"https:\/\/pic.babytreeimg.com\/s\/901.jpg","title":"\u7b2c\u4e00"},)"
          R"({"href":"\/xiaoming\/photo\/902","img":"https:\/\/pic.babytreeimg.com\/s\/902.jpg",)"
          R"("title":"b"}]})"},
         {"2", R"({"list":[{"href":"\/xiaoming\/photo\/903","img":"https:\/\/pic.babytreeimg.com)"
               R"(\/s\/903.jpg","title":"c"}]})"},
         {"3", R"({"list":[]})"}});
    // Photos 901 and 903 have a big picture url. Photo 902's "big" object has none.
    servePage(kHomeHost, "/xiaoming/photo/901",
              R"({"photo":{"big":{"url":"https:\/\/pic.babytreeimg.com\/b\/901.jpg"}}})");
    servePage(kHomeHost, "/xiaoming/photo/902", R"({"photo":{"big":{}}})");
    servePage(kHomeHost, "/xiaoming/photo/903",
              R"({"photo":{"big":{"url":"https:\/\/pic.babytreeimg.com\/b\/903.jpg"}}})");
    AlbumInfo album;
    album.key = u"https://home.babytree.com/xiaoming/album/11"_s;
    // Runs the feed operation directly on one album, without a listing first.
    runPictures(BabytreeListPhotos, addAlbum(album));

    // The expected order interleaves feed pages with photo pages. The feed asks format=json, and
    // page 3 is asked once even though it holds nothing.
    EXPECT_EQ(targetsAsked(kHomeHost),
              (std::vector<std::string>{
                  "/xiaoming/albumAjax/11?format=json&pg=1", "/xiaoming/photo/901",
                  "/xiaoming/photo/902", "/xiaoming/albumAjax/11?format=json&pg=2",
                  "/xiaoming/photo/903", "/xiaoming/albumAjax/11?format=json&pg=3"}));
    // A photo page without a big picture leaves the list's picture.
    EXPECT_EQ(urls(), (QStringList{u"https://pic.babytreeimg.com/b/901.jpg"_s,
                                   u"https://pic.babytreeimg.com/s/902.jpg"_s,
                                   u"https://pic.babytreeimg.com/b/903.jpg"_s}));
    ASSERT_EQ(names().size(), 3);
    // The first item's title is a JSON unicode escape. It must come out decoded in the picture's
    // name.
    EXPECT_TRUE(names()[0].startsWith(u"第一"_s)) << names()[0].toStdString();
}

// A user whose home album list shows no album is listed again from the older script.
TEST_F(BabytreeTest, AUserWithoutAlbumsOnTheHomePagesIsListedAndReadFromTheOlderPages) {
    servePagesBy(kHomeHost, "/ximu/photo/list", "pg",
                 {{"1", "<html><title>西木的相册</title><p>还没有相册</p></html>"}});
    serveOlderPages();
    dispatch(kBabytree, u"https://home.babytree.com/ximu/"_s);

    // The sub type records that the older pages were used. The picture run below relies on it to
    // pick the older path.
    EXPECT_EQ(listing.subType, BabytreeSubType::Fallback);
    // The older script is asked with uid "uximu" for the user "ximu". It is asked album list pages
    // 1 and 2 only.
    EXPECT_EQ(targetsAsked(kMainHost),
              (std::vector<std::string>{
                  "/user/showuser.php?uid=uximu&tab=photo&view=album_list&order=&pg=1",
                  "/user/showuser.php?uid=uximu&tab=photo&view=album_list&order=&pg=2"}));
    // The owner is expected as 西木, taken from the home page whose title reads 西木的相册.
    EXPECT_EQ(listing.ownerFolder, u"西木"_s);
    EXPECT_EQ(albumNames(), (QStringList{u"春游"_s, u"生日"_s, u"公园"_s}));
    const auto albums = session.albums.snapshot();
    ASSERT_EQ(albums.size(), 3u);
    // The older script's album key is a relative path with album_id=21. The picture run requests
    // it as is, plus a pg parameter.
    EXPECT_EQ(albums[0].key, u"/user/showuser.php?uid=uximu&tab=photo&view=album&album_id=21"_s);
    EXPECT_EQ(albums[0].cover, u"https://pic.babytreeimg.com/c/21.jpg"_s);
    EXPECT_EQ(albums[0].photoCount, 9);

    // Clears the listing's requests so the next check sees only the picture run.
    site.clearRequests();
    runPicturesOfSubType(0);
    // Photo pages are asked with show=big and without the tab parameter.
    EXPECT_EQ(targetsAsked(kMainHost),
              (std::vector<std::string>{
                  "/user/showuser.php?uid=uximu&tab=photo&view=album&album_id=21&pg=1",
                  "/user/showuser.php?uid=uximu&view=photo&photo_id=31&show=big",
                  "/user/showuser.php?uid=uximu&view=photo&photo_id=32&show=big"}));
    // Photo 32's page has no img, so its picture stays the small one from the album page.
    EXPECT_EQ(urls(), (QStringList{u"https://pic.babytreeimg.com/b/31.jpg"_s,
                                   u"https://pic.babytreeimg.com/s/32.jpg"_s}));
    ASSERT_EQ(names().size(), 2);
    EXPECT_TRUE(names()[1].startsWith(u"第二张"_s)) << names()[1].toStdString();
}

} // namespace
} // namespace phodex::test
