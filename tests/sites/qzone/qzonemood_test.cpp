// SPDX-License-Identifier: MIT
#include "adapters/qzone/qzoneadapters.h"
#include "adapters/qzone/qzonesubtypes.h"
#include "adapters/qzone/qzonetoken.h"
#include "adapters/qzone/shuoshuo.h"
#include "jobs/downloadjob.h"
#include "qqsite.h"

#include <QFile>

namespace phodex::test {
namespace {

// Posts pages of 20 posts with one picture each, the last page shorter.
std::string PostsPage(int pos, int posts) {
    // The reply is a JSONP callback around an object whose msglist has one entry per post, each
    // with one picture; the slashes in its address are written as \/, which JSON allows.
    std::string body = "_Callback({\"code\":0,\"msglist\":[";
    for (int i = 0; i < posts; ++i) {
        // Numbering carries on from pos, so PostsPage(40, 3) gives posts 40, 41 and 42, with the
        // same number in the text, the picture id, the address and the tid.
        const std::string n = std::to_string(pos + i);
        // The comma goes only before the second and later entries, so the array stays valid for
        // any count, zero included.
        body += std::string(i ? "," : "") +
                "{\"certified\":0,\"conlist\":null,\"content\":\"post " + n +
                "\",\"pic\":[{\"pic_id\":\"" + n +
                "\",\"smallurl\":\"https:\\/\\/a1.qpic.cn\\/psb?\\/mood\\/" + n +
                "\\/a\\/dSmall\"}],\"tid\":\"t" + n + "\"}";
    }
    return body + "],\"message\":\"\"});";
}

class QzoneMoodTest : public QqSiteTest {
protected:
    void SetUp() override {
        QqSiteTest::SetUp();
        // Keeps the index addAlbum returns for the posts album; each test here passes it to the
        // picture operation or the download job.
        posts = addAlbum(ShuoshuoAlbum(kOwner));
    }
    // The posts service with `fullPages` pages of 20 posts, then one of 3.
    void servePosts(int fullPages) {
        site.route("GET", kProxyHost, kMoodPath,
                   [fullPages](const httplib::Request& req, httplib::Response& res) {
                       // std::stoi throws on a missing or non-numeric pos, so every request to
                       // this route is expected to carry it.
                       const int pos = std::stoi(req.get_param_value("pos"));
                       // A page is full while pos / 20 is below fullPages. With fullPages 2, pos 0
                       // and 20 get 20 posts and pos 40 gets 3, and that short page ends the walk.
                       res.set_content(PostsPage(pos, pos / 20 < fullPages ? 20 : 3),
                                       "application/javascript");
                   });
    }
    int posts = -1;
};

TEST_F(QzoneMoodTest, ThePostsAlbumListsEachPostsPicturesUnderItsText) {
    logIn();
    serveQzone();
    runPictures(QzoneListPhotos, posts);

    const auto requests = site.requestsTo(kMoodPath);
    // Only one request is expected, so the served reply must end the walk after its first page.
    ASSERT_EQ(requests.size(), 1u);
    const ReceivedRequest& r = requests[0];
    EXPECT_TRUE(r.https);
    EXPECT_EQ(Param(r, u"uin"_s), kOwner);
    EXPECT_EQ(Param(r, u"hostUin"_s), kOwner);
    EXPECT_EQ(Param(r, u"pos"_s), u"0"_s);
    EXPECT_EQ(Param(r, u"num"_s), u"20"_s);
    // cgi_host must carry the percent-encoded http address of the message-list CGI, even though
    // the request itself goes over https to the proxy host.
    EXPECT_NE(
        r.target.find("cgi_host=http%3A%2F%2Ftaotao.qq.com%2Fcgi-bin%2Femotion_cgi_msglist_v6"),
        std::string::npos);
    // g_tk is compared with QzoneToken computed from the pskey-abc value, so the token has to be
    // derived from that string and not sent as it is.
    EXPECT_EQ(Param(r, u"g_tk"_s), QString::number(QzoneToken(u"pskey-abc"_s)));
    EXPECT_EQ(Header(r, "referer"), u"https://qzs.qq.com/qzone/app/mood_v6/html/index.html"_s);

    // The addresses follow post order: the first post gives two pictures before the second gives
    // one. A repeated title takes (1) before its extension.
    EXPECT_EQ(urls(), (QStringList{u"https://a1.qpic.cn/psb?/mood/m1a/b/dSmall"_s,
                                   u"https://a1.qpic.cn/psb?/mood/m1b/b/dSmall"_s,
                                   u"https://a1.qpic.cn/psb?/mood/m2a/b/dSmall"_s}));
    // The comments before a post's own text do not title its pictures.
    EXPECT_EQ(downList.names,
              (QStringList{u"今天去爬山.jpg"_s, u"今天去爬山(1).jpg"_s, u"晚饭.jpg"_s}));
    // One page was read and one pause of 4200 was recorded. The next test shows the pause growing
    // by 200 for each further page.
    EXPECT_EQ(pauses.sleeps(), (QList<qint64>{4200}));
}

struct PageLimitCase {
    int mode; // "下载方式"
    int fullPages;
    std::vector<int> positions;
    QList<qint64> sleeps;
};

TEST_F(QzoneMoodTest, FivePagesAreReadUnlessTheModeIs123) {
    logIn();
    // Mode 0 with nine full pages stops after five pages, at pos 80. Mode 123 lifts the cap, so
    // six full pages and the short one at 120 are read. Two full pages end at the short page at
    // 40, under the cap. When the cap stops the walk, five pages record four pauses. A walk ended
    // by its short page records one pause per page.
    const PageLimitCase cases[] = {
        {0, 9, {0, 20, 40, 60, 80}, {4200, 4400, 4600, 4800}},
        {123, 6, {0, 20, 40, 60, 80, 100, 120}, {4200, 4400, 4600, 4800, 5000, 5200, 5400}},
        {0, 2, {0, 20, 40}, {4200, 4400, 4600}},
    };
    for (const PageLimitCase& c : cases) {
        // The label joins both values, so mode 123 with 6 full pages shows as 12306.
        SCOPED_TRACE(c.mode * 100 + c.fullPages);
        extension.set(kQzoneMoodListMode, QString::number(c.mode));
        servePosts(c.fullPages);
        // Without this, requests from the earlier cases would be counted in this case's positions.
        site.clearRequests();
        // A fresh recorder for each case, so the sleep list holds only this case's pauses.
        RecordingPacer casePauses;
        ScopedPacer scope(casePauses);
        runPictures(QzoneListMoodPhotos, posts);
        std::vector<int> positions;
        for (const ReceivedRequest& r : site.requestsTo(kMoodPath))
            positions.push_back(Param(r, u"pos"_s).toInt());
        EXPECT_EQ(positions, c.positions);
        EXPECT_EQ(casePauses.sleeps(), c.sleeps);
        // With one picture per post, the count is the smaller of the posts served and the pages
        // read times 20: min(183, 100) = 100, min(123, 140) = 123 and min(43, 60) = 43.
        EXPECT_EQ(urls().size(), std::min(c.fullPages * 20 + 3, int(c.positions.size()) * 20));
    }
}

TEST_F(QzoneMoodTest, WithoutALoginOrWhenRefusedThePostsAreLeftWithAMessage) {
    // No logIn first. The operation must give up before asking the posts service, and leave a
    // message that mentions logging in.
    serveQzone();
    runPictures(QzoneListPhotos, posts);
    EXPECT_EQ(site.countOf(kMoodPath), 0);
    ASSERT_EQ(prompt.informations().size(), 1);
    EXPECT_TRUE(prompt.informations()[0].contains(u"登录"_s));

    logIn();
    serve(kProxyHost, kMoodPath, Fixture("qzone/mood-refused.jsonp"));
    runPictures(QzoneListPhotos, posts);
    EXPECT_EQ(site.countOf(kMoodPath), 1);
    // Messages add up over both runs, so the refusal's message is the second one.
    EXPECT_EQ(prompt.informations().size(), 2);
    EXPECT_EQ(prompt.informations().value(1), u"请先登录空间"_s);
    EXPECT_TRUE(urls().isEmpty());
}

// The page limit is lifted by the INI file the download job reads.
TEST_F(QzoneMoodTest, TheIniFileSwitchReachesTheDownloadJob) {
    logIn();
    serveQzone();
    servePosts(6);
    QFile ini(session.workDir + u"下载器扩展设置.ini"_s);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Written as UTF-8 with CRLF line ends. The value 123 is the same mode that lifts the
    // five-page cap in the previous test.
    ini.write(u"[QQ说说]\r\n下载方式=123\r\n"_s.toUtf8());
    // Closed before the job runs, so the contents are on disk when the job reads them.
    ini.close();
    listing.category = Category::Qq;
    listing.subType = QqSubType::QzoneAlbums;
    DownloadJob job(env);
    const auto result = job.run(DownloadJobRequest{saveDir.path(), {posts}, listing});
    ASSERT_TRUE(result.has_value());
    // Seven requests, six full pages plus the short one at 120, which is more than the five-page
    // cap allows.
    EXPECT_EQ(site.countOf(kMoodPath), 7);
    // 6 × 20 + 3 = 123 posts with one picture each, and every one of them saved.
    EXPECT_EQ(result->pictures, 6 * 20 + 3);
    EXPECT_EQ(result->saved, 6 * 20 + 3);
}

} // namespace
} // namespace phodex::test
