// SPDX-License-Identifier: MIT
#include "adapters/weibo/weiboadapters.h"
#include "weibosite.h"

#include <QUrlQuery>

namespace phodex::test {
namespace {

// Runs the albums listing against the fake Weibo site that WeiboSiteTest serves.
class WeiboAlbumsTest : public WeiboSiteTest {
protected:
    // Lists the address afresh, forgetting the albums and requests of a run before.
    void list(const QString& address) {
        // Clearing both makes each loop case start from nothing; otherwise albums and requests
        // from earlier cases would add up and break the size checks below.
        session.albums.clear();
        site.clearRequests();
        runList(WeiboListAlbums, address);
    }
    // Replaces the profile reply that SetUp serves from the fixture.
    void serveProfile(const std::string& body) { serve(kWeiboHost, kProfilePath, body); }
};

TEST_F(WeiboAlbumsTest, TheProfileNameIsTheIdOrTheCustomNameAfterTheHost) {
    const struct {
        QString address;
        QString name;
    } cases[] = {
        {u"https://weibo.com/u/1234567890?refer_flag=1005055013_&is_all=1#place"_s,
         u"1234567890"_s},
        {u"https://weibo.com/mingxiao#_loginLayer_1"_s, u"mingxiao"_s},
        {u"weibo.com/mingxiao?from=feed&loc=avatar"_s, u"mingxiao"_s},
        {u" https://www.weibo.com/u/1234567890/photos?from=page_100505 "_s, u"1234567890"_s},
        // An address in the query is not the profile's.
        {u"https://weibo.com/u/1234567890?refer=https://weibo.com/other"_s, u"1234567890"_s},
        {u"https://weibo.com/mingxiao?refer=https://s.weibo.com/u/999"_s, u"mingxiao"_s},
        // Whatever the name holds stays one query value.
        {u"https://weibo.com/a&custom=b c"_s, u"a&custom=b c"_s},
    };
    // Each address must cause exactly one profile request, with the name carried in its custom
    // parameter.
    for (const auto& c : cases) {
        list(c.address);
        const auto asked = site.requestsTo(kProfilePath);
        ASSERT_EQ(asked.size(), 1u) << c.address.toStdString();
        EXPECT_EQ(Param(asked[0], u"custom"_s), c.name) << c.address.toStdString();
        // Counts the custom values in the raw target. Because "a&custom=b c" must come back as one
        // value, its & has to reach the request encoded.
        EXPECT_EQ(QUrlQuery(QString::fromStdString(asked[0].target).section(u'?', 1))
                      .allQueryItemValues(u"custom"_s)
                      .size(),
                  1)
            << c.address.toStdString();
    }
}

// Covers a bare host, a host with only a query or only a fragment, and u/ followed by a space.
// None of these yields a name, so no request is made at all.
TEST_F(WeiboAlbumsTest, AnAddressWithoutAProfileNameAsksNothing) {
    for (const QString& address : {u"https://weibo.com/"_s, u"https://weibo.com/?topnav=1"_s,
                                   u"weibo.com/#top"_s, u"https://weibo.com/u/ "_s}) {
        list(address);
        EXPECT_TRUE(site.requests().empty()) << address.toStdString();
        EXPECT_TRUE(session.albums.isEmpty());
    }
}

TEST_F(WeiboAlbumsTest, ListsEveryAlbumOfTheProfileFromOneRequest) {
    // Stores the SUB cookie so the profile request carries a login.
    logInWeibo();
    list(u"https://weibo.com/u/1234567890"_s);

    const auto profile = site.requestsTo(kProfilePath);
    ASSERT_EQ(profile.size(), 1u);
    EXPECT_EQ(profile[0].host, kWeiboHost);
    EXPECT_TRUE(profile[0].https);
    // The login cookie goes out under the lower-case name the site's pages use.
    bool lowerCaseCookie = false;
    // Scans the raw headers for the exact name "cookie" in lower case, so a "Cookie" header would
    // not satisfy this check.
    for (const auto& [name, value] : profile[0].headers)
        lowerCaseCookie |= name == "cookie" && value.find("SUB=_2A25login") != std::string::npos;
    EXPECT_TRUE(lowerCaseCookie);
    EXPECT_EQ(Header(profile[0], "Accept-Encoding"), u"gzip, deflate"_s);

    const auto albums = site.requestsTo(kAlbumsPath);
    ASSERT_EQ(albums.size(), 1u);
    EXPECT_EQ(albums[0].host, kWeiboPhotoHost);
    // The uid comes from the profile reply. count=65535 fetches every album in this one request.
    EXPECT_EQ(albums[0].target, "/albums/get_all?uid=1234567890&count=65535");

    // The album without an id is left out.
    EXPECT_EQ(albumNames(), (QStringList{u"微博配图"_s, u"旅行 Trip"_s, u"头像"_s}));
    const auto listed = session.albums.snapshot();
    ASSERT_EQ(listed.size(), 3u);
    // Each key is the photos URL with count=32 and the album's type, ending in an empty page= for
    // the walk to append page numbers to. The third album's id appears percent-encoded as
    // a%20b%26c.
    EXPECT_EQ(listed[0].key, u"https://photo.weibo.com/photos/get_all?uid=1234567890&album_id="
                             u"3559800001&count=32&type=3&page="_s);
    EXPECT_EQ(listed[1].key, u"https://photo.weibo.com/photos/get_all?uid=1234567890&album_id="
                             u"3559800002&count=32&type=18&page="_s);
    EXPECT_EQ(listed[2].key, u"https://photo.weibo.com/photos/get_all?uid=1234567890&album_id="
                             u"a%20b%26c&count=32&type=0&page="_s);
    EXPECT_EQ(listed[0].cover, u"http://wx1.sinaimg.cn/thumb300/c1.jpg"_s);
    EXPECT_EQ(listed[2].cover, QString());
    EXPECT_EQ(listed[0].photoCount, 33);
    EXPECT_EQ(listed[1].photoCount, 5);
    EXPECT_EQ(listed[2].photoCount, 0);
    for (const AlbumInfo& album : listed)
        EXPECT_EQ(album.flags, 0);
    // The uid is kept in the listing's values, so later photo walks can ask with it.
    EXPECT_EQ(listing.values.value(kWeiboUidKey), kWeiboUid);
    // The escaped slash of the screen name does not make a folder level.
    EXPECT_EQ(listing.ownerFolder, u"小明Ming"_s);
}

// A missing, empty, or slashes-and-spaces-only screen name falls back to the uid. "A:B*C?" loses
// its : * ? and becomes "ABC"; spaces around the numeric id do not stop it from being read.
TEST_F(WeiboAlbumsTest, TheOwnerFolderIsTheUserIdWithoutAUsableScreenName) {
    const struct {
        std::string profile;
        QString folder;
    } cases[] = {
        {R"({"ok":1,"data":{"user":{"id":1234567890,"idstr":"1234567890","verified":false}}})",
         kWeiboUid},
        {R"({"ok":1,"data":{"user":{"id":1234567890,"screen_name":"","verified":false}}})",
         kWeiboUid},
        {R"({"ok":1,"data":{"user":{"id":1234567890,"screen_name":"\/\/  ","verified":false}}})",
         kWeiboUid},
        {R"({"ok":1,"data":{"user":{"id": 1234567890 ,"screen_name":"A:B*C?","x":1}}})", u"ABC"_s},
    };
    for (const auto& c : cases) {
        // Preset so each case proves that the listing overwrites the owner folder rather than
        // keeping a leftover value.
        listing.ownerFolder = u"left over"_s;
        serveProfile(c.profile);
        list(u"https://weibo.com/u/1234567890"_s);
        EXPECT_EQ(listing.ownerFolder, c.folder) << c.profile;
        EXPECT_EQ(listing.values.value(kWeiboUidKey), kWeiboUid) << c.profile;
        EXPECT_EQ(session.albums.count(), 3) << c.profile;
    }
}

// The cases are a reply with ok 0, an id given as a string, and an id with no value. Each is asked
// for once, and the albums request never follows.
TEST_F(WeiboAlbumsTest, AProfileReplyWithoutAUserIdListsNothing) {
    for (const std::string& profile : {
             std::string(R"({"ok":0,"msg":"please log in"})"),
             std::string(R"({"ok":1,"data":{"user":{"id":"12&uid=99","screen_name":"x",}}})"),
             std::string(R"({"ok":1,"data":{"user":{"id":,"screen_name":"x"}}})"),
         }) {
        serveProfile(profile);
        list(u"https://weibo.com/u/1234567890"_s);
        EXPECT_EQ(site.countOf(kProfilePath), 1) << profile;
        EXPECT_EQ(site.countOf(kAlbumsPath), 0) << profile;
        EXPECT_TRUE(session.albums.isEmpty()) << profile;
    }
}

TEST_F(WeiboAlbumsTest, AStopRequestEndsTheListingAfterTheCurrentAlbum) {
    // The stop is requested before the call. The listing is driven directly through a
    // ListJobContext, and it still adds the first album before stopping.
    session.listState = JobState::StopRequested;
    ListJobContext ctx(env, Category::Sina, session.settings(), extension);
    WeiboListAlbums(ctx, u"https://weibo.com/u/1234567890"_s);
    EXPECT_EQ(albumNames(), (QStringList{u"微博配图"_s}));
}

} // namespace
} // namespace phodex::test
