// SPDX-License-Identifier: MIT
#include "adapters/hupu/hupuadapters.h"
#include "core/albumrow.h"
#include "sites/common/portfoliosite.h"

namespace phodex::test {
namespace {

// Every member page in these tests is served on this host, and targetsAsked filters by it. The
// request-order checks therefore see only album and photo pages.
const std::string kMemberHost = "my.hupu.com";
constexpr Category kHupu = Category::Hupu;
const QString kLogInFirst = QStringLiteral("请先在登录菜单里登录虎扑帐号");

// Adds nothing to the portfolio fixture. Each TEST_F gets a fresh fake site, session, listing and
// prompt from it.
class HupuTest : public PortfolioSiteTest {};

TEST_F(HupuTest, ListsAMembersAlbumsPageByPageWithinTheAlbumList) {
    // The listing asks for numbered pages "-1", "-2" under the member's photo path. Only two are
    // served, so the walk must stop after page 2 on its own, from what that page holds.
    servePage(kMemberHost, "/xiaoming/photo-1", Fixture("hupu/albums-1.html"));
    servePage(kMemberHost, "/xiaoming/photo-2", Fixture("hupu/albums-2.html"));
    // The "?tab=all" query plays no part. The page paths and the owner folder come from the path
    // alone, as the targets below show.
    dispatch(kHupu, u"https://my.hupu.com/xiaoming/photo?tab=all"_s);

    EXPECT_EQ(targetsAsked(kMemberHost),
              (std::vector<std::string>{"/xiaoming/photo-1", "/xiaoming/photo-2"}));
    EXPECT_EQ(listing.ownerFolder, u"xiaoming"_s);
    // A password album is named by its prompt when its link has no title.
    EXPECT_EQ(albumNames(), (QStringList{u"湖人 主场"_s, u"密码相册"_s, u"球鞋"_s}));
    // The snapshot keeps listing order: the albums of page 1 first, then those of page 2.
    const auto albums = session.albums.snapshot();
    ASSERT_EQ(albums.size(), 3u);
    // Links with and without the host, with and without a page part, name
    // the same kind of album path.
    EXPECT_EQ(albums[0].key, u"xiaoming/photo/a101"_s);
    EXPECT_EQ(albums[1].key, u"xiaoming/photo/a102"_s);
    EXPECT_EQ(albums[2].key, u"xiaoming/photo/a103"_s);
    EXPECT_EQ(albums[0].cover, u"https://i1.hupucdn.com/c/101.jpg"_s);
    EXPECT_EQ(albums[0].photoCount, 12);
    EXPECT_EQ(albums[1].photoCount, 3);
    // An album whose entry gives no photo count is stored with -1 rather than 0.
    EXPECT_EQ(albums[2].photoCount, -1);
    // The album behind a password prompt is marked so in the grid.
    const QStringList remarks = {u""_s, u"加密相册"_s, u""_s};
    // AlbumRowTextsFor takes the album and its 1-based row number. Only the encrypted album gets a
    // remark; the others get an empty one.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(AlbumRowTextsFor(albums[i], i + 1).remark, remarks[i]) << i;
    // The flags equal kAlbumEncrypted exactly, so no other flag is set on the password album.
    EXPECT_EQ(albums[1].flags, kAlbumEncrypted);
    EXPECT_TRUE(prompt.informations().isEmpty());
}

TEST_F(HupuTest, APageUnderMaintenanceEndsTheListingAndTheUserIsAskedToLogIn) {
    // The maintenance text comes ahead of an album list and a next-page link that look valid. The
    // listing must still stop at once, so page 2 is never asked although it is served.
    servePage(kMemberHost, "/xiaoming/photo-1",
              "<html>当前页面正在维护中<ul class=\"album_list\"><li><a href=\"/xiaoming/photo/"
              "a1.html\" title=\"x\"></a></li></ul><a id=\"j_next\">");
    servePage(kMemberHost, "/xiaoming/photo-2", Fixture("hupu/albums-2.html"));
    // A bare member address, with no photo path, still leads to the member's numbered album pages.
    dispatch(kHupu, u"https://my.hupu.com/xiaoming"_s);

    EXPECT_EQ(targetsAsked(kMemberHost), (std::vector<std::string>{"/xiaoming/photo-1"}));
    EXPECT_TRUE(albumNames().isEmpty());
    ASSERT_EQ(prompt.informations().size(), 1);
    // The message only has to begin with the log-in request; it may carry more after it.
    EXPECT_TRUE(prompt.informations()[0].startsWith(kLogInFirst));
}

TEST_F(HupuTest, AnAlbumsAddressListsThatAlbumAlone) {
    // The address carries page part "-2". The key below drops it, so the album is keyed without
    // any page number.
    servePage(kMemberHost, "/xiaoming/photo/a101-2.html", Fixture("hupu/album.html"));
    dispatch(kHupu, u"https://my.hupu.com/xiaoming/photo/a101-2.html"_s);

    EXPECT_EQ(listing.ownerFolder, u"xiaoming"_s);
    const auto albums = session.albums.snapshot();
    ASSERT_EQ(albums.size(), 1u);
    EXPECT_EQ(albums[0].name, u"湖人 主场"_s);
    EXPECT_EQ(albums[0].key, u"xiaoming/photo/a101"_s);
    EXPECT_EQ(albums[0].cover, u"https://i1.hupucdn.com/c/101.jpg"_s);
    EXPECT_EQ(albums[0].photoCount, 12);
}

TEST_F(HupuTest, AnAlbumPageUnderMaintenanceListsNothing) {
    // This is the album-page form of the maintenance case: an image is present, yet nothing is
    // listed and exactly one message is shown.
    servePage(kMemberHost, "/xiaoming/photo/a101.html",
              "<html>当前页面正在维护中<div class=\"albumlist\"><img src=\"c.jpg\" alt=\"a\">");
    dispatch(kHupu, u"https://my.hupu.com/xiaoming/photo/a101.html"_s);
    EXPECT_TRUE(albumNames().isEmpty());
    EXPECT_EQ(prompt.informations().size(), 1);
}

TEST_F(HupuTest, ReadsTheAlbumsPagesAsBigPicturesOverPlainHttp) {
    // Photo pages are read as key + "-N.html", starting at 1. Only two are served, so page 2 must
    // end the walk.
    servePage(kMemberHost, "/xiaoming/photo/a101-1.html", Fixture("hupu/photos-1.html"));
    servePage(kMemberHost, "/xiaoming/photo/a101-2.html", Fixture("hupu/photos-2.html"));
    AlbumInfo album;
    album.name = u"湖人 主场"_s;
    album.key = u"xiaoming/photo/a101"_s;
    // addAlbum returns the album's index, which runPictures then downloads.
    runPictures(HupuListPhotos, addAlbum(album));

    EXPECT_EQ(targetsAsked(kMemberHost), (std::vector<std::string>{"/xiaoming/photo/a101-1.html",
                                                                   "/xiaoming/photo/a101-2.html"}));
    // The "small" folder is a folder, not the picture's size.
    EXPECT_EQ(urls(), (QStringList{u"http://i1.hupucdn.com/small/2024/p1big.jpg"_s,
                                   u"http://i1.hupucdn.com/small/2024/p2.big.png"_s,
                                   u"http://i1.hupucdn.com/2024/p3.jpg"_s}));
    ASSERT_EQ(names().size(), 3);
    // Only the start of each name is fixed: the caption the page gives the picture. What follows
    // it may vary.
    EXPECT_TRUE(names()[0].startsWith(u"入场"_s)) << names()[0].toStdString();
    EXPECT_TRUE(names()[2].startsWith(u"庆祝"_s)) << names()[2].toStdString();
}

// A page without the album's picture list shows only the site's own images
// (navigation, the password form); a wrong password is said once and the
// album ends there.
TEST_F(HupuTest, APhotoPageWithoutThePictureListAddsNoPicture) {
    // Both cases are encrypted albums whose first page lacks the picture list.
    const struct {
        const char* fixture;
        const char* key;
        QStringList informations;
    } cases[] = {
        {.fixture = "hupu/photos-password.html",
         .key = "xiaoming/photo/a102",
         .informations = {u"请先在登录窗口里输入密码后，再下载"_s}},
        {.fixture = "hupu/photos-gone.html", .key = "xiaoming/photo/a104", .informations = {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        // Page paths are "/" + key + "-N.html", the same form the listing produced.
        const std::string page = std::string("/") + c.key;
        servePage(kMemberHost, page + "-1.html", Fixture(c.fixture));
        servePage(kMemberHost, page + "-2.html", Fixture("hupu/photos-2.html"));
        // Clearing the requests lets targetsAsked see only this case's pages, not those of the
        // case before.
        site.clearRequests();
        // Prompt messages pile up across cases. This count marks where this case's own messages
        // begin, for the mid() check below.
        const qsizetype before = prompt.informations().size();
        AlbumInfo album;
        album.name = u"密码相册"_s;
        album.key = QString::fromLatin1(c.key);
        album.flags = kAlbumEncrypted;
        runPictures(HupuListPhotos, addAlbum(album));

        EXPECT_TRUE(urls().isEmpty()) << urls().join(u' ').toStdString();
        // Page 2 is served with real pictures, yet only page 1 is asked. A first page without the
        // list ends the album there.
        EXPECT_EQ(targetsAsked(kMemberHost), std::vector<std::string>{page + "-1.html"});
        // The password page adds exactly one message; the page of a gone album adds none.
        EXPECT_EQ(prompt.informations().mid(before), c.informations);
    }
}

TEST_F(HupuTest, AnAlbumKeyCannotLeaveTheMembersPaths) {
    // The page is served at the unescaped path. httplib decodes the escaped request path before
    // matching it, so it still finds this page.
    servePage(kMemberHost, "/xiaoming/photo/a1?x=1-1.html",
              "<ul class=\"albumlist_list\"><li><img src=\"https://i1.hupucdn.com/q.jpg\"></li>");
    AlbumInfo album;
    album.key = u"xiaoming/photo/a1?x=1"_s;
    runPictures(HupuListPhotos, addAlbum(album));
    // The key's "?" and "=" are percent-encoded, so the key stays part of the path and never
    // becomes a query of its own.
    EXPECT_EQ(targetsAsked(kMemberHost),
              (std::vector<std::string>{"/xiaoming/photo/a1%3Fx%3D1-1.html"}));
    // The picture on that page is listed, over plain http like the others.
    EXPECT_EQ(urls(), (QStringList{u"http://i1.hupucdn.com/q.jpg"_s}));
}

} // namespace
} // namespace phodex::test
