// SPDX-License-Identifier: MIT
// Where a request may connect, and what its hops carry: a page can never send
// the engine to this machine's own services, and a caller's cookies stay with
// the host they were written for.
#include "fetchfixture.h"

#include "net/connectpolicy.h"
#include "net/connectwatch.h"
#include "net/failure.h"

#include <QDir>
#include <QTemporaryDir>

namespace phodex::test {
namespace {

// A service of the user's own on loopback that no connect-to rule covers.
class FetchPlaces : public FetchTest {
protected:
    void SetUp() override {
        FetchTest::SetUp();
        canary.page("/*", "the service's secret");
    }
    void TearDown() override {
        ForgetTypedHosts();
        FetchTest::TearDown();
    }
    std::string canaryAt(const std::string& host) const {
        return "http://" + host + ":" + std::to_string(canary.httpPort()) + "/admin";
    }
    bool fetch(const QString& address, const QString& headers = {}) {
        CUrlRequest req(address, QString(), 5000);
        req.headers = headers;
        CUrlResponse response;
        clearRefusedPlace();
        return Fetch(response, req, 0);
    }

    FakeSite canary;
};
PHODEX_BOTH_SCHEMES(FetchPlaces);

TEST_P(FetchPlaces, NoSpellingOrRedirectReachesAServiceOfThisMachine) {
    const struct Case {
        const char* name;
        std::string address; // fetched directly, or through a redirect of the site's
        bool redirected;
    } cases[] = {
        {.name = "address", .address = canaryAt("127.0.0.1"), .redirected = false},
        {.name = "name resolving to loopback",
         .address = canaryAt("localhost"),
         .redirected = false},
        {.name = "decimal spelling", .address = canaryAt("2130706433"), .redirected = false},
        {.name = "redirect", .address = canaryAt("127.0.0.1"), .redirected = true},
        {.name = "redirect to a name", .address = canaryAt("localhost"), .redirected = true},
    };
    for (const auto& c : cases) {
        QString address = QString::fromStdString(c.address);
        if (c.redirected) {
            site.get("/bounce", FakeSite::redirectTo(c.address));
            address = url("/bounce");
        }
        EXPECT_FALSE(fetch(address)) << c.name;
        EXPECT_TRUE(LastRefusedPlace().contains(QStringLiteral("127.0.0.1")) ||
                    LastRefusedPlace().contains(QStringLiteral("::1")))
            << c.name << ": " << LastRefusedPlace().toStdString();
        EXPECT_TRUE(LastFetchFailure().contains(QStringLiteral("拒绝连接本机或内网地址")))
            << c.name << ": " << LastFetchFailure().toStdString();
    }
    EXPECT_TRUE(canary.requests().empty());
}

// The user's own choices open the way: the address they typed, a connect-to
// rule of theirs for that port, and their proxy.
TEST_P(FetchPlaces, TheUsersOwnChoiceOfPlaceIsFetched) {
    TrustTypedHost(QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(fetch(QString::fromStdString(canaryAt("127.0.0.1"))));
    site.get("/bounce", FakeSite::redirectTo(canaryAt("127.0.0.1")));
    EXPECT_TRUE(fetch(url("/bounce")));
    ForgetTypedHosts();
    EXPECT_FALSE(fetch(QString::fromStdString(canaryAt("127.0.0.1"))));

    NetConfig config = netConfig();
    const QString port = QString::number(canary.httpPort());
    config.connectTo.append(QStringLiteral("127.0.0.1:%1:127.0.0.1:%1").arg(port));
    ASSERT_TRUE(setNetConfig(config));
    EXPECT_TRUE(fetch(QString::fromStdString(canaryAt("127.0.0.1"))));
    EXPECT_FALSE(fetch(QString::fromStdString(canaryAt("localhost"))))
        << "the rule covers the host it names only";
    EXPECT_EQ(canary.requests().size(), 3u);
}

// The caller's lines go to the host they were written for, and never down
// from https to plain http; the lines that only describe the request follow.
TEST_P(FetchPlaces, CallerHeaderLinesStayWithTheirHost) {
    site.page("/land", "landed");
    const QString lines = QStringLiteral("Referer: https://www.douban.com/\r\n"
                                         "cookie: SUB=secret-login\r\n"
                                         "Authorization: Bearer token\r\n"
                                         "X-CSRFToken: csrf");
    const struct Case {
        const char* name;
        std::string target;
        bool kept;
    } cases[] = {
        {.name = "same host", .target = url("/land").toStdString(), .kept = true},
        {.name = "other host",
         .target = url("/land", "img.douban.com").toStdString(),
         .kept = false},
        {.name = "down to http", .target = "http://www.douban.com/land", .kept = !https()},
        {.name = "other host over http", .target = "http://weibo.com/land", .kept = false},
    };
    for (const auto& c : cases) {
        site.clearRequests();
        site.get("/jump", FakeSite::redirectTo(c.target));
        ASSERT_TRUE(fetch(url("/jump"), lines)) << c.name;
        const auto landed = site.lastRequestTo("/land");
        ASSERT_TRUE(landed) << c.name;
        EXPECT_EQ(landed->header("Referer"), "https://www.douban.com/") << c.name;
        EXPECT_EQ(landed->header("Cookie"), c.kept ? "SUB=secret-login" : "") << c.name;
        EXPECT_EQ(landed->header("Authorization"), c.kept ? "Bearer token" : "") << c.name;
        EXPECT_EQ(landed->header("X-CSRFToken"), c.kept ? "csrf" : "") << c.name;
        // The first hop had them all.
        EXPECT_EQ(site.lastRequestTo("/jump")->header("Cookie"), "SUB=secret-login") << c.name;
    }
}

// A harness sees every connection, a reused one too, and may refuse it.
TEST_P(FetchPlaces, AConnectWatcherSeesEveryRequestsPeerAndMayRefuseIt) {
    site.page("/a", "a");
    std::vector<quint16> ports;
    bool allow = true;
    setConnectWatcher([&](const QHostAddress& peer, quint16 port) {
        EXPECT_TRUE(peer.isLoopback());
        ports.push_back(port);
        return allow;
    });
    EXPECT_TRUE(fetch(url("/a")));
    EXPECT_TRUE(fetch(url("/a")));
    allow = false;
    EXPECT_FALSE(fetch(url("/a")));
    setConnectWatcher({});
    const quint16 port = quint16(https() ? site.httpsPort() : site.httpPort());
    EXPECT_GE(ports.size(), 3u);
    EXPECT_TRUE(std::all_of(ports.begin(), ports.end(), [&](quint16 p) { return p == port; }));
    EXPECT_EQ(site.countOf("/a"), 2);
}

// A picture that never ends, or drips, holds no worker forever and leaves no file.
TEST_P(FetchPlaces, EndlessAndDrippingBodiesEndAsFailuresWithoutAFile) {
    site.get("/endless.jpg", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("image/jpeg", [](size_t, httplib::DataSink& sink) {
            const std::string chunk(16384, 'e');
            return sink.write(chunk.data(), chunk.size());
        });
    });
    site.get("/drip.jpg", site.slowDrip(std::string(4000, 'd'), 1, std::chrono::milliseconds(200)));
    NetConfig config = netConfig();
    config.fileBodyCapBytes = 256 * 1024;
    config.lowSpeedBytesPerSecond = 1024;
    config.lowSpeedSeconds = 1;
    ASSERT_TRUE(setNetConfig(config));
    for (const char* path : {"/endless.jpg", "/drip.jpg"}) {
        QTemporaryDir dir;
        CUrlRequest req(url(path), dir.filePath(QStringLiteral("x.jpg")), 60000);
        req.attempts = 1;
        CUrlResponse response;
        EXPECT_FALSE(Fetch(response, req, 0x03)) << path;
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << path;
    }
    // A maximum the user set is the limit instead.
    QTemporaryDir dir;
    CUrlRequest req(url("/endless.jpg"), dir.filePath(QStringLiteral("x.jpg")), 60000);
    req.maxSizeKb = 64;
    CUrlResponse response;
    EXPECT_FALSE(Fetch(response, req, 0x03));
    EXPECT_TRUE(LastFetchFailure().contains(QStringLiteral("64 KB")))
        << LastFetchFailure().toStdString();
}

} // namespace
} // namespace phodex::test
