// SPDX-License-Identifier: MIT
#include "adapters/renren/renrenadapters.h"
#include "adapters/renren/renrensubtypes.h"
#include "core/albumrow.h"
#include "core/catalogue.h"
#include "jobs/downloadjob.h"
#include "sites/common/portfoliosite.h"

namespace phodex::test {
namespace {

const std::string kPhotoHost = "photo.renren.com";
const std::string kPublicHost = "page.renren.com";
// The current-layout ajax list of album 1001, paged by page. serveTravelPages answers pages 1 and
// 2 and makes the third empty.
const std::string kTravelPages = "/photo/222333444/album-1001/bypage/ajax/v7";
constexpr Category kRenren = Category::Renren;

// Renren tests on the shared portfolio fixture. dispatch lists from an address, and runPictures
// reads one album.
class RenrenTest : public PortfolioSiteTest {
protected:
    void serveTravelPages() {
        servePagesBy(kPhotoHost, kTravelPages, "page",
                     {{"1", Fixture("renren/photos-v7-1.json")},
                      {"2", Fixture("renren/photos-v7-2.json")},
                      {"3", Fixture("renren/photos-v7-empty.json")}});
    }
    // Adds the travel album with a count of 3 and the given flags, such as kAlbumEncrypted, and
    // returns its index. Each call adds one more album.
    int addTravel(qint32 flags = 0) {
        AlbumInfo album;
        album.name = u"旅行"_s;
        album.key = u"https://photo.renren.com/photo/222333444/album-1001/"_s;
        album.photoCount = 3;
        album.flags = flags;
        return addAlbum(album);
    }
};

TEST_F(RenrenTest, ListsAUsersAlbumsInTheCurrentLayoutWithoutTheApplicationsAlbum) {
    servePage(kPhotoHost, "/photo/222333444/albumlist/v7", Fixture("renren/albumlist-v7.html"));
    // The address carries the user id and an unrelated query; the album-list path is built from
    // the id alone.
    dispatch(kRenren, u"https://www.renren.com/222333444/profile?ref=x"_s);

    const auto asked = site.lastRequestTo("/photo/222333444/albumlist/v7");
    ASSERT_TRUE(asked.has_value());
    // showAll=1 asks for every album at once.
    EXPECT_EQ(Param(*asked, u"showAll"_s), u"1"_s);
    EXPECT_EQ(listing.ownerFolder, u"张三"_s);
    // The applications album in the served page must not appear among the listed albums.
    EXPECT_EQ(albumNames(), (QStringList{u"旅行"_s, u"家人"_s}));
    const auto albums = session.albums.snapshot();
    ASSERT_EQ(albums.size(), 2u);
    // Keys are the album page addresses with a trailing slash. Covers and counts come from the
    // same list.
    EXPECT_EQ(albums[0].key, u"https://photo.renren.com/photo/222333444/album-1001/"_s);
    EXPECT_EQ(albums[0].cover, u"http://fmn.rrimg.com/fmn01/head/c1.jpg"_s);
    EXPECT_EQ(albums[0].photoCount, 3);
    EXPECT_EQ(albums[1].key, u"https://photo.renren.com/photo/222333444/album-1003/"_s);
    EXPECT_EQ(albums[1].photoCount, 1);
    // The classic list is not asked for once the current one found albums.
    EXPECT_EQ(site.countOf("/photo/222333444/album/relatives"), 0);
}

TEST_F(RenrenTest, AUserTheCurrentLayoutShowsNothingIsListedInTheClassicOne) {
    servePage(kPhotoHost, "/photo/555666777/album/relatives", Fixture("renren/relatives.html"));
    servePage(kPhotoHost, "/photo/555666777/ajax", Fixture("renren/relatives-async.html"));
    dispatch(kRenren, u"https://www.renren.com/555666777"_s);

    // The current layout is still asked once for this user. Finding nothing there leads on to the
    // classic relatives page.
    EXPECT_EQ(site.countOf("/photo/555666777/albumlist/v7"), 1);
    const auto whole = site.lastRequestTo("/photo/555666777/ajax");
    ASSERT_TRUE(whole.has_value());
    // The owner's albums are asked for through the ajax list, with a limit of 500.
    EXPECT_EQ(Param(*whole, u"limit"_s), u"500"_s);
    // The owner's albums fit on one page: it is the last one.
    EXPECT_EQ(site.countOf("/photo/555666777/album/relatives/ajax"), 0);
    EXPECT_EQ(listing.ownerFolder, u"李四"_s);
    EXPECT_EQ(albumNames(), (QStringList{u"毕业"_s, u"头像相册"_s, u"加密相册"_s}));
    const auto albums = session.albums.snapshot();
    ASSERT_EQ(albums.size(), 3u);
    EXPECT_EQ(albums[0].key, u"https://photo.renren.com/photo/555666777/album-2001"_s);
    EXPECT_EQ(albums[0].cover, u"http://fmn.rrimg.com/k1.jpg"_s);
    EXPECT_EQ(albums[0].photoCount, 6);
    // Only the third album, the one the page marks as encrypted, gets kAlbumEncrypted.
    EXPECT_EQ(albums[0].flags & kAlbumEncrypted, 0);
    EXPECT_EQ(albums[1].flags & kAlbumEncrypted, 0);
    EXPECT_EQ(albums[2].flags & kAlbumEncrypted, kAlbumEncrypted);
}

TEST_F(RenrenTest, ListsAPublicPagesAlbumsWhilePagesOfferTheNextOne) {
    servePagesBy(kPublicHost, "/600000001/album", "curpage",
                 {{"1", Fixture("renren/public-1.html")}, {"2", Fixture("renren/public-2.html")}});
    dispatch(kRenren, u"https://page.renren.com/600000001/album?ref=hot"_s);

    // curpage 1 and 2 are served. The walk stops when page 2 offers no next page, so no third page
    // is asked.
    EXPECT_EQ(paramsAsked("/600000001/album", "curpage"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(listing.ownerFolder, u"北京旅游"_s);
    EXPECT_EQ(albumNames(), (QStringList{u"长城"_s, u"故宫"_s, u"颐和园"_s}));
    const auto albums = session.albums.snapshot();
    ASSERT_EQ(albums.size(), 3u);
    EXPECT_EQ(albums[0].key, u"https://photo.renren.com/photo/600000001/album-7001/"_s);
    EXPECT_EQ(albums[0].cover, u"http://fmn.rrimg.com/fmn03/cover/pc1.jpg"_s);
    EXPECT_EQ(albums[0].photoCount, 2);
    EXPECT_EQ(albums[2].photoCount, 4);
    // A public page never goes through the user's current-layout list.
    EXPECT_EQ(site.countOf("/photo/600000001/albumlist/v7"), 0);
}

TEST_F(RenrenTest, AnAlbumAddressListsThatAlbumInEitherLayout) {
    const struct {
        const char* name;
        QString address;
        std::string path;
        std::string fixture;
        QString owner;
        QString album;
        QString key;
        int count;
    } cases[] = {
        {.name = "current layout",
         .address = u"https://photo.renren.com/photo/222333444/album-1001/v7?frommyphoto#top"_s,
         .path = "/photo/222333444/album-1001/v7",
         .fixture = "renren/album-v7.html",
         .owner = u"张三"_s,
         .album = u"旅行"_s,
         .key = u"https://photo.renren.com/photo/222333444/album-1001"_s,
         .count = 3},
        {.name = "classic layout",
         .address = u"https://photo.renren.com/photo/555666777/album-2001?ref=feed"_s,
         .path = "/photo/555666777/album-2001",
         .fixture = "renren/album-classic.html",
         .owner = u"李四"_s,
         .album = u"毕业"_s,
         .key = u"https://photo.renren.com/photo/555666777/album-2001"_s,
         .count = 6},
    };
    // In either layout the query and fragment are dropped, and in the current layout the trailing
    // /v7 and slash as well, so both keys end with the album segment.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        servePage(kPhotoHost, c.path, Fixture(c.fixture));
        dispatch(kRenren, c.address);

        // Only the album page is asked, and only once.
        EXPECT_EQ(site.countOf(c.path), 1);
        EXPECT_EQ(listing.ownerFolder, c.owner);
        EXPECT_EQ(albumNames(), QStringList{c.album});
        const auto albums = session.albums.snapshot();
        ASSERT_EQ(albums.size(), 1u);
        EXPECT_EQ(albums[0].key, c.key);
        EXPECT_EQ(albums[0].photoCount, c.count);
    }
}

TEST_F(RenrenTest, ReadsAnAlbumsAjaxPagesEachPictureWithItsPageAsReferer) {
    serveTravelPages();
    runPictures(RenrenListPhotos, addTravel());

    // Three pages of 40 are asked; the empty third ends the walk.
    EXPECT_EQ(paramsAsked(kTravelPages, "page"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(paramsAsked(kTravelPages, "pageSize"), (std::vector<std::string>{"40", "40", "40"}));
    EXPECT_EQ(urls(), (QStringList{u"http://fmn.rrimg.com/fmn02/large/p1.jpg"_s,
                                   u"http://fmn.rrimg.com/fmn02/large/p2.jpg"_s,
                                   u"http://fmn.rrimg.com/fmn02/large/p3.jpg"_s}));
    // Each picture carries as Referer the ajax page it was listed on: the first two carry page 1,
    // the third carries page 2.
    const QString page = u"Referer: https://photo.renren.com"_s +
                         QString::fromStdString(kTravelPages) + u"?page=%1&pageSize=40"_s;
    EXPECT_EQ(downList.headers, (QStringList{page.arg(1), page.arg(1), page.arg(2)}));
    const QStringList files = names();
    ASSERT_EQ(files.size(), 3);
    // File names begin with the picture's position, from 1 to 3.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(files[i].startsWith(QString::number(i + 1))) << files[i].toStdString();
}

TEST_F(RenrenTest, AnEncryptedAlbumAsksForItsPasswordFirst) {
    const struct {
        const char* name;
        PictureOperation operation;
        bool answer;
        const char* login;
        std::string pages; // the path the album's pictures are asked at
        bool readsPages;
        qsizetype pictures;
    } cases[] = {
        {.name = "current list, yes",
         .operation = RenrenListPhotos,
         .answer = true,
         .login = "https://photo.renren.com/photo/222333444/album-1001/",
         .pages = kTravelPages,
         .readsPages = true,
         .pictures = 3},
        {.name = "current list, no: the album ends",
         .operation = RenrenListPhotos,
         .answer = false,
         .login = nullptr,
         .pages = kTravelPages,
         .readsPages = false,
         .pictures = 0},
        {.name = "classic list, yes",
         .operation = RenrenListPhotos2,
         .answer = true,
         .login = "https://photo.renren.com/photo/222333444/album-1001/private",
         .pages = "/photo/222333444/album-1001/bypage/ajax",
         .readsPages = true,
         .pictures = 0},
        {.name = "classic list, no: the album ends",
         .operation = RenrenListPhotos2,
         .answer = false,
         .login = nullptr,
         .pages = "/photo/222333444/album-1001/bypage/ajax",
         .readsPages = false,
         .pictures = 0},
    };
    // The current-layout pages are served for every case. The classic path is not, so a yes there
    // reads it but finds no pictures.
    serveTravelPages();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        site.clearRequests();
        // Login windows add up over the cases, so only the difference is checked.
        const qsizetype loginsBefore = browser.logins().size();
        // The queued answer goes to the next question asked.
        prompt.queueAnswer(c.answer);
        // Each case adds its own encrypted copy of the travel album.
        runPictures(c.operation, addTravel(kAlbumEncrypted));

        ASSERT_FALSE(prompt.questions().isEmpty());
        EXPECT_EQ(prompt.questions().back(), u"加密相册,是否输入密码"_s);
        // A yes opens the login window on the album address, with private added for the classic
        // list. A no opens none.
        if (c.login) {
            ASSERT_EQ(browser.logins().size(), loginsBefore + 1);
            EXPECT_EQ(browser.logins().back(), QString::fromLatin1(c.login));
        } else {
            EXPECT_EQ(browser.logins().size(), loginsBefore);
        }
        // A no ends the album before any page is asked.
        EXPECT_EQ(site.countOf(c.pages) > 0, c.readsPages);
        EXPECT_EQ(urls().size(), c.pictures);
    }
}

// The download tries the album's three picture forms in turn while none
// gives a picture: the password question comes once, before the first, and a
// No ends the album there. The album keeps its remark either way.
TEST_F(RenrenTest, AnEncryptedAlbumIsAskedForItsPasswordOncePerDownload) {
    // The third album in the relatives listing, the one marked encrypted.
    const std::string album = "/photo/555666777/album-2003";
    const struct {
        const char* name;
        bool answer;
        qsizetype logins;
        bool readsAlbum;
    } cases[] = {
        {.name = "yes", .answer = true, .logins = 1, .readsAlbum = true},
        {.name = "no", .answer = false, .logins = 0, .readsAlbum = false},
    };
    servePage(kPhotoHost, "/photo/555666777/album/relatives", Fixture("renren/relatives.html"));
    servePage(kPhotoHost, "/photo/555666777/ajax", Fixture("renren/relatives-async.html"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The album list is run again for each case, so every download starts from a fresh listing
        // of three albums.
        const auto listed = runListJob(u"https://www.renren.com/555666777"_s, kRenren);
        ASSERT_TRUE(listed.has_value());
        ASSERT_EQ(listed->albumCount, 3);
        const qsizetype questionsBefore = prompt.questions().size();
        const qsizetype loginsBefore = browser.logins().size();
        site.clearRequests();
        prompt.queueAnswer(c.answer);

        DownloadJob download(env);
        // Index 2 downloads only the encrypted album.
        ASSERT_TRUE(download.run(DownloadJobRequest{saveDir.path(), {2}, listing}).has_value());

        // Exactly one question over the whole download.
        EXPECT_EQ(prompt.questions().mid(questionsBefore), QStringList{u"加密相册,是否输入密码"_s});
        ASSERT_EQ(browser.logins().size() - loginsBefore, c.logins);
        if (c.logins > 0) {
            // The login opens on the album's page address, which has no trailing slash.
            EXPECT_EQ(browser.logins().back(),
                      u"https://photo.renren.com"_s + QString::fromStdString(album));
        }
        // Yes: the current list, the classic list and the album's own page.
        EXPECT_EQ(site.countOf(album + "/bypage/ajax/v7") > 0, c.readsAlbum);
        EXPECT_EQ(site.countOf(album + "/bypage/ajax") > 0, c.readsAlbum);
        EXPECT_EQ(site.countOf(album) > 0, c.readsAlbum);
        // The album row keeps the encrypted remark after either answer.
        EXPECT_EQ(AlbumRowTextsFor(session.albums.At(2), 3).remark, u"加密相册"_s);
    }
}

// The album's own picture list counts down to position 1; a list that never
// gets there ends once it brings nothing new.
TEST_F(RenrenTest, ReadsAnAlbumsOwnPictureListDownToTheFirstPosition) {
    const struct {
        const char* name;
        std::string reply;
        size_t requests;
        QStringList urls;
    } cases[] = {
        {.name = "down to position 1",
         .reply = Fixture("renren/photo-list-whole.json"),
         .requests = 1,
         .urls = {u"http://fmn.rrimg.com/xlarge/x3.jpg"_s, u"http://fmn.rrimg.com/large/l2.jpg"_s,
                  u"http://fmn.rrimg.com/xlarge/x1.jpg"_s}},
        {.name = "never reaching it",
         .reply = Fixture("renren/photo-list-short.json"),
         .requests = 2,
         .urls = {u"http://fmn.rrimg.com/xlarge/x3.jpg"_s, u"http://fmn.rrimg.com/large/l2.jpg"_s}},
    };
    // The album page served below leads to this list, which answers with the case's reply.
    const std::string list = "/photo/555666777/photo-9003/ajax";
    servePage(kPhotoHost, "/photo/555666777/album-2001", Fixture("renren/album-classic-list.html"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        site.clearRequests();
        // Served again for each case, so the list returns this case's reply.
        servePage(kPhotoHost, list, c.reply);
        AlbumInfo album;
        album.name = u"毕业"_s;
        album.key = u"https://photo.renren.com/photo/555666777/album-2001"_s;
        const int index = addAlbum(album);
        runPictures(RenrenListPhotos3, index);

        // The whole list needs one request. The short list is asked once more, and that second
        // reply brings nothing new.
        EXPECT_EQ(site.requestsTo(list).size(), c.requests);
        EXPECT_EQ(urls(), c.urls);
        // Every picture has the same Referer: the list address with psource=3.
        const QString link =
            u"Referer: https://photo.renren.com/photo/555666777/photo-9003/ajax?psource=3"_s;
        EXPECT_EQ(downList.headers, QStringList(c.urls.size(), link));
        // The album takes the name its page gives it, and so do the pictures
        // without a title of their own.
        EXPECT_EQ(session.albums.At(index).name.left(4), u"毕业典礼"_s);
        ASSERT_EQ(names().size(), c.urls.size());
        EXPECT_TRUE(names()[0].contains(u"合影"_s)) << names()[0].toStdString();
        EXPECT_TRUE(names()[1].contains(u"毕业典礼"_s)) << names()[1].toStdString();
    }
}

TEST_F(RenrenTest, ListsASiteStationsTagMonthByMonthEachPostAnAlbum) {
    const std::string zhan = "zhan.renren.com";
    servePage(zhan, "/travelnotes", Fixture("renren/zhan-site.html"));
    servePage(zhan, "/archive", Fixture("renren/zhan-archive.html"));
    // archiveByTime returns the month's fixture for page 0 and an empty reply for any other page.
    site.route("GET", zhan, "/archive/archiveByTime",
               [](const httplib::Request& req, httplib::Response& res) {
                   const std::string month = req.get_param_value("month");
                   const bool first = req.get_param_value("page") == "0";
                   res.set_content(first ? Fixture("renren/zhan-" + month + ".json")
                                         : Fixture("renren/zhan-empty.json"),
                                   "application/json");
               });
    dispatch(kRenren, u"https://zhan.renren.com/travelnotes?tagId=88&from=nav"_s);

    EXPECT_EQ(listing.ownerFolder, u"旅行笔记"_s);
    // ownerFolder takes the site's name, and subFolder the tag's name.
    EXPECT_EQ(listing.subFolder, u"美食"_s);
    // Months run from newest to oldest. Each is asked at page 0 and then once more, where the
    // empty reply ends that month.
    EXPECT_EQ(paramsAsked("/archive/archiveByTime", "month"),
              (std::vector<std::string>{"2014-05", "2014-05", "2014-04", "2014-04"}));
    for (const auto& request : site.requestsTo("/archive/archiveByTime")) {
        // tag_id matches the tagId in the address; site_id comes from the served pages.
        EXPECT_EQ(Param(request, u"site_id"_s), u"12345"_s);
        EXPECT_EQ(Param(request, u"tag_id"_s), u"88"_s);
    }
    EXPECT_EQ(albumNames(), (QStringList{u"糖醋排骨"_s, u"小笼包"_s, u"粽子"_s}));
    const auto albums = session.albums.snapshot();
    ASSERT_EQ(albums.size(), 3u);
    // Each post becomes an album keyed by the site address with its gid and ajax=true.
    EXPECT_EQ(albums[0].key, u"https://zhan.renren.com/travelnotes?gid=3001&ajax=true"_s);
    // A normal listing raises no message.
    EXPECT_TRUE(prompt.informations().isEmpty());
}

TEST_F(RenrenTest, APostGivesItsFirstPictureWithThePostAsReferer) {
    servePage("zhan.renren.com", "/travelnotes", Fixture("renren/zhan-post.html"));
    AlbumInfo album;
    album.name = u"糖醋排骨"_s;
    album.key = u"https://zhan.renren.com/travelnotes?gid=3001&ajax=true"_s;
    // The Zhan subtype runs the post operation on one album made from a post key.
    runPictures(RenrenZhanListPhotos, addAlbum(album), RenrenSubType::Zhan);

    // Only the post's first picture is taken.
    EXPECT_EQ(urls(), QStringList{u"http://fmn.rrimg.com/zhan/3001.jpg"_s});
    EXPECT_EQ(downList.headers,
              QStringList{u"Referer: https://zhan.renren.com/travelnotes?gid=3001&ajax=true"_s});
    ASSERT_EQ(names().size(), 1);
    // The file name carries the post's title.
    EXPECT_TRUE(names()[0].contains(u"糖醋排骨"_s)) << names()[0].toStdString();
}

} // namespace
} // namespace phodex::test
