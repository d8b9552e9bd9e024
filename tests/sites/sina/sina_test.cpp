// SPDX-License-Identifier: MIT
#include "adapters/sina/sinaadapters.h"
#include "adapters/sina/sinasubtypes.h"
#include "core/catalogue.h"
#include "sites/common/gallerysite.h"

#include <atomic>
#include <memory>

namespace phodex::test {
namespace {

// The blog host serves the owner's home and article lists. The photo blog host serves categories
// and their picture pages.
const std::string kBlogHost = "blog.sina.com.cn";
const std::string kPhotoBlogHost = "photo.blog.sina.com.cn";
const std::string kCategoryPath = "/category/u/1234567890/s/1";
// The category address is the album key that SinaPhotoListPhotos walks, adding /pageN to it.
const QString kCategory = u"https://photo.blog.sina.com.cn/category/u/1234567890/s/1"_s;
// The article list pages are this address with _N.html appended.
const QString kArticleList = u"https://blog.sina.com.cn/s/articlelist_1234567890_0"_s;

class SinaTest : public GallerySiteTest {
protected:
    // Only name and key are set. The returned index is what runPictures takes.
    int addSinaAlbum(const QString& key, const QString& name) {
        AlbumInfo album;
        album.name = name;
        album.key = key;
        return addAlbum(album);
    }
    void servePhotoPages() {
        // Between them, the two pages hold the three pictures that the category test expects.
        servePage(kPhotoBlogHost, kCategoryPath + "/page1", Fixture("sina/photos-1.html"));
        servePage(kPhotoBlogHost, kCategoryPath + "/page2", Fixture("sina/photos-2.html"));
    }
};

TEST_F(SinaTest, ListsThePhotoBlogsCategoriesOfTheBlogsOwner) {
    // The blog home gives the owner folder and the uid that the category service is then asked
    // for.
    servePage(kBlogHost, "/u/1234567890", Fixture("sina/blog-home.html"));
    servePage(kPhotoBlogHost, "/services/ctg_list_ctg.php", Fixture("sina/categories.json"));
    list(SinaPhotoListAlbums, u"https://blog.sina.com.cn/u/1234567890"_s);

    const auto asked = site.requestsTo("/services/ctg_list_ctg.php");
    ASSERT_EQ(asked.size(), 1u);
    // The uid from the home page goes into the query, with format=gsonv.
    EXPECT_EQ(asked[0].target, "/services/ctg_list_ctg.php?format=gsonv&uid=1234567890");
    EXPECT_EQ(listing.ownerFolder, u"小明的博客"_s);
    EXPECT_EQ(listing.text(TextSlot::First), u"1234567890"_s);
    // The category without a name is left out.
    EXPECT_EQ(albumNames(), (QStringList{u"旅行"_s, u"家"_s}));
    // Each album's key is its category address, and its cover and count come from the service's
    // answer.
    const auto albums = session.albums.snapshot();
    ASSERT_EQ(albums.size(), 2u);
    EXPECT_EQ(albums[0].key, kCategory);
    EXPECT_EQ(albums[0].cover, u"http://s1.sinaimg.cn/bmiddle/c1.jpg"_s);
    EXPECT_EQ(albums[0].photoCount, 12);
    EXPECT_EQ(albums[1].photoCount, 3);
}

TEST_F(SinaTest, ReadsACategorysPagesWithOriginalAddressesPausingAfterEachPage) {
    servePhotoPages();
    runPictures(SinaPhotoListPhotos, addSinaAlbum(kCategory, u"旅行"_s));

    // The pages are read in order, page1 then page2, and no other page is asked for.
    const auto asked = targetsAsked(kPhotoBlogHost);
    ASSERT_EQ(asked,
              (std::vector<std::string>{kCategoryPath + "/page1", kCategoryPath + "/page2"}));
    for (const ReceivedRequest& r : site.requests()) {
        // Each page is sent with its own address on the photo blog host as Referer.
        EXPECT_EQ(Header(r, "Referer"),
                  u"https://photo.blog.sina.com.cn"_s + QString::fromStdString(r.target));
        EXPECT_EQ(Header(r, "Accept-Encoding"), u"gzip, deflate"_s);
    }
    // Only the entities go from the addresses, not every "amp" in them.
    EXPECT_EQ(urls(), (QStringList{u"http://s1.sinaimg.cn/orignal/a1.jpg?x=1&y=2"_s,
                                   u"http://s1.sinaimg.cn/orignal/camp.jpg"_s,
                                   u"http://s1.sinaimg.cn/orignal/a3.jpg"_s}));
    // Each file name starts with its picture's title from the page.
    const QStringList names = downList.names;
    ASSERT_EQ(names.size(), 3);
    EXPECT_TRUE(names[0].startsWith(u"海边"_s)) << names[0].toStdString();
    EXPECT_TRUE(names[2].startsWith(u"山"_s)) << names[2].toStdString();
    // A pause of 2000 ms follows each page read, one for each of the two pages.
    EXPECT_EQ(pauses.sleeps(), (QList<qint64>{2000, 2000}));
}

// A page can show no picture and still link on (its pictures were
// deleted); only the same page again ends the walk there.
TEST_F(SinaTest, APageWithoutPicturesThatLinksOnEndsTheWalkOnlyWhenItRepeats) {
    // Page i+1 serves pages[i]. The wildcard route answers any later page with the last fixture.
    const struct {
        const char* what;
        std::vector<std::string> pages; // page n+1's fixture; later pages as the last
        size_t asked;
        qsizetype pictures;
    } cases[] = {
        {.what = "in the middle",
         .pages = {"sina/photos-1.html", "sina/photos-none.html", "sina/photos-2.html"},
         .asked = 3,
         .pictures = 3},
        {.what = "repeated",
         .pages = {"sina/photos-1.html", "sina/photos-none.html"},
         .asked = 3,
         .pictures = 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Tracing "in the middle": page1 gives two pictures, page2 none but links on, page3 one
        // more. That makes 3 asks and 3 pictures. Tracing "repeated": page3 falls to the wildcard
        // and is page2's empty page again, so the walk stops after 3 asks with page1's 2 pictures.
        servePage(kPhotoBlogHost, kCategoryPath + "/page*", Fixture(c.pages.back()));
        for (size_t i = 0; i < c.pages.size(); ++i)
            servePage(kPhotoBlogHost, kCategoryPath + "/page" + std::to_string(i + 1),
                      Fixture(c.pages[i]));
        // The requests are cleared so each case counts only its own page reads.
        site.clearRequests();
        runPictures(SinaPhotoListPhotos, addSinaAlbum(kCategory, u"旅行"_s));
        EXPECT_EQ(targetsAsked(kPhotoBlogHost).size(), c.asked);
        EXPECT_EQ(urls().size(), c.pictures);
    }
}

TEST_F(SinaTest, AFailedCategoryPageIsAskedForAgainThreeTimesFourSecondsApart) {
    const struct {
        int failures;
        int requests;
        QList<qint64> sleeps;
        int pictures;
    } cases[] = {
        // Each failed fetch ends with the fetch's own second.
        {2, 3, {1000, 4000, 1000, 4000, 2000}, 1},
        {4, 4, {1000, 4000, 1000, 4000, 1000, 4000, 1000}, 0},
    };
    for (const auto& c : cases) {
        // The shared pointer lets the copied handler and each later call share one count of asks.
        auto asked = std::make_shared<std::atomic<int>>(0);
        // This handler breaks the connection partway through the body, making the fetch fail.
        const FakeSite::Handler reset = site.resetMidBody();
        const std::string page = Fixture("sina/photos-2.html");
        site.route("GET", kPhotoBlogHost, kCategoryPath + "/page1",
                   [=, failures = c.failures](const httplib::Request& req, httplib::Response& res) {
                       if ((*asked)++ < failures)
                           reset(req, res);
                       else
                           res.set_content(page, "text/html");
                   });
        site.clearRequests();
        // Pauses add up across cases, so only those after this mark are compared.
        const qsizetype before = pauses.sleeps().size();
        runPictures(SinaPhotoListPhotos, addSinaAlbum(kCategory, u"旅行"_s));
        // Trace for 2 failures: fail, fail, success, which is 3 requests. Trace for 4: the first
        // ask plus three retries, all failing, which is 4 requests and no picture.
        EXPECT_EQ(site.countOf(kCategoryPath + "/page1"), c.requests) << c.failures;
        // Each failure adds 1000, and each retry waits 4000 before it. A page that arrives adds
        // the usual 2000 after it. The fourth failure gets no retry wait.
        EXPECT_EQ(pauses.sleeps().mid(before), c.sleeps) << c.failures;
        EXPECT_EQ(urls().size(), c.pictures) << c.failures;
    }
}

TEST_F(SinaTest, ListsTheBlogsArticlesPageByPage) {
    servePage(kBlogHost, "/s/articlelist_1234567890_0_1.html", Fixture("sina/articles-1.html"));
    servePage(kBlogHost, "/s/articlelist_1234567890_0_2.html", Fixture("sina/articles-2.html"));
    list(SinaBlogListArticles, kArticleList);

    // The article list is read page by page, from _1 to _2.
    EXPECT_EQ(targetsAsked(kBlogHost),
              (std::vector<std::string>{"/s/articlelist_1234567890_0_1.html",
                                        "/s/articlelist_1234567890_0_2.html"}));
    EXPECT_EQ(listing.ownerFolder, u"小明的博客"_s);
    // A link without a title is named by its text; one without either is left out.
    EXPECT_EQ(albumNames(), (QStringList{u"标题一"_s, u"标题二"_s, u"标题四"_s}));
    const auto albums = session.albums.snapshot();
    ASSERT_EQ(albums.size(), 3u);
    // An article's album key is its full article address.
    EXPECT_EQ(albums[1].key, u"https://blog.sina.com.cn/s/blog_a2.html"_s);
}

TEST_F(SinaTest, AnOlderBlogLayoutFoundOnPageOneIsKeptForTheLaterPages) {
    servePage(kBlogHost, "/s/articlelist_1234567890_0_1.html", Fixture("sina/linedot-1.html"));
    servePage(kBlogHost, "/s/articlelist_1234567890_0_2.html", Fixture("sina/linedot-2.html"));
    // The older layout seen on page 1 is used again to read page 2.
    list(SinaBlogListArticles, kArticleList);
    EXPECT_EQ(listing.ownerFolder, u"老博客"_s);
    EXPECT_EQ(albumNames(), (QStringList{u"旧文一"_s, u"旧文二"_s, u"旧文三"_s}));
}

TEST_F(SinaTest, AnArticleGivesItsFirstPictureNamedByItsTitle) {
    const struct {
        std::string page;
        QString url;
        QString albumName;
    } cases[] = {
        // Five pictures, one of them not linked: the shown addresses count.
        {"sina/article-realsrc.html", u"http://s9.sinaimg.cn/orignal/001&690"_s, u"春天 的照片"_s},
        // Linked as often as shown: the links count (the sharing link after
        // the article is no part of it).
        {"sina/article-linked.html", u"http://album.sina.com.cn/pic/001"_s, u"夏天"_s},
        // No title: the album keeps the name it was listed with.
        {"sina/article-untitled.html", u"http://s9.sinaimg.cn/orignal/001&690"_s, u"原名"_s},
    };
    for (const auto& c : cases) {
        servePage(kBlogHost, "/s/blog_c.html", Fixture(c.page));
        // Clearing the albums keeps each case's index pointing at a single fresh album.
        session.albums.clear();
        const QString article = u"https://blog.sina.com.cn/s/blog_c.html"_s;
        const int index = addSinaAlbum(article, u"原名"_s);
        // The BlogArticles subtype makes the picture step read the album key as an article page.
        runPictures(SinaBlogListPhotos, index, SinaSubType::BlogArticles);
        EXPECT_EQ(urls(), QStringList{c.url}) << c.page;
        // The one picture is asked for with the article address as Referer.
        EXPECT_EQ(downList.headers, QStringList{u"Referer: "_s + article}) << c.page;
        // A title on the page renames the album, and the file name starts with that name.
        EXPECT_EQ(session.albums.At(index).name, c.albumName) << c.page;
        ASSERT_EQ(downList.names.size(), 1) << c.page;
        EXPECT_TRUE(downList.names[0].startsWith(c.albumName)) << downList.names[0].toStdString();
    }
}

// An article address is site text: one on the user's own machine is never
// asked for, and the articles after it are read as before.
TEST_F(SinaTest, AnArticleOnThisMachineIsNeverAskedFor) {
    // The canary is a second fake site on this machine. Any request reaching it would show up in
    // its log.
    FakeSite canary;
    canary.page("/*", "<html>the router's admin page</html>");
    const QString local = u"http://127.0.0.1:%1/s/blog_c.html"_s.arg(canary.httpPort());
    // The article address points at the canary's port on 127.0.0.1.
    runPictures(SinaBlogListPhotos, addSinaAlbum(local, u"本机"_s), SinaSubType::BlogArticles);
    EXPECT_TRUE(urls().isEmpty());
    EXPECT_TRUE(canary.requests().empty());

    // A real article read after the refused one still gives its picture.
    servePage(kBlogHost, "/s/blog_c.html", Fixture("sina/article-realsrc.html"));
    runPictures(SinaBlogListPhotos,
                addSinaAlbum(u"https://blog.sina.com.cn/s/blog_c.html"_s, u"原名"_s),
                SinaSubType::BlogArticles);
    EXPECT_EQ(urls(), QStringList{u"http://s9.sinaimg.cn/orignal/001&690"_s});
}

} // namespace
} // namespace phodex::test
