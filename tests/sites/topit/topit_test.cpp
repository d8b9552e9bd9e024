// SPDX-License-Identifier: MIT
#include "adapters/topit/topitadapters.h"
#include "download/worker.h"
#include "sites/common/portfoliosite.h"

#include <QFile>

namespace phodex::test {
namespace {

// Host that the fake site answers for as the Topit web site; targetsAsked() reports the paths and
// queries requested from it.
const std::string kTopitHost = "www.topit.me";
constexpr Category kTopit = Category::Topit;

// Adds listAlbumFeed(), which is shared by the test that reads the feed and the test that
// downloads from it.
class TopitTest : public PortfolioSiteTest {
protected:
    // Album 501 "街拍" listed by the picture operation from its two feed pages.
    void listAlbumFeed() {
        // Pages are chosen by the value of the "p" query parameter, so p=1 and p=2 get the two
        // fixture pages.
        servePagesBy(
            kTopitHost, "/broad", "p",
            {{"1", Fixture("topit/photos-1.html")}, {"2", Fixture("topit/photos-2.html")}});
        AlbumInfo album;
        album.name = u"街拍"_s;
        album.key = u"https://www.topit.me/album/501"_s;
        // The album key ends in 501, and that number becomes the id parameter of the feed requests
        // (/broad?type=album&id=501&p=N), as the next test checks.
        runPictures(TopitListPhotos, addAlbum(album));
    }
};

// The address names page 3, but the listing still starts at page 1 and walks forward through every
// page the user has.
TEST_F(TopitTest, ListsAUsersAlbumsPageByPage) {
    servePagesBy(kTopitHost, "/user/123/albums", "p",
                 {{"1", Fixture("topit/albums-1.html")}, {"2", Fixture("topit/albums-2.html")}});
    // Any page of the user's album list.
    dispatch(kTopit, u"https://www.topit.me/user/123/albums?p=3"_s);

    // Only p=1 and p=2 are requested: page 3 from the address is never asked for, and the walk
    // ends after the last fixture page.
    EXPECT_EQ(targetsAsked(kTopitHost),
              (std::vector<std::string>{"/user/123/albums?p=1", "/user/123/albums?p=2"}));
    EXPECT_EQ(listing.ownerFolder, u"小红"_s);
    EXPECT_EQ(albumNames(), (QStringList{u"街拍"_s, u"猫"_s, u"旅行"_s}));
    const auto albums = session.albums.snapshot();
    ASSERT_EQ(albums.size(), 3u);
    EXPECT_EQ(albums[0].key, u"https://www.topit.me/album/501"_s);
    EXPECT_EQ(albums[1].key, u"https://www.topit.me/album/502"_s);
    EXPECT_EQ(albums[0].cover, u"https://f1.topitme.com/c/501.jpg"_s);
    // The photo counts come from the fixtures; the third album is listed with -1.
    EXPECT_EQ(albums[0].photoCount, 36);
    EXPECT_EQ(albums[1].photoCount, 4);
    EXPECT_EQ(albums[2].photoCount, -1);
}

// An address deep inside an album is cut back to the album's own path, so the query and the
// /item/9 part are dropped before the single request.
TEST_F(TopitTest, AnAlbumsAddressListsThatAlbumUnderItsOwner) {
    servePage(kTopitHost, "/album/501", Fixture("topit/album.html"));
    dispatch(kTopit, u"https://www.topit.me/album/501/item/9?x=1"_s);

    EXPECT_EQ(targetsAsked(kTopitHost), (std::vector<std::string>{"/album/501"}));
    EXPECT_EQ(listing.ownerFolder, u"小红"_s);
    const auto albums = session.albums.snapshot();
    ASSERT_EQ(albums.size(), 1u);
    EXPECT_EQ(albums[0].name, u"街拍"_s);
    EXPECT_EQ(albums[0].key, u"https://www.topit.me/album/501"_s);
}

// Each listed entry is the original (/o/ or ...o.jpg) and the large copy (/l/ or ...l.jpg), joined
// by CRLF, so the download can fall back from the first address to the second.
TEST_F(TopitTest, ReadsTheAlbumsFeedAsOriginalsWithTheLargeCopyAsFallback) {
    listAlbumFeed();

    EXPECT_EQ(targetsAsked(kTopitHost), (std::vector<std::string>{"/broad?type=album&id=501&p=1",
                                                                  "/broad?type=album&id=501&p=2"}));
    // Only the pictures between the comments link and the footer; one
    // without any address is passed over.
    EXPECT_EQ(urls(), (QStringList{
                          u"https://f1.topitme.com/o/2024/a1.jpg\r\n"
                          u"https://f1.topitme.com/l/2024/a1.jpg"_s,
                          u"https://f1.topitme.com/o/2024/a2.jpg\r\n"
                          u"https://f1.topitme.com/l/2024/a2.jpg"_s,
                          u"https://f1.topitme.com/o/2024/a3.jpg\r\n"
                          u"https://f1.topitme.com/l/2024/a3.jpg"_s,
                          u"https://img.example.cn/2024/a4o.jpg\r\n"
                          u"https://img.example.cn/2024/a4l.jpg"_s,
                          u"https://img.example.cn/2024/a5o.jpg\r\n"
                          u"https://img.example.cn/2024/a5l.jpg"_s,
                          u"https://img.example.cn/2024/a6o.jpg\r\n"
                          u"https://img.example.cn/2024/a6l.jpg"_s,
                          u"https://img.example.cn/2024/a7.png"_s,
                          u"https://f1.topitme.com/o/2024/a8.jpg\r\n"
                          u"https://f1.topitme.com/l/2024/a8.jpg"_s,
                      }));
    // Eight names match the eight URLs above. The a7 entry has a single address and no fallback.
    ASSERT_EQ(names().size(), 8);
    // An empty title falls back to the picture's alternative text.
    const QStringList expectedStarts{u"一"_s, u"二"_s, u"三"_s, u"四"_s,
                                     u"五"_s, u"六"_s, u"七"_s, u"八"_s};
    // Only the start of each name is compared, because a saved name can carry more after the
    // title.
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(names()[i].startsWith(expectedStarts[i])) << names()[i].toStdString();
}

// Page 1 has the comments link and a next-page marker but no picture, so the walk stops there and
// page 2 is never requested.
TEST_F(TopitTest, AFeedPageWithoutPicturesEndsTheAlbumEvenWhenItLinksOn) {
    servePagesBy(kTopitHost, "/broad", "p",
                 {{"1", "<a href=\"/album/7/comments\">x</a><a id=\"page-next\">"},
                  {"2", Fixture("topit/photos-2.html")}});
    AlbumInfo album;
    album.key = u"https://www.topit.me/album/7"_s;
    runPictures(TopitListPhotos, addAlbum(album));
    EXPECT_EQ(targetsAsked(kTopitHost), (std::vector<std::string>{"/broad?type=album&id=7&p=1"}));
    EXPECT_TRUE(urls().isEmpty());
}

// The site answers a picture it has no original of with a small placeholder:
// under 600 bytes the large copy, the entry's second address, replaces it.
TEST_F(TopitTest, APlaceholderOriginalGivesWayToTheLargeCopy) {
    listAlbumFeed();
    ASSERT_GE(urls().size(), 2);

    // These sizes bracket the 600-byte threshold: 599 bytes is one under it and is replaced, while
    // 600 bytes is kept.
    const std::string placeholder(599, 'p');
    const std::string original(600, 'o');
    const std::string large(5000, 'l');
    // Builds a handler that captures its own copy of the body, so each route keeps answering with
    // the size it was given.
    const auto answer = [](std::string body) {
        return [body](const httplib::Request&, httplib::Response& res) {
            res.set_content(body, "image/jpeg");
        };
    };
    site.route("GET", "f1.topitme.com", "/o/2024/a1.jpg", answer(placeholder));
    site.route("GET", "f1.topitme.com", "/o/2024/a2.jpg", answer(original));
    // The wildcard answers every large copy (/l/...) with 5000 bytes, so the fallback for any
    // picture is visibly bigger than either original.
    site.route("GET", "f1.topitme.com", "/l/*", answer(large));

    // Copies downList so that setting the save folder here leaves the fixture's list untouched.
    CDownList list = downList;
    list.folder = saveDir.path() + u'/';
    DownloadParams params;
    params.threads = 1;
    params.timeoutSeconds = 10;
    // In case 0, a1's original is the 599-byte placeholder, so the large copy must be saved. In
    // case 1, a2's original is exactly 600 bytes, so it must be saved as is.
    const struct {
        int index;
        const std::string& kept;
    } cases[] = {{0, large}, {1, original}};
    for (const auto& c : cases) {
        ASSERT_TRUE(DownloadPicture(list, c.index, params, nullptr)) << c.index;
        QFile file(list.folder + list.names.at(c.index));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        EXPECT_EQ(file.readAll().toStdString(), c.kept) << c.index;
    }
    // The large copy of a1 is fetched exactly once, as the fallback. Because a2's original passed,
    // its large copy is never requested.
    EXPECT_EQ(site.countOf("/l/2024/a1.jpg"), 1);
    EXPECT_EQ(site.countOf("/l/2024/a2.jpg"), 0) << "a 600-byte original is the picture";
}

} // namespace
} // namespace phodex::test
