// SPDX-License-Identifier: MIT
#include "adapters/pchome/pchomeadapters.h"
#include "jobs/downloadjob.h"
#include "sites/common/gallerysite.h"

#include <map>

namespace phodex::test {
namespace {

// Tests the PChome adapter, which reads a user's album list and each album's pictures from Big5
// pages addressed with a "*n" page suffix, e.g. /xiaoming*1 then /xiaoming*2. Listing fills albums
// with a key, cover and count and leaves the user's name in the first text slot. The picture
// reader turns each thumbnail into its full-size address and records the picture's own page as its
// Referer. The third test runs the list and download jobs together and checks the Referer each
// picture request carried.
const std::string kPchomeHost = "photo.pchome.com.tw";

class PchomeTest : public GallerySiteTest {};

TEST_F(PchomeTest, ListsTheUsersAlbumsFromBig5PagesUntilNoPageLinksOn) {
    servePage(kPchomeHost, "/xiaoming*1", Fixture("pchome/albums-1.html"));
    servePage(kPchomeHost, "/xiaoming*2", Fixture("pchome/albums-2.html"));
    // Only the user name is given; reading goes on to *2 and stops there because that page links
    // no further.
    list(PchomeListAlbums, u"xiaoming"_s);

    EXPECT_EQ(targetsAsked(kPchomeHost), (std::vector<std::string>{"/xiaoming*1", "/xiaoming*2"}));
    for (const ReceivedRequest& r : site.requests()) {
        // Every request goes out over https with this encoding header, though the input held no
        // scheme.
        EXPECT_TRUE(r.https);
        EXPECT_EQ(Header(r, "Accept-Encoding"), u"gzip, deflate"_s);
    }
    // The site's own selection after the user's albums is no album of the user.
    EXPECT_EQ(albumNames(), (QStringList{u"台北 旅遊"_s, u"家人"_s, u"風景"_s}));
    const auto albums = session.albums.snapshot();
    ASSERT_EQ(albums.size(), 3u);
    EXPECT_EQ(albums[0].key, u"/xiaoming/001"_s);
    EXPECT_EQ(albums[0].cover, u"https://photo.pchome.com.tw/xiaoming/001/cover.jpg"_s);
    // An album the page gives no cover keeps a null cover.
    EXPECT_EQ(albums[1].cover, QString());
    EXPECT_EQ(albums[0].photoCount, 25);
    EXPECT_EQ(albums[2].photoCount, 1);
    // The user's name is kept in the first slot; the picture test below sets it the same way.
    EXPECT_EQ(listing.text(TextSlot::First), u"xiaoming"_s);
}

TEST_F(PchomeTest, ReadsTheAlbumsPagesWithFullSizeAddressesAndThePicturesPagesAsReferer) {
    servePage(kPchomeHost, "/xiaoming/001*1", Fixture("pchome/photos-1.html"));
    servePage(kPchomeHost, "/xiaoming/001*2", Fixture("pchome/photos-2.html"));
    // What the listing of xiaoming's albums leaves for their download.
    listing.setText(TextSlot::First, u"xiaoming"_s);
    listing.ownerFolder = u"xiaoming/"_s;
    AlbumInfo album;
    album.name = u"台北 旅遊"_s;
    album.key = u"/xiaoming/001"_s;
    runPictures(PchomeListPhotos, addAlbum(album));

    EXPECT_EQ(targetsAsked(kPchomeHost),
              (std::vector<std::string>{"/xiaoming/001*1", "/xiaoming/001*2"}));
    // Only the file name's thumbnail "s" goes; the pictures outside the
    // photo list are not the album's.
    EXPECT_EQ(urls(), (QStringList{u"https://photo.pchome.com.tw/xiaoming/001/0001.jpg"_s,
                                   u"https://photo.pchome.com.tw/chris.photos/001/0002.jpg"_s,
                                   u"https://photo.pchome.com.tw/xiaoming/001/0003.jpg"_s,
                                   u"https://photo.pchome.com.tw/xiaoming/001/0004.png"_s}));
    // Each Referer is the picture's own page under the listed user, 1001 to 1004 in the order of
    // urls(); the second picture lives under chris.photos, yet its page is still named under
    // xiaoming.
    EXPECT_EQ(downList.headers,
              (QStringList{u"Referer: https://photo.pchome.com.tw/xiaoming/1001"_s,
                           u"Referer: https://photo.pchome.com.tw/xiaoming/1002"_s,
                           u"Referer: https://photo.pchome.com.tw/xiaoming/1003"_s,
                           u"Referer: https://photo.pchome.com.tw/xiaoming/1004"_s}));
    const QStringList names = downList.names;
    ASSERT_EQ(names.size(), 4);
    // File names begin with each picture's title, e.g. 夜景 for the first.
    EXPECT_TRUE(names[0].startsWith(u"夜景"_s)) << names[0].toStdString();
    EXPECT_TRUE(names[1].startsWith(u"101大樓"_s)) << names[1].toStdString();
    EXPECT_TRUE(names[3].startsWith(u"街景"_s)) << names[3].toStdString();
}

// The site serves a picture only to its own page, which is named after the
// user whose albums were listed: what the listing leaves behind for the
// download must name that user as the site does.
TEST_F(PchomeTest, AfterAListingEveryPictureIsAskedForFromItsOwnPage) {
    servePage(kPchomeHost, "/xiaoming*1", Fixture("pchome/albums-1.html"));
    servePage(kPchomeHost, "/xiaoming*2", Fixture("pchome/albums-2.html"));
    servePage(kPchomeHost, "/xiaoming/001*1", Fixture("pchome/photos-1.html"));
    servePage(kPchomeHost, "/xiaoming/001*2", Fixture("pchome/photos-2.html"));
    // Picture files are served under both owners' folders, since one picture of the album is
    // stored under chris.photos.
    for (const char* pictures : {"/xiaoming/001/*", "/chris.photos/001/*"}) {
        site.route("GET", kPchomeHost, pictures,
                   [](const httplib::Request& req, httplib::Response& res) {
                       res.set_content(PictureBody(req.target), "image/jpeg");
                   });
    }
    // The address goes through the list job under the combined PchomeDouban category, which must
    // reach the PChome adapter and find three albums.
    const auto listed =
        runListJob(u"https://photo.pchome.com.tw/xiaoming"_s, Category::PchomeDouban);
    ASSERT_TRUE(listed.has_value());
    ASSERT_EQ(listed->albumCount, 3);

    DownloadJob download(env);
    // Only album 0 is downloaded, from the listing the list job left, so the Referers depend on
    // what that listing carries over.
    const auto result = download.run(DownloadJobRequest{saveDir.path(), {0}, listing});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->saved, 4);
    std::map<std::string, QString> referers;
    for (const ReceivedRequest& r : site.requests()) {
        // Page targets contain '*', so only picture requests are kept, mapped from target to
        // Referer.
        if (r.target.find('*') == std::string::npos)
            referers[r.target] = Header(r, "Referer");
    }
    const std::map<std::string, QString> expected = {
        {"/xiaoming/001/0001.jpg", u"https://photo.pchome.com.tw/xiaoming/1001"_s},
        {"/chris.photos/001/0002.jpg", u"https://photo.pchome.com.tw/xiaoming/1002"_s},
        {"/xiaoming/001/0003.jpg", u"https://photo.pchome.com.tw/xiaoming/1003"_s},
        {"/xiaoming/001/0004.png", u"https://photo.pchome.com.tw/xiaoming/1004"_s},
    };
    // The picture under chris.photos still gets the page under xiaoming as its Referer.
    EXPECT_EQ(referers, expected);
}

TEST_F(PchomeTest, APageWithoutAPhotoListEndsTheAlbum) {
    // The album's first page is served with the album-list fixture, which links on but holds no
    // photo list.
    servePage(kPchomeHost, "/xiaoming/001*1", Fixture("pchome/albums-1.html"));
    AlbumInfo album;
    album.key = u"/xiaoming/001"_s;
    runPictures(PchomeListPhotos, addAlbum(album));
    // The album list page links on, yet holds no picture.
    EXPECT_EQ(targetsAsked(kPchomeHost), (std::vector<std::string>{"/xiaoming/001*1"}));
    EXPECT_TRUE(urls().isEmpty());
}

} // namespace
} // namespace phodex::test
