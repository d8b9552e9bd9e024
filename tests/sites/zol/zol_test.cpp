// SPDX-License-Identifier: MIT
#include "adapters/zol/zoladapters.h"
#include "adapters/zol/zolsubtypes.h"
#include "core/catalogue.h"
#include "sites/common/gallerysite.h"
#include "support/testfiles.h"
#include "text/codepage.h"

namespace phodex::test {
namespace {

// The album and photo pages are served under kZolHost and the product page under kProductHost; the
// tests count asked paths per host, so a page served under the wrong host is simply never asked.
const std::string kZolHost = "photo.zol.com.cn";
const std::string kProductHost = "detail.zol.com.cn";
// Used both as the address the product listing is given and as the key its one album must carry;
// its path is the one served in the product tests.
const QString kProductPage = u"https://detail.zol.com.cn/1234/5678/pic.shtml"_s;

// One album page item as the photo pages write it.
std::string PhotoItem(int id, const std::string& src, const std::string& title) {
    // Each item carries a "pic_" id, a photo page link and an img whose src and title the photo
    // listing reads; the title begins the downloaded file's name, and an empty title is allowed,
    // as in the second item of the two-page test.
    return "<li id=\"pic_" + std::to_string(id) + "\"><a href=\"/xiaoming/photo/" +
           std::to_string(id) + ".html\"><img src=\"" + src + "\" title=\"" + title +
           "\"></a></li>\n";
}

// In GBK, as the site sends its pages.
std::string PhotoPage(const std::string& items, bool more) {
    // more picks the page's tail: a "下一页" link says another page follows, the "末页" span marks the
    // last page, which is what ends each photo walk below.
    const std::string page =
        "<html><body><ul>" + items + "</ul>" +
        (more ? "<a href=\"#\" class=\"nor\">下一页</a>" : "<span class=\"cur\">末页</span>") +
        "</body></html>";
    // The page is written as UTF-8 source text and converted here, so the listing has to decode
    // GBK to recover titles such as "海边" and "山".
    return ToGbk(QString::fromStdString(page)).toStdString();
}

class ZolTest : public GallerySiteTest {
protected:
    // Sets only name and key and returns the album's index for runPictures; the key is a path
    // prefix that takes the page number and ".html", so "/xiaoming/album/101_" is read as
    // "/xiaoming/album/101_1.html", "/xiaoming/album/101_2.html" and so on.
    int addZolAlbum(const QString& key, const QString& name = u"旅行"_s) {
        AlbumInfo album;
        album.name = name;
        album.key = key;
        return addAlbum(album);
    }
    void listPhotos(const QString& key) {
        // The site's log is emptied first so targetsAsked sees only this album's pages, which lets
        // a test call this more than once.
        site.clearRequests();
        runPictures(ZolListPhotos, addZolAlbum(key));
    }
};

// Albums pages are album_N.html counted from 1; the walk stops after page 2 because that fixture
// has no link to a further page, and every request must go over HTTPS asking for gzip or deflate.
TEST_F(ZolTest, ListsTheUsersAlbumsPageByPageUntilNoPageLinksOn) {
    servePage(kZolHost, "/xiaoming/album_1.html", Fixture("zol/albums-1.html"));
    servePage(kZolHost, "/xiaoming/album_2.html", Fixture("zol/albums-2.html"));
    list(ZolListAlbums, u"xiaoming"_s);

    EXPECT_EQ(targetsAsked(kZolHost),
              (std::vector<std::string>{"/xiaoming/album_1.html", "/xiaoming/album_2.html"}));
    for (const ReceivedRequest& r : site.requests()) {
        EXPECT_TRUE(r.https);
        EXPECT_EQ(Header(r, "Accept-Encoding"), u"gzip, deflate"_s);
    }
    // Three albums from two pages; each key is the album path ending in "_" so a page number can
    // follow, and an empty album keeps a count of 0.
    const auto albums = session.albums.snapshot();
    ASSERT_EQ(albums.size(), 3u);
    EXPECT_EQ(albumNames(), (QStringList{u"旅行 Trip"_s, u"家人"_s, u"空相册"_s}));
    EXPECT_EQ(albums[0].key, u"/xiaoming/album/101_"_s);
    EXPECT_EQ(albums[2].key, u"/xiaoming/album/103_"_s);
    EXPECT_EQ(albums[1].cover, u"https://i1.zol-img.com.cn/t_s120x90/g1/b.jpg"_s);
    EXPECT_EQ(albums[0].photoCount, 12);
    EXPECT_EQ(albums[1].photoCount, 3);
    EXPECT_EQ(albums[2].photoCount, 0);
    // The owner folder takes the shown name "小明", while the first text slot keeps the user name as
    // it was typed.
    EXPECT_EQ(listing.ownerFolder, u"小明"_s);
    EXPECT_EQ(listing.text(TextSlot::First), u"xiaoming"_s);
}

// "/", "?" and "=" are percent-encoded, so "a/../b?x=1" stays one path segment and can neither
// climb out of the user's path nor add a query.
TEST_F(ZolTest, AUserNameStaysOnePathSegment) {
    list(ZolListAlbums, u"a/../b?x=1"_s);
    EXPECT_EQ(targetsAsked(kZolHost),
              (std::vector<std::string>{"/a%2F..%2Fb%3Fx%3D1/album_1.html"}));
}

// Every album_* path answers with page 1, which still links on; the walk asks page 2, gets the
// same page again and stops, so only page 1's two albums are kept.
TEST_F(ZolTest, ASiteRepeatingAPageThatLinksOnEndsTheWalk) {
    site.route("GET", kZolHost, "/xiaoming/album_*",
               [](const httplib::Request&, httplib::Response& res) {
                   res.set_content(Fixture("zol/albums-1.html"), "text/html");
               });
    list(ZolListAlbums, u"xiaoming"_s);
    EXPECT_EQ(targetsAsked(kZolHost),
              (std::vector<std::string>{"/xiaoming/album_1.html", "/xiaoming/album_2.html"}));
    EXPECT_EQ(session.albums.count(), 2);
}

// ZolListAlbums is called directly on a context built here, with the stop already requested: it
// keeps the first album and then stops, so page 2 is never asked.
TEST_F(ZolTest, AStopRequestEndsTheListingAfterTheCurrentAlbum) {
    servePage(kZolHost, "/xiaoming/album_1.html", Fixture("zol/albums-1.html"));
    session.listState = JobState::StopRequested;
    ListJobContext ctx(env, Category::Zol, session.settings(), extension);
    ZolListAlbums(ctx, u"xiaoming"_s);
    EXPECT_EQ(albumNames(), (QStringList{u"旅行 Trip"_s}));
    EXPECT_EQ(site.countOf("/xiaoming/album_2.html"), 0);
}

// Page 1 links on and page 2 ends with "末页", so exactly two pages are read; thumbnail sizes are
// stripped whether written as a "t_s…" directory or as a "_120x90" suffix before the extension,
// and no download carries extra headers.
TEST_F(ZolTest, ReadsTheAlbumsPagesUntilOneHasNoNextPageLink) {
    servePage(kZolHost, "/xiaoming/album/101_1.html",
              PhotoPage(PhotoItem(1, "https://i2.zol-img.com.cn/t_s120x90/g5/M00/a.jpg", "海边") +
                            PhotoItem(2, "https://i2.zol-img.com.cn/t_s800x600/g5/M00/b.jpg", ""),
                        true));
    servePage(
        kZolHost, "/xiaoming/album/101_2.html",
        PhotoPage(PhotoItem(3, "https://i2.zol-img.com.cn/g5/M00/c_120x90.jpg", "山"), false));
    listPhotos(u"/xiaoming/album/101_"_s);

    EXPECT_EQ(targetsAsked(kZolHost), (std::vector<std::string>{"/xiaoming/album/101_1.html",
                                                                "/xiaoming/album/101_2.html"}));
    EXPECT_EQ(urls(), (QStringList{u"https://i2.zol-img.com.cn/g5/M00/a.jpg"_s,
                                   u"https://i2.zol-img.com.cn/g5/M00/b.jpg"_s,
                                   u"https://i2.zol-img.com.cn/g5/M00/c.jpg"_s}));
    // Only the first and third names are checked because the second picture has an empty title.
    const QStringList names = downList.names;
    ASSERT_EQ(names.size(), 3);
    EXPECT_TRUE(names[0].startsWith(u"海边"_s)) << names[0].toStdString();
    EXPECT_TRUE(names[2].startsWith(u"山"_s)) << names[2].toStdString();
    for (const QString& headers : downList.headers)
        EXPECT_TRUE(headers.isEmpty());
}

// Size marks come off in two forms, a "t_s" directory such as "t_s1200x900c5" and a "_WxH" suffix
// just before the extension; "pic_big" keeps its suffix because it is no size, and an address with
// neither is left unchanged.
TEST_F(ZolTest, ThumbnailAddressesLoseTheirSizeAndNothingElse) {
    const struct {
        std::string src;
        QString url;
    } cases[] = {
        {"https://i2.zol-img.com.cn/t_s120x90/g5/a.jpg", u"https://i2.zol-img.com.cn/g5/a.jpg"_s},
        {"http://i1.zol.com.cn/t_s1200x900c5/x/y_z.png", u"http://i1.zol.com.cn/x/y_z.png"_s},
        {"https://i2.zol-img.com.cn/g5/pic_120x90.jpg", u"https://i2.zol-img.com.cn/g5/pic.jpg"_s},
        // Underscores before the file name belong to the picture's place.
        {"https://img_a.zol-img.com.cn/my_photos/pic_120x90.jpg",
         u"https://img_a.zol-img.com.cn/my_photos/pic.jpg"_s},
        {"https://i2.zol-img.com.cn/my_photos/pic.jpg",
         u"https://i2.zol-img.com.cn/my_photos/pic.jpg"_s},
        {"https://i2.zol-img.com.cn/g5/pic_big", u"https://i2.zol-img.com.cn/g5/pic_big"_s},
    };
    // Each pass serves the same path anew; routes added later are tried first, so the page
    // answered is always the current case's.
    for (const auto& c : cases) {
        servePage(kZolHost, "/u/album/1_1.html", PhotoPage(PhotoItem(1, c.src, "x"), false));
        listPhotos(u"/u/album/1_"_s);
        EXPECT_EQ(urls(), QStringList{c.url}) << c.src;
    }
}

// A page without pictures ends the album even though it links to a next page, so page 2 is never
// asked.
TEST_F(ZolTest, APageWithoutPicturesEndsTheAlbum) {
    servePage(kZolHost, "/u/album/1_1.html", PhotoPage("", true));
    listPhotos(u"/u/album/1_"_s);
    EXPECT_EQ(targetsAsked(kZolHost), (std::vector<std::string>{"/u/album/1_1.html"}));
    EXPECT_TRUE(urls().isEmpty());
}

// Listing reads the product page once and makes one album named from it, keyed by the page
// address, with no cover and a count of -1.
TEST_F(ZolTest, AProductPageIsOneAlbumWhosePicturesAreTakenFromThatPage) {
    servePage(kProductHost, "/1234/5678/pic.shtml", Fixture("zol/product.html"));
    list(ZolProductList, kProductPage);

    const auto albums = session.albums.snapshot();
    ASSERT_EQ(albums.size(), 1u);
    EXPECT_EQ(albums[0].name, u"小米 14 Pro全网通"_s);
    EXPECT_EQ(albums[0].key, kProductPage);
    EXPECT_EQ(albums[0].cover, QString());
    EXPECT_EQ(albums[0].photoCount, -1);
    EXPECT_EQ(listing.ownerFolder, u"Zol"_s);

    // With the log emptied, an empty requests() proves the photos job fetched nothing and took its
    // pictures from the page kept while listing.
    site.clearRequests();
    runPictures(ZolProductPhotos, 0, ZolSubType::Product);
    // The pictures come from the page read when listing: nothing is asked again.
    EXPECT_TRUE(site.requests().empty());
    // Four pictures in page order; each name begins with its group's heading, so both "外观"
    // pictures share that start.
    EXPECT_EQ(urls(), (QStringList{u"https://i0.zol-img.com.cn/product/1/a1.jpg"_s,
                                   u"https://i0.zol-img.com.cn/product/2/b1.jpg"_s,
                                   u"https://i0.zol-img.com.cn/product/2/b2.jpg"_s,
                                   u"https://i0.zol-img.com.cn/product/3/c1.jpg"_s}));
    const QStringList names = downList.names;
    ASSERT_EQ(names.size(), 4);
    const QString titles[] = {u"图片"_s, u"外观"_s, u"外观"_s, u"细节 Detail"_s};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(names[i].startsWith(titles[i])) << names[i].toStdString();
}

// A page without a product name makes no album and exactly one non-empty information message.
TEST_F(ZolTest, AProductPageWithoutANameIsReportedAndListsNothing) {
    servePage(kProductHost, "/1234/5678/pic.shtml", "<html><body>nothing here</body></html>");
    list(ZolProductList, kProductPage);
    EXPECT_TRUE(session.albums.isEmpty());
    ASSERT_EQ(prompt.informations().size(), 1);
    EXPECT_FALSE(prompt.informations()[0].isEmpty());
}

TEST_F(ZolTest, AProductPageWithoutItsContentGoesToTheDiagnosticFile) {
    const QString page = u"<html><h1 class=\"page-title\">产品</h1>改版了</html>"_s;
    listing.setText(TextSlot::First, page);
    runPictures(ZolProductPhotos, addZolAlbum(kProductPage, u"产品"_s), ZolSubType::Product);
    EXPECT_TRUE(urls().isEmpty());
    EXPECT_EQ(ReadFile(session.workDir + u"log.err"_s), page.toUtf8());
    EXPECT_EQ(prompt.informations(),
              QStringList{u"获取信息出错(3),请将程序目录下的log.err文件发给作者,以便修改"_s});
}

} // namespace
} // namespace phodex::test
