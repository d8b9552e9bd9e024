// SPDX-License-Identifier: MIT
#include "adapters/sina/sinasubtypes.h"
#include "adapters/weibo/weiboadapters.h"
#include "core/catalogue.h"
#include "jobs/addpicture.h"
#include "jobs/downloadjobmarker.h"
#include "weibosite.h"

#include <QRegularExpression>

namespace phodex::test {
namespace {

// Album id that PhotoRecord and PhotoPage write into every record and page.
const std::string kAlbum = "3559800001";

// A page of count original photos named first0.jpg, first1.jpg, and so on; Pictures("a", 2) gives
// a0.jpg and a1.jpg.
std::string Pictures(const std::string& first, int count) {
    std::vector<std::string> photos;
    for (int i = 0; i < count; ++i)
        photos.push_back(OriginalPhoto(first + std::to_string(i) + ".jpg"));
    return PhotoPage(photos);
}

// The address that OriginalPhoto gives a picture of this name, used as the expected download URL.
QString Original(const std::string& name) {
    return u"http://wx1.sinaimg.cn/large/"_s + QString::fromStdString(name);
}

class WeiboPhotosTest : public WeiboSiteTest {
protected:
    // Scripts the album's pages, registers the album with photoCount, and walks it with
    // WeiboListPhotos under the WeiboAlbums subtype.
    void walk(int photoCount, std::map<int, std::vector<std::string>> pages) {
        servePhotos(kAlbum, std::move(pages));
        runPictures(WeiboListPhotos, addWeiboAlbum(kAlbum, photoCount), SinaSubType::WeiboAlbums);
    }
};

// With 33 photos at 32 per page, pages 1 and 2 are scripted. Page 3 is also requested, gets an
// empty page, and ends the walk, which makes three requests.
TEST_F(WeiboPhotosTest, AsksForTheAlbumsPagesWithTheOwnersReferer) {
    walk(33, {{1, {Pictures("a", 2)}}, {2, {Pictures("b", 1)}}});

    const auto asked = site.requestsTo(kPhotosPath);
    ASSERT_EQ(asked.size(), 3u);
    for (size_t i = 0; i < asked.size(); ++i) {
        EXPECT_EQ(asked[i].host, kWeiboPhotoHost);
        EXPECT_EQ(Param(asked[i], u"page"_s), QString::number(i + 1));
        EXPECT_EQ(Param(asked[i], u"album_id"_s), QString::fromStdString(kAlbum));
        EXPECT_EQ(Param(asked[i], u"count"_s), u"32"_s);
        // The _rnd value is 0 or 1, a dot, then exactly 16 digits.
        EXPECT_TRUE(
            QRegularExpression(u"^[01]\\.\\d{16}$"_s).match(Param(asked[i], u"_rnd"_s)).hasMatch())
            << asked[i].target;
        // The referer is built from the owner's uid stored by addWeiboAlbum.
        EXPECT_EQ(Header(asked[i], "Referer"),
                  u"https://photo.weibo.com/1234567890/talbum/index?from=profile_wb"_s);
    }
    EXPECT_EQ(urls(), (QStringList{Original("a0.jpg"), Original("a1.jpg"), Original("b0.jpg")}));
    // The pictures need no header lines of their own.
    for (const QString& headers : downList.headers)
        EXPECT_TRUE(headers.isEmpty());
    // A walk that meets no empty page never pauses.
    EXPECT_TRUE(pauses.sleeps().isEmpty());
}

// How empty pages are met: the page count follows from the album's count,
// an empty page before the last is asked for again, and every empty page
// gets that second chance.
TEST_F(WeiboPhotosTest, EmptyPagesAreRetriedOnceBeforeTheWalkMovesOn) {
    // Unscripted pages are answered with this same empty page by servePhotos.
    const std::string empty = PhotoPage({});
    const struct {
        const char* what;
        int count;
        std::map<int, std::vector<std::string>> pages;
        std::vector<int> asked;
        QList<qint64> sleeps;
        int pictures;
    } cases[] = {
        {"count 0", 0, {{1, {empty}}}, {1}, {}, 0},
        {"count 33, page 1 stays empty",
         33,
         {{2, {Pictures("b", 1)}}},
         {1, 1, 2, 3},
         {3000, 1500},
         1},
        {"count 33, page 1 comes on the second ask",
         33,
         {{1, {empty, Pictures("a", 32)}}, {2, {Pictures("b", 1)}}},
         {1, 1, 2, 3},
         {3000},
         33},
        {"count 100, pages 1 and 2 each come on the second ask",
         100,
         {{1, {empty, Pictures("a", 32)}},
          {2, {empty, Pictures("b", 32)}},
          {3, {Pictures("c", 4)}}},
         {1, 1, 2, 2, 3, 4},
         {3000, 3000},
         68},
        {"count 1, an empty page ends the walk at once", 1, {}, {1}, {}, 0},
    };
    // Page lists name what each request gets in turn. In "count 33, page 1 stays empty", page 1 is
    // asked twice (3000 ms before the retry), and still being empty adds a 1500 ms pause before
    // page 2.
    for (const auto& c : cases) {
        site.clearRequests();
        // Installs a pacer of the case's own, so the sleeps checked are only this walk's and not
        // the fixture's pauses.
        RecordingPacer own;
        ScopedPacer scope(own);
        walk(c.count, c.pages);
        EXPECT_EQ(pagesAsked(), c.asked) << c.what;
        EXPECT_EQ(own.sleeps(), c.sleeps) << c.what;
        EXPECT_EQ(urls().size(), c.pictures) << c.what;
    }
}

// Rules shown by the cases: original_pic wins when set. Otherwise pic_type 0 gives
// host/1234567890/180/name, with a trailing slash on the host not doubled. Types 1 and 10 give
// host/large/name. An empty host or a missing name gives nothing.
TEST_F(WeiboPhotosTest, APictureIsTheOriginalElseAnAddressMadeFromHostAndName) {
    const struct {
        std::string fields;
        QString url; // "": no picture
    } cases[] = {
        {R"("pic_type":0,"original_pic":"http:\/\/wx3.sinaimg.cn\/large\/orig.jpg",)"
         R"("pic_host":"http:\/\/ss1.sinaimg.cn","pic_name":"n.jpg")",
         u"http://wx3.sinaimg.cn/large/orig.jpg"_s},
        {R"("pic_type":0,"pic_host":"http:\/\/ss1.sinaimg.cn","pic_name":"t0.jpg")",
         u"http://ss1.sinaimg.cn/1234567890/180/t0.jpg"_s},
        {R"("pic_type":0,"pic_host":"http:\/\/ss2.sinaimg.cn\/","pic_name":"t0b.jpg")",
         u"http://ss2.sinaimg.cn/1234567890/180/t0b.jpg"_s},
        {R"("pic_type":1,"original_pic":"","pic_host":"http:\/\/wx3.sinaimg.cn","pic_name":"t1.jpg")",
         u"http://wx3.sinaimg.cn/large/t1.jpg"_s},
        {R"("pic_type":10,"pic_host":"http:\/\/wx4.sinaimg.cn\/","pic_name":"t10.jpg")",
         u"http://wx4.sinaimg.cn/large/t10.jpg"_s},
        {R"("pic_type":1,"pic_host":"","pic_name":"nohost.jpg")", QString()},
        {R"("pic_type":1,"pic_host":"http:\/\/wx4.sinaimg.cn")", QString()},
    };
    // All records go on one page, and the count equals the number of records, so page 1 holds the
    // whole album.
    std::vector<std::string> photos;
    QStringList expected;
    for (const auto& c : cases) {
        photos.push_back(PhotoRecord(c.fields));
        if (!c.url.isEmpty())
            expected << c.url;
    }
    // The page-level original_pic (cover.jpg) that PhotoPage adds must not appear in the list.
    walk(int(photos.size()), {{1, {PhotoPage(photos)}}});
    // The page's own record before the pictures names the cover, which is no picture of the list.
    EXPECT_EQ(urls(), expected);
}

// The escaped caption comes out as "海边 sea" with its link tags dropped. An empty caption, a
// missing caption, or tags alone fall back to the album name, which starts with 相册 here.
TEST_F(WeiboPhotosTest, ATitleIsTheCaptionWithoutTagsElseTheAlbumName) {
    walk(4, {{1,
              {PhotoPage({
                  OriginalPhoto("p1.jpg", R"(\u6d77\u8fb9 <a href=\"x\">sea<\/a>)"),
                  OriginalPhoto("p2.jpg", ""),
                  PhotoRecord(R"("original_pic":"http:\/\/wx1.sinaimg.cn\/large\/p3.jpg")"),
                  OriginalPhoto("p4.jpg", R"(<b><\/b>)"),
              })}}});
    ASSERT_EQ(urls().size(), 4);
    const QStringList names = downList.names;
    ASSERT_EQ(names.size(), 4);
    EXPECT_TRUE(names[0].startsWith(u"海边 sea"_s)) << names[0].toStdString();
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(names[i].startsWith(u"相册"_s)) << names[i].toStdString();
}

// Pages 2 to 4 are byte-identical. The walk stops at page 4, and the repeats add nothing: 32 + 3 =
// 35 pictures.
TEST_F(WeiboPhotosTest, AServiceRepeatingItsLastPageDoesNotKeepTheWalkGoing) {
    const std::string last = Pictures("b", 3);
    walk(40, {{1, {Pictures("a", 32)}}, {2, {last}}, {3, {last}}, {4, {last}}, {5, {last}}});
    EXPECT_EQ(urls().size(), 35);
    EXPECT_EQ(pagesAsked(), (std::vector<int>{1, 2, 3, 4}));
}

// Records the service sends without any picture address (removed
// pictures) are no end of the album; the same such page again is.
TEST_F(WeiboPhotosTest, APageOfRecordsWithoutAddressesDoesNotEndTheWalk) {
    // Records with pic_type 1 but no host, name or original address, so they give no picture.
    const std::string gone = PhotoPage({PhotoRecord(R"("caption":"gone 1","pic_type":1)"),
                                        PhotoRecord(R"("caption":"gone 2","pic_type":1)")});
    // "In the middle": the empty-of-addresses page 2 is passed and page 3 adds 4, so 32 + 4 = 36.
    // "Repeated": the identical pages stop the walk at page 4 with 32.
    const struct {
        const char* what;
        int count;
        std::map<int, std::vector<std::string>> pages;
        std::vector<int> asked;
        qsizetype pictures;
    } cases[] = {
        {.what = "in the middle",
         .count = 70,
         .pages = {{1, {Pictures("a", 32)}}, {2, {gone}}, {3, {Pictures("c", 4)}}},
         .asked = {1, 2, 3, 4},
         .pictures = 36},
        {.what = "repeated",
         .count = 200,
         .pages = {{1, {Pictures("a", 32)}}, {2, {gone}}, {3, {gone}}, {4, {gone}}, {5, {gone}}},
         .asked = {1, 2, 3, 4},
         .pictures = 32},
    };
    for (const auto& c : cases) {
        // Tags each failure with the case it came from.
        SCOPED_TRACE(c.what);
        site.clearRequests();
        walk(c.count, c.pages);
        EXPECT_EQ(pagesAsked(), c.asked);
        EXPECT_EQ(urls().size(), c.pictures);
    }
}

TEST_F(WeiboPhotosTest, AFailedPageEndsTheWalkAfterThreeAttempts) {
    // Replaces the photos route. Page 1 is answered normally, and every other page is broken off
    // partway through its body.
    site.route("GET", kWeiboPhotoHost, kPhotosPath,
               [inner = site.resetMidBody()](const httplib::Request& req, httplib::Response& res) {
                   if (req.get_param_value("page") == "1")
                       res.set_content(Pictures("a", 32), "application/json");
                   else
                       inner(req, res);
               });
    // The album has 64 photos, so page 2 is needed and is the page that keeps failing.
    runPictures(WeiboListPhotos, addWeiboAlbum(kAlbum, 64), SinaSubType::WeiboAlbums);
    EXPECT_EQ(urls().size(), 32);
    EXPECT_EQ(pagesAsked(), (std::vector<int>{1, 2, 2, 2}));
    // Each of page 2's three failed attempts is followed by a 4000 ms pause, and then the walk
    // gives up with page 1's 32 pictures.
    EXPECT_EQ(pauses.sleeps(), (QList<qint64>{4000, 4000, 4000}));
}

TEST_F(WeiboPhotosTest, AStopOrAFinishedAlbumEndsTheWalkAfterTheCurrentPicture) {
    // The album's last download began with its second picture: with the skip
    // option the album is finished as soon as that picture comes.
    SettingsRecord skipping = session.settings();
    // The skip option is set only on the copy that the finished-album case uses.
    skipping.profileFor(Category::Sina).optionFlags |= kOptionSkipPrevious;
    const struct {
        const char* what;
        bool stop;
    } cases[] = {{"a stop while the first page is on its way", true},
                 {"the album is finished at its second picture", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        site.clearRequests();
        site.route("GET", kWeiboPhotoHost, kPhotosPath,
                   [this, stop = c.stop](const httplib::Request&, httplib::Response& res) {
                       if (stop)
                           session.downState = JobState::StopRequested;
                       res.set_content(Pictures("a", 3), "application/json");
                   });
        // 100 photos would need more pages, so a single photos request shows the walk ended early.
        const int album = addWeiboAlbum(kAlbum, 100);
        // Reset because the previous case left the download state at StopRequested.
        session.downState = JobState::Running;
        DownloadJobContext ctx(env, listingFor(Category::Sina, SinaSubType::WeiboAlbums),
                               c.stop ? session.settings() : skipping, extension,
                               saveDir.path() + QLatin1Char('/'));
        ctx.beginAlbum(album);
        if (!c.stop) {
            // The folder the album's pictures go to, as its first picture makes it.
            QString first = Original("a0.jpg");
            // Adding a0 creates the album folder, which the marker below is written into.
            ctx.addPicture(first, {}, {}, album);
            // The marker records a1 as the first picture of the last download, so reaching a1
            // finishes the album.
            ASSERT_TRUE(WriteAlbumMarker(ctx.downList().folder, Original("a1.jpg")));
            // Begins the album again so the walk starts with the marker already in place.
            ctx.beginAlbum(album);
        }
        WeiboListPhotos(ctx, album);
        // Copies the context's list so urls() reads what this walk produced.
        downList = ctx.downList();
        EXPECT_EQ(urls(), QStringList{Original("a0.jpg")});
        EXPECT_EQ(site.countOf(kPhotosPath), 1);
    }
}

} // namespace
} // namespace phodex::test
