// SPDX-License-Identifier: MIT
#include "adapters/huaban/huabanadapters.h"
#include "adapters/huaban/huabansubtypes.h"
#include "core/catalogue.h"
#include "net/cookiejar.h"
#include "net/pacer.h"
#include "sites/clirunner.h"
#include "sites/common/portfoliosite.h"

#include <QNetworkCookie>
#include <QUrl>

#include <atomic>
#include <memory>
#include <mutex>

namespace phodex::test {
namespace {

// Tests the Huaban board adapters against a fake site. SetUp serves the board page and the picture
// host. servePins serves the pins API in three pages chosen by the "max" parameter, failing the
// second page with a 504 gateway page a set number of times. The tests check: board recognition
// with the browser's cookies; paging with its pauses; the retry after a failure and the end after
// three failures in a row; the empty cookie stored for the board before a retry pause, observed
// through BoardCookieWatch wrapping the recording pacer; the skipping of repeated pins; and a
// command-line download.
const std::string kSiteHost = "huaban.com";
const std::string kApiHost = "api.huaban.com";
const std::string kPinsPath = "/boards/12345/pins";
const QString kBoard = u"https://huaban.com/boards/12345/"_s;
// The album key is the board's id under the site root, not the board address.
const QString kBoardKey = u"https://huaban.com/12345/"_s;
// Same category as Duitang; the board address picks the Huaban sub-type.
constexpr Category kHuaban = Category::HuabanDuitang;

class HuabanTest : public PortfolioSiteTest {
protected:
    void SetUp() override {
        PortfolioSiteTest::SetUp();
        servePage(kSiteHost, "/boards/12345/", Fixture("huaban/board.html"));
        site.route("GET", "hbimg.huaban.com", "/*",
                   [](const httplib::Request& req, httplib::Response& res) {
                       res.set_content(PictureBody(req.target), "image/jpeg");
                   });
    }
    // The pins in three pages; the second page answers with the gateway's
    // error `timeouts` times before it answers.
    void servePins(int timeouts) {
        // Remaining failures, shared by copies of the handler; fetch_sub returns the old value, so
        // with timeouts 1 the first max=1024 request fails and the second gets page 2.
        auto left = std::make_shared<std::atomic<int>>(timeouts);
        site.route("GET", kApiHost, kPinsPath,
                   [left](const httplib::Request& req, httplib::Response& res) {
                       const std::string max = req.get_param_value("max");
                       if (max == "1024" && left->fetch_sub(1) > 0) {
                           res.status = 504;
                           res.set_content(Fixture("huaban/gateway.html"), "text/html");
                           return;
                       }
                       // No max gives page 1, max 1024 page 2 and max 1004 page 3; any other max
                       // gets a 404 with no body.
                       const std::string page = max.empty()     ? "huaban/pins-1.json"
                                                : max == "1024" ? "huaban/pins-2.json"
                                                : max == "1004" ? "huaban/pins-3.json"
                                                                : "";
                       if (page.empty()) {
                           res.status = 404;
                           return;
                       }
                       res.set_content(Fixture(page), "application/json");
                   });
    }
    int addBoard(int photoCount) {
        AlbumInfo album;
        album.name = u"插画参考"_s;
        album.key = kBoardKey;
        album.photoCount = photoCount;
        return addAlbum(album);
    }
    // Returns the max parameter of each pins request in the order sent; the first page has none
    // and gives "".
    std::vector<std::string> maxAsked() const {
        std::vector<std::string> max;
        for (const ReceivedRequest& r : site.requestsTo(kPinsPath))
            max.push_back(Param(r, u"max"_s).toStdString());
        return max;
    }
};

TEST_F(HuabanTest, ABoardsAddressListsTheBoardWithTheBrowsersCookies) {
    browser.onCookies = [](const QString&) { return u"sid=hb1"_s; };
    dispatch(kHuaban, kBoard + u"?from=home"_s);

    EXPECT_EQ(targetsAsked(kSiteHost), std::vector<std::string>{"/boards/12345/"});
    // Cookies are asked for with the full address, query included.
    EXPECT_EQ(browser.cookieAddresses(), QStringList{kBoard + u"?from=home"_s});
    EXPECT_EQ(Header(site.requests().at(0), "Cookie"), u"sid=hb1"_s);
    EXPECT_EQ(listing.subType, HuabanDuitangSubType::HuabanBoard);
    EXPECT_EQ(listing.ownerFolder, u"小花"_s);
    // The third slot gets the site root taken from the board address.
    EXPECT_EQ(listing.text(TextSlot::Third), u"https://huaban.com/"_s);
    const auto albums = session.albums.snapshot();
    ASSERT_EQ(albums.size(), 1u);
    EXPECT_EQ(albums[0].name, u"插画参考"_s);
    EXPECT_EQ(albums[0].key, kBoardKey);
    // The photo count 43 comes from the board page.
    EXPECT_EQ(albums[0].photoCount, 43);
}

TEST_F(HuabanTest, PinsComePageByPageAndAGatewayTimeOutIsAskedAgainAfterAPause) {
    servePins(1);
    runPictures(HuabanListPhotos, addBoard(43));

    ASSERT_EQ(urls().size(), 43);
    EXPECT_EQ(urls().first(), u"https://hbimg.huaban.com/a1b2c3d4-1043"_s);
    EXPECT_EQ(urls().last(), u"https://hbimg.huaban.com/a1b2c3d4-1001"_s);
    // 1024 is asked twice: once failing with 504, then again after the pause.
    EXPECT_EQ(maxAsked(), (std::vector<std::string>{"", "1024", "1024", "1004"}));
    // The first page is not paced. A 2000 ms pause precedes each later page, and a 6000 ms pause
    // follows the gateway error.
    EXPECT_EQ(pauses.sleeps(), (QList<qint64>{2000, 6000, 2000}));
    ASSERT_EQ(names().size(), 43);
    // Each name starts from the pin's title, here "插画 1043".
    EXPECT_TRUE(names().first().startsWith(u"插画 1043"_s)) << names().first().toStdString();
    for (const ReceivedRequest& r : site.requestsTo(kPinsPath)) {
        EXPECT_TRUE(r.https);
        EXPECT_EQ(Param(r, u"limit"_s), u"20"_s);
        EXPECT_EQ(Header(r, "Referer"), kBoardKey);
    }
}

TEST_F(HuabanTest, ThreeGatewayTimeOutsInARowEndTheBoard) {
    servePins(3);
    runPictures(HuabanListPhotos, addBoard(43));
    // Only the first page's 20 pins are kept once page 2 fails three times.
    EXPECT_EQ(urls().size(), 20);
    EXPECT_EQ(maxAsked(), (std::vector<std::string>{"", "1024", "1024", "1024"}));
    // After the third failure a 6000 ms pause is still taken before the board ends.
    EXPECT_EQ(pauses.sleeps(), (QList<qint64>{2000, 6000, 6000, 6000}));
}

// Notes at every pause whether the shared store holds an empty cookie for
// the board's address; the waits themselves go to the recording pacer.
class BoardCookieWatch final : public Pacer {
public:
    explicit BoardCookieWatch(Pacer& inner) : m_inner(inner) {}
    // Scans the shared cookie store before delegating the wait, so the record shows what was
    // stored as the pause began.
    void sleepMs(qint64 ms) override {
        bool held = false;
        // What the store holds for the board's host; the empty cookie is never sent.
        const QString host = QUrl(kBoardKey).host();
        for (const QNetworkCookie& cookie : CookieJar::instance().allCookies())
            held = held || (cookie.name().isEmpty() && cookie.value().isEmpty() &&
                            cookie.domain().endsWith(host));
        {
            std::lock_guard lock(m_mutex);
            // m_mutex guards m_seen between sleepMs and seen().
            m_seen.append(QString::number(ms) + (held ? u" held"_s : u" none"_s));
        }
        m_inner.sleepMs(ms);
    }
    // The clock and random numbers come from the wrapped pacer, so only the waits are observed.
    qint64 nowMs() override { return m_inner.nowMs(); }
    quint32 random(quint32 bound) override { return m_inner.random(bound); }
    QStringList seen() const {
        std::lock_guard lock(m_mutex);
        return m_seen;
    }

private:
    Pacer& m_inner;
    // Mutable so that the const seen() can lock it.
    mutable std::mutex m_mutex;
    QStringList m_seen;
};

// A pins page that fails is asked again after a pause, and before the pause
// the board's address has its empty cookie in the shared store; no request
// carries it.
TEST_F(HuabanTest, AFailedPinsPageEmptiesTheBoardsCookieBeforeThePause) {
    const struct {
        const char* name;
        FakeSite::Handler failure;
        QStringList pauses; // each with what the store held for the board then
    } cases[] = {
        {.name = "gateway time-out",
         .failure = FakeSite::status(504, Fixture("huaban/gateway.html"), "text/html"),
         .pauses = {u"2000 none"_s, u"6000 held"_s, u"2000 held"_s}},
        // The engine's own pause after the failed attempt comes first.
        {.name = "broken off",
         .failure = site.resetMidBody(),
         .pauses = {u"2000 none"_s, u"1000 none"_s, u"6000 held"_s, u"2000 held"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is emptied so that each case's first pause finds no cookie.
        CookieJar::instance().clear();
        site.clearRequests();
        auto failed = std::make_shared<std::atomic<bool>>(false);
        site.route(
            "GET", kApiHost, kPinsPath,
            [failed, failure = c.failure](const httplib::Request& req, httplib::Response& res) {
                const std::string max = req.get_param_value("max");
                // exchange returns false only on its first call, so exactly one max=1024 request
                // fails.
                if (max == "1024" && !failed->exchange(true))
                    return failure(req, res);
                res.set_content(Fixture(max.empty()     ? "huaban/pins-1.json"
                                        : max == "1024" ? "huaban/pins-2.json"
                                                        : "huaban/pins-3.json"),
                                "application/json");
            });
        // Wraps the recording pacer; `watching` routes the run's pauses through `watch`, whose
        // record is checked below.
        BoardCookieWatch watch(pauses);
        ScopedPacer watching(watch);
        runPictures(HuabanListPhotos, addBoard(43));

        EXPECT_EQ(urls().size(), 43);
        EXPECT_EQ(watch.seen(), c.pauses);
        for (const ReceivedRequest& r : site.requestsTo(kPinsPath))
            EXPECT_EQ(Header(r, "Cookie"), QString());
    }
}

TEST_F(HuabanTest, ABoardWithoutACountAddsNothing) {
    servePins(0);
    runPictures(HuabanListPhotos, addBoard(0));
    EXPECT_TRUE(urls().isEmpty());
    // A board counted at zero asks for the first page only and keeps none of its pins.
    EXPECT_EQ(maxAsked(), std::vector<std::string>{""});
}

TEST_F(HuabanTest, ARepeatedPinIsSkippedAndTheNextPageStartsAfterTheLastOne) {
    // Only the first page has pins; any later page is an empty list.
    site.route("GET", kApiHost, kPinsPath, [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.get_param_value("max").empty() ? Fixture("huaban/pins-repeat.json")
                                                           : std::string("{\"pins\":[]}"),
                        "application/json");
    });
    runPictures(HuabanListPhotos, addBoard(43));
    EXPECT_EQ(urls(), (QStringList{u"https://hbimg.huaban.com/a1b2c3d4-2005"_s,
                                   u"https://hbimg.huaban.com/a1b2c3d4-2004"_s}));
    // The next page's max is the id of the last pin kept, 2004, after the repeated pin is dropped.
    EXPECT_EQ(maxAsked(), (std::vector<std::string>{"", "2004"}));
}

TEST_F(HuabanTest, TheCommandLineDownloadsABoard) {
    servePins(0);
    const CliRun run =
        RunCli(site, workDir.path(), {u"download"_s, kBoard, u"--save"_s, saveDir.path()});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList files = FilesBelow(saveDir.path());
    // Every pin once, and the marker of the album's download.
    EXPECT_EQ(files.size(), 44) << files.join(u' ').toStdString();
    EXPECT_TRUE(files.contains(u"小花/插画参考/pic.korvo"_s));
    EXPECT_TRUE(files.contains(u"小花/插画参考/插画 1001.jpg"_s));
    EXPECT_TRUE(files.contains(u"小花/插画参考/插画 1043.jpg"_s)) << files.join(u' ').toStdString();
    // Each picture is fetched from the picture host exactly once.
    EXPECT_EQ(site.countOf("/a1b2c3d4-1001"), 1);
}

} // namespace
} // namespace phodex::test
