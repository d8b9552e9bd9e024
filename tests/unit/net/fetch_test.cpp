// SPDX-License-Identifier: MIT
// The request engine against a loopback site: what is sent, what comes back.
#include "fetchfixture.h"

#include "net/agents.h"
#include "testpaths.h"

namespace phodex::test {
namespace {

using FetchBasics = FetchTest;
// Each FetchBasics test runs twice, over http and over https, with the case named by schemeName.
PHODEX_BOTH_SCHEMES(FetchBasics);

// With attempts at zero no try is made at all: Fetch fails, the site logs no request and the pacer
// records no pause, so a zero count is not raised to one.
TEST_P(FetchBasics, ZeroAttemptsMakeNoRequest) {
    site.page("/a", "hello");
    CUrlRequest req = request("/a");
    req.attempts = 0;
    CUrlResponse response;
    EXPECT_FALSE(Fetch(response, req, 0));
    EXPECT_TRUE(site.requests().empty());
    EXPECT_TRUE(pauses.sleeps().isEmpty());
}

TEST_P(FetchBasics, AddressesThatCannotBeFetchedFailWithoutARequest) {
    // Text that is no address, an unsupported scheme, a scheme with no host, and the empty string
    // must all fail before reaching the site, which is checked once after the loop.
    for (const char* address : {"not an address", "ftp://www.douban.com/a", "http://", ""}) {
        CUrlRequest req(QString::fromLatin1(address), QString(), 2000);
        CUrlResponse response;
        EXPECT_FALSE(Fetch(response, req, 0)) << address;
    }
    EXPECT_TRUE(site.requests().empty());
}

// The status code is never judged: a body is a body; an empty reply is not.
TEST_P(FetchBasics, ErrorPagesAreAcceptedAndEmptyRepliesRetried) {
    site.mountFaultRoutes();
    struct Case {
        const char* path;
        bool accepted;
        const char* body;
    } cases[] = {
        {"/fault/404", true, "<html>not found</html>"},
        {"/fault/500", true, "<html>server error</html>"},
        {"/fault/204", false, ""},
    };
    // An accepted reply costs one request and no pause. The empty 204 reply counts as a failed
    // try, so with attempts at 2 the site sees it twice and two pauses are recorded, one after
    // every failed try, the last one included.
    for (const Case& c : cases) {
        CUrlRequest req = request(c.path);
        req.attempts = 2;
        CUrlResponse response;
        // The pacer keeps its sleeps across the cases, so each case counts only the pauses it
        // added.
        const qsizetype pausesBefore = pauses.sleeps().size();
        EXPECT_EQ(Fetch(response, req, 0), c.accepted) << c.path;
        EXPECT_EQ(response.body, QByteArray(c.body)) << c.path;
        EXPECT_EQ(site.countOf(c.path), c.accepted ? 1 : 2) << c.path;
        EXPECT_EQ(pauses.sleeps().size() - pausesBefore, c.accepted ? 0 : 2) << c.path;
    }
}

TEST_P(FetchBasics, HeaderBlockIsTheFinalReplysWithTheStatusLineFirst) {
    site.mountFaultRoutes();
    CUrlRequest req = request("/fault/redirect");
    CUrlResponse response;
    // The stale value shows that Fetch replaces the header block rather than appending to it.
    response.headers = QStringLiteral("left over");
    ASSERT_TRUE(Fetch(response, req, 0));
    EXPECT_EQ(response.body, "end");
    EXPECT_TRUE(response.headers.startsWith(u"HTTP/1.1 200")) << response.headers.toStdString();
    EXPECT_FALSE(response.headers.contains(u"Location"));
    // The length 3 is that of the final body "end", so this is the last reply's block, not a
    // redirect's.
    EXPECT_TRUE(response.headers.contains(u"\r\nContent-Length: 3\r\n"));
    EXPECT_TRUE(response.headers.endsWith(u"\r\n\r\n"));
    // The trailing * counts every path under /fault/redirect, the hop paths included.
    EXPECT_EQ(site.countOf("/fault/redirect*"), 4); // three hops and the end
}

// Flags 0 send kChromeAgent and kFetchIeAgent swaps in kIeAgent. The extra header lines are joined
// by CRLF, and the last has none after it.
TEST_P(FetchBasics, AgentAndExtraHeaderLinesAreSentAsGiven) {
    site.page("/h", "ok");
    struct Case {
        int flags;
        const char* agent;
    } cases[] = {{0, kChromeAgent}, {kFetchIeAgent, kIeAgent}};
    for (const Case& c : cases) {
        CUrlRequest req = request("/h");
        req.headers = QStringLiteral("Referer: https://www.douban.com/people/x/\r\n"
                                     "X-Requested-With: XMLHttpRequest\r\n"
                                     "Accept-Encoding: gzip, deflate");
        CUrlResponse response;
        ASSERT_TRUE(Fetch(response, req, c.flags));
        const ReceivedRequest sent = *site.lastRequestTo("/h");
        EXPECT_EQ(sent.header("User-Agent"), c.agent);
        EXPECT_EQ(sent.header("Referer"), "https://www.douban.com/people/x/");
        EXPECT_EQ(sent.header("X-Requested-With"), "XMLHttpRequest");
        EXPECT_EQ(sent.header("Accept-Encoding"), "gzip, deflate");
        // The Host stays the name in the address even though the connect-to rules send the
        // connection to the loopback site.
        EXPECT_EQ(sent.host, "www.douban.com");
        // Nothing the caller did not ask for.
        EXPECT_FALSE(sent.headers.count("Accept"));
        // Neither Accept nor Expect may be added by the engine on its own.
        EXPECT_FALSE(sent.headers.count("Expect"));
    }
}

TEST_P(FetchBasics, PostBodiesArriveWhole) {
    site.post("/form", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content("got " + std::to_string(req.body.size()), "text/plain");
    });
    // Sizes above, at and below 2048, plus an empty body; each must arrive byte for byte.
    for (int size : {2500, 2048, 1, 0}) {
        QByteArray body(size, 'x');
        // A repeating a to z pattern makes a lost or reordered chunk change the bytes; index 27,
        // for example, holds 'b'.
        for (int i = 0; i < size; ++i)
            body[i] = char('a' + i % 26);
        CUrlRequest req = request("/form");
        req.verb = QStringLiteral("POST");
        req.postData = body;
        req.headers = QStringLiteral("Content-Type: application/x-www-form-urlencoded");
        CUrlResponse response;
        ASSERT_TRUE(Fetch(response, req, 0)) << size;
        const ReceivedRequest sent = *site.lastRequestTo("/form");
        EXPECT_EQ(sent.method, "POST");
        EXPECT_EQ(bytes(sent.body), body) << size;
        EXPECT_EQ(sent.header("Content-Type"), "application/x-www-form-urlencoded");
        // The handler answers with the byte count it received, so 2500 bytes give "got 2500".
        EXPECT_EQ(response.body, "got " + QByteArray::number(size));
    }
}

// A 302 after a POST goes on as a GET without the body; a 307 repeats the POST.
TEST_P(FetchBasics, RedirectsAfterAPost) {
    site.post("/post-302", FakeSite::redirectTo("/landing", 302));
    site.post("/post-307", FakeSite::redirectTo("/landing", 307));
    // Echoing method and body shows both at the landing page: "GET:" means the body was dropped.
    const auto echo = [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.method + ":" + req.body, "text/plain");
    };
    site.get("/landing", echo);
    site.post("/landing", echo);
    struct Case {
        const char* path;
        const char* landed;
    } cases[] = {{"/post-302", "GET:"}, {"/post-307", "POST:k=v"}};
    for (const Case& c : cases) {
        CUrlRequest req = request(c.path);
        req.verb = QStringLiteral("POST");
        req.postData = QByteArray("k=v");
        CUrlResponse response;
        ASSERT_TRUE(Fetch(response, req, 0)) << c.path;
        EXPECT_EQ(response.body, c.landed) << c.path;
    }
}

// The gzip flag follows the reply's headers as text: it is cleared when no header mentions gzip
// and set when any one does, here only through the X-Note value, with an uncompressed body.
TEST_P(FetchBasics, GzipIsSetWhenAnyHeaderMentionsIt) {
    site.get("/note", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("X-Note", "served-without-gzip");
        res.set_content("plain", "text/plain");
    });
    site.page("/plain", "plain", "text/plain");
    CUrlResponse response;
    // It is preset to true to prove that Fetch clears it.
    response.gzip = true;
    ASSERT_TRUE(Fetch(response, request("/plain"), 0));
    EXPECT_FALSE(response.gzip);
    ASSERT_TRUE(Fetch(response, request("/note"), 0));
    EXPECT_TRUE(response.gzip);
}

// A thousand small pictures must not cost a thousand handshakes.
TEST_P(FetchBasics, OneThreadReusesItsConnection) {
    site.page("/small", "tiny");
    for (bool reuse : {true, false}) {
        NetConfig config = netConfig();
        config.reuseConnections = reuse;
        ASSERT_TRUE(setNetConfig(config));
        // The count is of connections opened during the five fetches: at most one with reuse, five
        // without.
        const qint64 before = newConnectionCount();
        for (int i = 0; i < 5; ++i) {
            CUrlResponse response;
            ASSERT_TRUE(Fetch(response, request("/small"), 0));
        }
        // The first request may still find the previous test's connection.
        if (reuse)
            EXPECT_LE(newConnectionCount() - before, 1);
        else
            EXPECT_EQ(newConnectionCount() - before, 5);
    }
}

TEST_P(FetchBasics, AConnectionThatCannotBeMadeFails) {
    NetConfig config = netConfig();
    // Rules with no host cover any host on ports 80 and 443, pointing both at loopback port 1,
    // where the test expects no listener.
    config.connectTo = {QStringLiteral(":80:127.0.0.1:1"), QStringLiteral(":443:127.0.0.1:1")};
    ASSERT_TRUE(setNetConfig(config));
    CUrlRequest req = request("/a");
    req.attempts = 3;
    req.pauseSeconds = 5;
    CUrlResponse response;
    EXPECT_FALSE(Fetch(response, req, 0));
    // Three attempts give three pauses of pauseSeconds times 1000, 5 becoming 5000, including one
    // after the last failure.
    EXPECT_EQ(pauses.sleeps(), QList<qint64>({5000, 5000, 5000}));
}

} // namespace
} // namespace phodex::test

namespace phodex::test {
namespace {

// Unlike FetchTest, nothing routes the engine here; each test builds its own NetConfig.
class FetchConfig : public ::testing::Test {
protected:
    // Connections are closed and the default NetConfig is restored so that no setting or open
    // connection carries into the next test.
    void TearDown() override {
        CloseThreadConnections();
        setNetConfig(NetConfig{});
    }
    FakeSite site;
};

// Certificates are verified unless --insecure says otherwise.
TEST_F(FetchConfig, TlsIsVerifiedAgainstTheTrustedAuthorities) {
    site.page("/a", "secret");
    NetConfig config;
    config.connectTo = site.connectToRules();
    // An empty proxy setting turns environment proxies off, as ProxyFor shows in the PlaceJudge
    // tests.
    config.proxy = QString();
    const QString address = QStringLiteral("https://www.douban.com/a");
    struct Case {
        QString caFile;
        bool insecure;
        bool fetched;
    } cases[] = {{QString(), false, false}, {QString(), true, true}, {testCaFile(), false, true}};
    for (const Case& c : cases) {
        config.caFile = c.caFile;
        config.insecure = c.insecure;
        ASSERT_TRUE(setNetConfig(config));
        // Closing connections each round keeps a connection opened under the previous settings
        // from being reused.
        CloseThreadConnections();
        CUrlResponse response;
        EXPECT_EQ(Fetch(response, CUrlRequest(address, {}, 5000), 0), c.fetched)
            << c.caFile.toStdString() << c.insecure;
    }
}

TEST_F(FetchConfig, UnusableSettingsAreRefusedAndChangeNothing) {
    NetConfig good;
    good.connectTo = {QStringLiteral("www.douban.com:443:127.0.0.1:4443"),
                      QStringLiteral(":80:[::1]:8080")};
    ASSERT_TRUE(setNetConfig(good));
    // A CA path that does not exist, a file that is not PEM (this source), and a connect-to rule
    // with too few fields.
    NetConfig bad[3];
    bad[0].caFile = QStringLiteral("/no/such/ca.pem");
    bad[1].caFile = QStringLiteral(PHODEX_FIXTURES "/../unit/net/fetch_test.cpp"); // not PEM
    bad[2].connectTo = {QStringLiteral("www.douban.com:127.0.0.1")};
    for (const NetConfig& config : bad) {
        QString error;
        EXPECT_FALSE(setNetConfig(config, &error));
        EXPECT_FALSE(error.isEmpty());
        // After each refusal the good rules are still in force, so a refused configuration is not
        // applied even in part.
        EXPECT_EQ(netConfig().connectTo, good.connectTo);
    }
}

// Through a proxy the request goes to the proxy with the whole address.
TEST_F(FetchConfig, AProxyGetsTheRequest) {
    NetConfig config;
    // The site's own http port serves as the proxy, so the site records what a proxy would
    // receive.
    config.proxy = QStringLiteral("http://127.0.0.1:%1").arg(site.httpPort());
    ASSERT_TRUE(setNetConfig(config));
    CUrlResponse response;
    EXPECT_TRUE(
        Fetch(response, CUrlRequest(QStringLiteral("http://www.douban.com/via"), {}, 5000), 0));
    ASSERT_FALSE(site.requests().empty());
    // A request through an HTTP proxy carries the absolute address as its target, not just the
    // path.
    EXPECT_EQ(site.requests().back().target, "http://www.douban.com/via");
}

} // namespace
} // namespace phodex::test
