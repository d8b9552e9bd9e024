// SPDX-License-Identifier: MIT
#include "dispatchfixture.h"

#include "adapters/baidu/baidusubtypes.h"
#include "adapters/huaban/huabansubtypes.h"
#include "adapters/qzone/qzonesubtypes.h"
#include "adapters/qzone/shuoshuo.h"
#include "core/catalogue.h"

namespace phodex::test {
namespace {

// Registers a fixed body with status 200 for one host and path on the loopback site, standing in
// for a real page of that host.
void Page(FakeSite& site, const std::string& host, const std::string& path, std::string body) {
    site.route("GET", host, path, FakeSite::status(200, std::move(body)));
}

// The thread id 123 comes from the post's path and the forum name abc from the page's forum link.
// The pn query of the address is not carried into the photo page address.
TEST_F(DispatchTest, ATiebaPostIsListedAsItsThreadPhotoPage) {
    Page(site, "tieba.baidu.com", "/p/123",
         "<html><a href=\"//tieba.baidu.com/f?kw=abc\">abc吧</a></html>");
    // A count set under a call's name in finds is how many albums that call reports; compare the
    // Qzone case, where 2 found plus the appended album makes 3.
    finds["TiebaListThread"] = 1;

    const ListJobResult result = runList("https://tieba.baidu.com/p/123?pn=2", Category::Baidu);

    EXPECT_EQ(calls(),
              (std::vector<OpCall>{
                  {"TiebaListThread", "https://tieba.baidu.com/photo/p?kw=abc&fp=1&tid=123"}}))
        << Describe(calls());
    // The dispatch reads the post page once only.
    EXPECT_EQ(site.countOf("/p/123"), 1);
    // The forum name is kept as the first text and, with a slash, as the owner folder.
    EXPECT_EQ(job.lastResult().listing.text(TextSlot::First), "abc");
    EXPECT_EQ(job.lastResult().listing.ownerFolder, "abc/");
    EXPECT_EQ(job.lastResult().listing.subType, BaiduSubType::TiebaThread);
    EXPECT_TRUE(result.listing.startAtOnce);
}

// A connection cut mid-body on either site makes the dispatch stop. No listing call is made and no
// message is shown.
TEST_F(DispatchTest, APageTheDispatchCannotReadEndsItWithoutMessage) {
    site.route("GET", "tieba.baidu.com", "/p/123", site.resetMidBody());
    site.route("GET", "www.duitang.com", "/album/", site.resetMidBody());

    runList("https://tieba.baidu.com/p/123", Category::Baidu);
    runList("https://www.duitang.com/album/?id=9", Category::HuabanDuitang);

    EXPECT_TRUE(calls().empty()) << Describe(calls());
    EXPECT_TRUE(prompt.informations().isEmpty());
    // The last status line is the ordinary completion message with a count of 0.
    EXPECT_EQ(observer.eventsWith("status:").last(), "获取相册列表完成，共0个");
}

TEST_F(DispatchTest, ABaiduAddressWithoutUserPartTakesTheUserFromItsPage) {
    Page(site, "photo.baidu.com", "/someone", "<a href=\"/profile/someone\">me</a>");
    runList("https://photo.baidu.com/someone", Category::Baidu);
    EXPECT_EQ(calls(), (std::vector<OpCall>{{"BaiduListAlbums", "someone"}})) << Describe(calls());
    // The listing call receives the user name someone, and the listing's subtype is Albums.
    EXPECT_EQ(job.lastResult().listing.subType, BaiduSubType::Albums);
}

// Both pages carry a pid, but the expected 222 shows that profile_owner wins when present. The
// page.renren.com page has only a pid, and its 333 goes to the public listing call.
TEST_F(DispatchTest, ARenrenNameIsTurnedIntoItsIdByTheOwnersPage) {
    Page(site, "www.renren.com", "/someone", "var x = {pid: '111'}; profile_owner = 222;");
    Page(site, "page.renren.com", "/acme", "var x = {pid: '333'};");
    finds["RenrenListAlbumsV7"] = 1;
    finds["RenrenListAlbumsPublic"] = 1;

    runList("http://www.renren.com/someone", Category::Renren);
    runList("http://page.renren.com/acme/album", Category::Renren);

    EXPECT_EQ(calls(), (std::vector<OpCall>{{"RenrenListAlbumsV7", "222"},
                                            {"RenrenListAlbumsPublic", "333"}}))
        << Describe(calls());
}

// The page has two user ids. The expected 42 shows that the one in the link inside the
// dt-header-btm block is used, not the user_id attribute of the earlier anchor.
TEST_F(DispatchTest, ADuitangAlbumIsListedFromItsOwnerAndStartsAtOnce) {
    Page(site, "www.duitang.com", "/album/",
         "<a user_id=\"7\">x</a><div class=\"dt-header-btm\"><a "
         "href=\"/people/?user_id=42\">me</a>");

    const ListJobResult result =
        runList("https://www.duitang.com/album/?id=9", Category::HuabanDuitang);

    EXPECT_EQ(calls(), (std::vector<OpCall>{{"DuitangListAlbums", "42"}})) << Describe(calls());
    // The owner folder is built as a fixed prefix, an underscore and the user id, for example 42
    // giving 堆糖_42/.
    EXPECT_EQ(job.lastResult().listing.ownerFolder, "堆糖_42/");
    // The album id 9 comes from the id query of the address and is kept as the second text. The
    // page itself, including the header block, is kept as the first.
    EXPECT_EQ(job.lastResult().listing.text(TextSlot::Second), "9");
    EXPECT_TRUE(job.lastResult().listing.text(TextSlot::First).contains("dt-header-btm"));
    EXPECT_EQ(job.lastResult().listing.subType, HuabanDuitangSubType::DuitangAlbums);
    EXPECT_TRUE(result.listing.startAtOnce);
    // Starting at once presses download a single time.
    EXPECT_EQ(downloadPresses, 1);
}

// The header block holds no user link, so nothing is listed and exactly one message is shown. The
// message spans lines and contains no '^' character.
TEST_F(DispatchTest, ADuitangPageWithoutUserSaysSo) {
    Page(site, "www.duitang.com", "/people/", "<div class=\"dt-header-btm\">nobody</div>");
    const ListJobResult result =
        runList("https://www.duitang.com/people/?id=x", Category::HuabanDuitang);
    EXPECT_TRUE(calls().empty());
    ASSERT_EQ(prompt.informations().size(), 1);
    EXPECT_TRUE(prompt.informations()[0].contains('\n'));
    EXPECT_FALSE(prompt.informations()[0].contains('^'));
    EXPECT_FALSE(result.listing.startAtOnce);
}

// Two albums are found, and a third is appended after them.
TEST_F(DispatchTest, QqZoneAlbumsAreFollowedByTheShuoshuoPseudoAlbum) {
    finds["QzoneListAlbums"] = 2;
    runList("12345", Category::Qq, QqSubType::QzoneAlbums);

    ASSERT_EQ(session.albums.count(), 3);
    const AlbumInfo posts = session.albums.At(2);
    EXPECT_EQ(posts.name, "说说里的图片");
    EXPECT_EQ(posts.cover, "123");
    EXPECT_EQ(posts.photoCount, -1);
    EXPECT_EQ(posts.flags, 0);
    // The album's key is an address with the QQ number 12345 filled in as both uin and hostUin.
    EXPECT_EQ(posts.key, "https://h5.qzone.qq.com/proxy/domain/taotao.qq.com/cgi-bin/"
                         "emotion_cgi_msglist_v6?uin=12345&inCharset=utf-8&outCharset=utf-8"
                         "&hostUin=12345&notice=0&sort=0");
    // Each of the three albums is reported to the observer by its index, the appended one
    // included.
    EXPECT_EQ(observer.addedIndices(), (std::vector<int>{0, 1, 2}));
}

// With no album found, the extra album is added only while Ctrl is held, and then it is the only
// album in the list.
TEST_F(DispatchTest, WithNoQqZoneAlbumThePseudoAlbumNeedsCtrlHeld) {
    runList("12345", Category::Qq, QqSubType::QzoneAlbums);
    EXPECT_EQ(session.albums.count(), 0);

    keys.setCtrlHeld(true);
    runList("12345", Category::Qq, QqSubType::QzoneAlbums);
    EXPECT_EQ(albumNames(), QStringList{"说说里的图片"});
    // Prompt messages accumulate across the two runs in one test.
    EXPECT_EQ(prompt.informations().size(), 2); // the empty-list message both times
}

} // namespace
} // namespace phodex::test
