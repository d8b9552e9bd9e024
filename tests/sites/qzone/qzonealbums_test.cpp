// SPDX-License-Identifier: MIT
#include "adapters/qzone/qzoneadapters.h"
#include "adapters/qzone/qzonealbumpage.h"
#include "adapters/qzone/qzoneroute.h"
#include "adapters/qzone/qzonesubtypes.h"
#include "adapters/qzone/qzonetoken.h"
#include "core/catalogue.h"
#include "jobs/listjob.h"
#include "qqsite.h"
#include "text/codepage.h"

namespace phodex::test {
namespace {

using QzoneAlbumsTest = QqSiteTest;

// Gives the pageStart of each album list request in the order received; a missing or non-numeric
// value counts as 0.
std::vector<int> PageStarts(const std::vector<ReceivedRequest>& requests) {
    std::vector<int> starts;
    for (const ReceivedRequest& r : requests)
        starts.push_back(Param(r, QStringLiteral("pageStart")).toInt());
    return starts;
}

// The route is read from the section named by "default", and idcno "13" becomes the number 13. The
// view host is the "nu" value as given.
TEST(QzoneRoute, TakesTheDefaultSectionAndRewritesItsHosts) {
    const QzoneRoute sz = ParseQzoneRoute(QString::fromStdString(Fixture("qzone/route.json")));
    EXPECT_EQ(sz.idcNum, 13);
    EXPECT_EQ(sz.viewHost, QStringLiteral("sznu.photo.qq.com"));
    EXPECT_EQ(sz.listHost, QStringLiteral("alist.photo.qq.com"));
    EXPECT_EQ(sz.photoHost, QStringLiteral("photo.qzone.qq.com"));
    EXPECT_TRUE(sz.rest.contains(QStringLiteral("szstatic")));

    // For a section other than sz, the list and photo hosts are built from the section name: "xa"
    // gives xalist.photo.qq.com and xa.photo.qzone.qq.com.
    const QzoneRoute xa = ParseQzoneRoute(QStringLiteral(
        R"({"idcno":"7","default":"xa","xa":{"nu":"xanu.photo.qq.com","p":"xanewp.photo.qq.com","s":"xa.photo.qq.com"}})"));
    EXPECT_EQ(xa.idcNum, 7);
    EXPECT_EQ(xa.listHost, QStringLiteral("xalist.photo.qq.com"));
    EXPECT_EQ(xa.photoHost, QStringLiteral("xa.photo.qzone.qq.com"));
}

// A route value that is not a bare host name would move the requests, with
// the viewer's token in them, to another site.
TEST(QzoneRoute, RefusesHostsThatAreNotPlainNames) {
    // The three values carry a path and query, a user part before "@", and a port; each is refused
    // and its host left empty.
    const QzoneRoute route = ParseQzoneRoute(QStringLiteral(
        R"({"idcno":"1","default":"sz","sz":{"nu":"evil.example/x?","p":"a@evil.example","s":"photo.qq.com:8080"}})"));
    EXPECT_EQ(route.viewHost, QString());
    EXPECT_EQ(route.listHost, QString());
    EXPECT_EQ(route.photoHost, QString());
}

// The cases show the digits are checked in a fixed order, not in string order: 3 first, then 4 or
// 6, then 5. So " 35" is private and " 54" friends-only, while " 1" and "" set no flag.
TEST(QzonePrivacyFlags, FirstMatchingDigitWins) {
    const std::pair<const char*, qint32> cases[] = {
        {" 1", 0},
        {" 3", kAlbumPrivate},
        {" 4", kAlbumFriendsOnly},
        {" 6", kAlbumFriendsOnly},
        {" 5", kAlbumEncrypted},
        {" 35", kAlbumPrivate},
        {" 54", kAlbumFriendsOnly},
        {"", 0},
    };
    for (const auto& [priv, flags] : cases)
        EXPECT_EQ(QzonePrivacyFlags(QString::fromLatin1(priv)), flags) << priv;
}

// The route is asked for exactly once, over https, with the owner's page as Referer. Pages 0 and
// 48 list albums and page 96 lists none, which ends the walk. uin is the cookie's "o0012345"
// without its prefix, and g_tk comes from p_skey.
TEST_F(QzoneAlbumsTest, ListsTheAlbumsInPagesOf48UntilAPageHasNone) {
    logIn();
    serveQzone();
    runList(QzoneListAlbums, kOwner);

    const auto route = site.requestsTo(kRoutePath);
    ASSERT_EQ(route.size(), 1u);
    EXPECT_TRUE(route[0].https);
    EXPECT_EQ(route[0].host, kUserHost);
    EXPECT_EQ(Param(route[0], QStringLiteral("UIN")), kOwner);
    EXPECT_EQ(Param(route[0], QStringLiteral("version")), QStringLiteral("2"));
    EXPECT_EQ(Header(route[0], "Referer"), QStringLiteral("https://user.qzone.qq.com/12345"));

    const auto pages = site.requestsTo(kAlbumListPath);
    EXPECT_EQ(PageStarts(pages), (std::vector<int>{0, 48, 96}));
    for (const ReceivedRequest& page : pages) {
        EXPECT_EQ(page.host, kProxyHost);
        EXPECT_EQ(Param(page, QStringLiteral("pageNum")), QStringLiteral("48"));
        EXPECT_EQ(Param(page, QStringLiteral("hostUin")), kOwner);
        EXPECT_EQ(Param(page, QStringLiteral("uin")), QStringLiteral("12345"));
        EXPECT_EQ(Param(page, QStringLiteral("idcNum")), QStringLiteral("13"));
        EXPECT_EQ(Param(page, QStringLiteral("g_tk")),
                  QString::number(QzoneToken(QStringLiteral("pskey-abc"))));
        EXPECT_EQ(Param(page, QStringLiteral("_")).size(), 18); // "0." and 16 decimals
    }

    // The nameless album of the first page is skipped, the second page read.
    EXPECT_EQ(albumNames(), (QStringList{u"旅行"_s, u"家人"_s, u"密码相册"_s, u"好友"_s}));
    // The key joins idcNum from the route, the owner and the album id; flags follow the albums in
    // listed order.
    const AlbumInfo trip = session.albums.At(0);
    EXPECT_EQ(trip.key, QStringLiteral("idcNum=13&hostUin=12345&albumid=V10trip"));
    EXPECT_EQ(trip.cover, QStringLiteral("https://a1.qpic.cn/psb?/V10trip/cover/a/dCover1"));
    EXPECT_EQ(trip.photoCount, 3);
    std::vector<qint32> flags;
    for (const AlbumInfo& album : session.albums.snapshot())
        flags.push_back(album.flags);
    EXPECT_EQ(flags, (std::vector<qint32>{0, kAlbumPrivate, kAlbumEncrypted, kAlbumFriendsOnly}));

    // The three route hosts are left in the listing's text slots, where later picture operations
    // find them.
    EXPECT_EQ(listing.text(TextSlot::First), QStringLiteral("sznu.photo.qq.com"));
    EXPECT_EQ(listing.text(TextSlot::Second), QStringLiteral("alist.photo.qq.com"));
    EXPECT_EQ(listing.text(TextSlot::Third), QStringLiteral("photo.qzone.qq.com"));
}

// Index 2 is the first album of the second page. It is still kept when the stop is asked for, but
// the page at 96 is never requested.
TEST_F(QzoneAlbumsTest, AStopAfterAnAlbumIssuesNoFurtherRequest) {
    logIn();
    serveQzone();
    observer.onAlbumAdded = [this](int index) {
        if (index == 2)
            session.listState = JobState::StopRequested;
    };
    runList(QzoneListAlbums, kOwner);
    EXPECT_EQ(albumNames(), (QStringList{u"旅行"_s, u"家人"_s, u"密码相册"_s}));
    EXPECT_EQ(PageStarts(site.requestsTo(kAlbumListPath)), (std::vector<int>{0, 48}));
}

// A service that keeps answering the same page whatever the start would
// otherwise be walked for ever.
TEST_F(QzoneAlbumsTest, APageThatRepeatsEndsTheWalk) {
    // This route is served after serveQzone's and answers every page with the first page. The walk
    // stops at the second request, and the repeated albums are not added again.
    logIn();
    serveQzone();
    serve(kProxyHost, kAlbumListPath, Fixture("qzone/albums-0.jsonp"));
    runList(QzoneListAlbums, kOwner);
    EXPECT_EQ(albumNames(), (QStringList{u"旅行"_s, u"家人"_s}));
    EXPECT_EQ(PageStarts(site.requestsTo(kAlbumListPath)), (std::vector<int>{0, 48}));
}

// answer is what the scripted prompt replies; informations, questions and logins are what the case
// must record.
struct RefusalCase {
    const char* fixture;
    bool answer;
    QStringList informations;
    int questions;
    QStringList logins;
};

// Each case gets its own prompt and browser in a separate JobEnv, so their recordings don't mix. A
// busy reply only informs. A refusal asks, and on yes opens a login window at the owner's page.
// Every case stops after one list request, with no album.
TEST_F(QzoneAlbumsTest, ServerMessagesEndTheListingWithTheirOwnPrompt) {
    const RefusalCase cases[] = {
        {"qzone/albums-busy.jsonp", true, {u"您的操作过于频繁，请稍后再试"_s}, 0, {}},
        {"qzone/albums-refused.jsonp", true, {}, 1, {u"https://user.qzone.qq.com/12345"_s}},
        {"qzone/albums-refused.jsonp", false, {}, 1, {}},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + (c.answer ? " yes" : " no"));
        ScriptedUserPrompt scripted(c.answer);
        LoginBrowser logins;
        JobEnv caseEnv{session, siteValues, table, observer, scripted, logins, keys, shell};
        serveQzone();
        serve(kProxyHost, kAlbumListPath, Fixture(c.fixture));
        site.clearRequests();
        session.albums.clear();
        // The context is built directly on caseEnv rather than through runList, which would use
        // the fixture's env.
        ListJobContext ctx(caseEnv, Category::Qq, session.settings(), extension);
        QzoneListAlbums(ctx, kOwner);
        EXPECT_EQ(scripted.informations(), c.informations);
        ASSERT_EQ(scripted.questions().size(), c.questions);
        if (c.questions) {
            EXPECT_EQ(scripted.questions()[0],
                      u"加密或非公开空间，是否进行身份验证?\n(验证成功后请重新获取相册列表)"_s);
        }
        EXPECT_EQ(logins.logins(), c.logins);
        EXPECT_EQ(site.countOf(kAlbumListPath), 1);
        EXPECT_TRUE(session.albums.isEmpty());
    }
}

// No login cookies are set. The route reply breaks off mid-body, the user is told "error 1" in the
// prompt's text, and the album list is never asked for.
TEST_F(QzoneAlbumsTest, AnUnreachableRouteServiceIsErrorOne) {
    serveQzone();
    site.route("GET", kUserHost, kRoutePath, site.resetMidBody(5000, 10));
    runList(QzoneListAlbums, kOwner);
    EXPECT_EQ(prompt.informations(), QStringList{u"QQ空间相册错误1"_s});
    EXPECT_EQ(site.countOf(kAlbumListPath), 0);
}

// The older service answers in the charset "V2编码" names: GBK by default.
TEST_F(QzoneAlbumsTest, TheOlderListAsksOnceWithTheSkeyTokenAndMovesTheListHost) {
    // "ANSI" is served as GBK bytes and "UTF8" as UTF-8. In both, the older list is asked once
    // over plain http, with a g_tk taken from skey rather than p_skey. The listing's list host
    // then moves to szplist.photo.qq.com.
    logIn();
    serveQzone();
    const QString reply = QString::fromStdString(Fixture("qzone/albums-0.jsonp"));
    const std::pair<QString, QByteArray> charsets[] = {{u"ANSI"_s, ToGbk(reply)},
                                                       {u"UTF8"_s, reply.toUtf8()}};
    for (const auto& [charset, body] : charsets) {
        SCOPED_TRACE(charset.toStdString());
        extension.set(kQzoneV2Charset, charset);
        serve("alist.photo.qq.com", "/fcgi-bin/fcg_list_album_v2", body.toStdString());
        site.clearRequests();
        session.albums.clear();
        runList(QzoneListAlbumsV2, kOwner);

        const auto route = site.requestsTo(kRoutePath);
        ASSERT_EQ(route.size(), 1u);
        EXPECT_EQ(Header(route[0], "Accept-Encoding"), QStringLiteral("gzip, deflate"));
        const auto lists = site.requestsTo("/fcgi-bin/fcg_list_album_v2");
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_FALSE(lists[0].https);
        EXPECT_EQ(lists[0].host, "alist.photo.qq.com");
        EXPECT_EQ(Param(lists[0], QStringLiteral("hostUin")), kOwner);
        EXPECT_EQ(Param(lists[0], QStringLiteral("g_tk")),
                  QString::number(QzoneToken(QStringLiteral("@skey-xyz"))));
        EXPECT_EQ(Header(lists[0], "Referer"), QStringLiteral("https://user.qzone.qq.com/12345"));
        EXPECT_EQ(albumNames(), (QStringList{u"旅行"_s, u"家人"_s}));
        EXPECT_EQ(session.albums.At(1).key,
                  QStringLiteral("idcNum=13&hostUin=12345&albumid=V10family"));
        EXPECT_EQ(listing.text(TextSlot::Second), QStringLiteral("szplist.photo.qq.com"));
    }
}

// The newer list ends at once, so the job falls back to the older list, served here in GBK. The
// posts album is appended last, with cover "123", and nothing is reported to the user.
TEST_F(QzoneAlbumsTest, TheListJobFallsBackToTheOlderListThenAddsThePosts) {
    logIn();
    serveQzone();
    serve(kProxyHost, kAlbumListPath, Fixture("qzone/albums-end.jsonp"));
    serve("alist.photo.qq.com", "/fcgi-bin/fcg_list_album_v2",
          ToGbk(QString::fromStdString(Fixture("qzone/albums-48.jsonp"))).toStdString());
    ListJob job(env);
    ASSERT_TRUE(job.run(ListJobRequest{kOwner, Category::Qq, QqSubType::QzoneAlbums}).has_value());
    EXPECT_EQ(albumNames(), (QStringList{u"密码相册"_s, u"好友"_s, u"说说里的图片"_s}));
    EXPECT_EQ(session.albums.At(2).cover, u"123"_s);
    EXPECT_TRUE(prompt.informations().isEmpty());
}

// With no album at all, the posts album is offered only while Ctrl is held.
TEST_F(QzoneAlbumsTest, WithNothingListedOnlyCtrlAddsThePosts) {
    // Both lists come back empty. prompt keeps its messages across both runs, so the Ctrl run's
    // message is the second one, at index 1.
    logIn();
    serveQzone();
    serve(kProxyHost, kAlbumListPath, Fixture("qzone/albums-end.jsonp"));
    serve("alist.photo.qq.com", "/fcgi-bin/fcg_list_album_v2", Fixture("qzone/albums-end.jsonp"));
    for (const bool ctrl : {false, true}) {
        SCOPED_TRACE(ctrl);
        keys.setCtrlHeld(ctrl);
        ListJob job(env);
        ASSERT_TRUE(
            job.run(ListJobRequest{kOwner, Category::Qq, QqSubType::QzoneAlbums}).has_value());
        EXPECT_EQ(albumNames(), ctrl ? QStringList{u"说说里的图片"_s} : QStringList{});
        EXPECT_TRUE(
            prompt.informations().value(ctrl ? 1 : 0).startsWith(u"没有获取到相册，原因如下"_s));
    }
}

} // namespace
} // namespace phodex::test
