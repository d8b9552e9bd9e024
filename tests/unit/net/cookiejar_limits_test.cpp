// SPDX-License-Identifier: MIT
// The jar keeps what browsers keep: no reply, browser or file can fill it.
#include "net/cookiejar.h"
#include "net/cookiestore.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace phodex {
namespace {

QByteArray setCookie(int i, qsizetype valueBytes = 4) {
    return "c" + QByteArray::number(i) + '=' + QByteArray(valueBytes, 'v') + "; Path=/";
}

int countFor(const CookieJar& jar, const char* url) {
    return int(jar.cookiesFor(QUrl(QString::fromLatin1(url))).size());
}

bool holds(const CookieJar& jar, const QByteArray& name) {
    for (const QNetworkCookie& cookie : jar.allCookies())
        if (cookie.name() == name)
            return true;
    return false;
}

TEST(CookieJarLimits, ASiteKeepsItsMostRecentlyUsedCookiesUpToTheLimit) {
    CookieJar jar;
    const QUrl site(QStringLiteral("https://www.example.com/"));
    for (int i = 0; i < kMaxCookiesPerDomain; ++i)
        jar.storeSetCookie(site, setCookie(i));
    // c0 is set again, and so used; the least recently used one, c1, goes first.
    jar.storeSetCookie(site, setCookie(0));
    jar.storeSetCookie(site, setCookie(kMaxCookiesPerDomain));
    EXPECT_EQ(countFor(jar, "https://www.example.com/"), kMaxCookiesPerDomain);
    EXPECT_TRUE(holds(jar, "c0"));
    EXPECT_FALSE(holds(jar, "c1"));
    EXPECT_TRUE(holds(jar, "c2"));
    EXPECT_TRUE(holds(jar, "c180"));
    // Sending counts as use: after c2..c180 went out, c0 is the oldest.
    jar.cookieHeaderFor(site);
    jar.storeSetCookie(site, setCookie(0, 5));
    jar.storeSetCookie(site, setCookie(kMaxCookiesPerDomain + 1));
    EXPECT_TRUE(holds(jar, "c0"));
    EXPECT_EQ(countFor(jar, "https://www.example.com/"), kMaxCookiesPerDomain);
    // One reply with thousands of lines keeps the limit too.
    QByteArray flood;
    for (int i = 0; i < 4000; ++i)
        flood += setCookie(1000 + i) + '\n';
    jar.storeSetCookie(site, flood);
    EXPECT_EQ(countFor(jar, "https://www.example.com/"), kMaxCookiesPerDomain);
    // Another site's cookies are its own.
    jar.storeSetCookie(QUrl(QStringLiteral("https://other.example.org/")), setCookie(1));
    EXPECT_EQ(countFor(jar, "https://other.example.org/"), 1);
}

TEST(CookieJarLimits, TheWholeJarKeepsItsLimitAcrossSites) {
    CookieJar jar;
    const int sites = kMaxCookies / 100 + 2;
    for (int s = 0; s < sites; ++s) {
        const QUrl site(QStringLiteral("https://s%1.example.com/").arg(s));
        for (int i = 0; i < 100; ++i)
            jar.storeSetCookie(site, setCookie(i));
    }
    EXPECT_EQ(jar.allCookies().size(), kMaxCookies);
    // The first site's were the least recently used.
    EXPECT_EQ(countFor(jar, "https://s0.example.com/"), 0);
    EXPECT_EQ(countFor(jar, "https://s1.example.com/"), 0);
    EXPECT_EQ(countFor(jar, "https://s2.example.com/"), 100);
}

TEST(CookieJarLimits, ACookieOverFourKilobytesIsRefused) {
    CookieJar jar;
    const QUrl site(QStringLiteral("https://www.example.com/"));
    // Name "c1" and value together: 4096 bytes fit, 4097 do not.
    jar.storeSetCookie(site, setCookie(1, kMaxCookieBytes - 2));
    jar.storeSetCookie(site, setCookie(2, kMaxCookieBytes - 1));
    EXPECT_EQ(jar.allCookies().size(), 1);
    EXPECT_EQ(jar.allCookies().first().name(), "c1");
    QNetworkCookie big("big", QByteArray(kMaxCookieBytes, 'b'));
    big.setDomain(QStringLiteral(".example.com"));
    EXPECT_FALSE(jar.insert(big)) << "the browser's cookies keep the limits too";
}

// A control character would cut the Cookie line short or split the request
// and the cookie file, and a cookie the file cannot hold would be lost at the
// next start: such a cookie is refused whole, its neighbours are kept.
TEST(CookieJarLimits, ACookieThatCannotBeSentOrSavedAsItIsIsRefused) {
    const QUrl site(QStringLiteral("https://www.example.com/"));
    const struct {
        const char* name;
        QByteArray line;
    } cases[] = {
        {"NUL in the value", QByteArray("bad=a\0b; Path=/", 16)},
        {"CR in the value", "bad=a\rInjected: yes; Path=/"},
        {"escape in the name", "b\x1b"
                               "ad=1; Path=/"},
        {"DEL in the value", "bad=a\x7f; Path=/"},
        {"CR in the path", "bad=1; Path=/a\rb"},
        {"tab in the value", "bad=a\tb; Path=/"},
        {"space in the name", "b ad=1; Path=/"},
    };
    for (const auto& c : cases) {
        CookieJar jar;
        jar.storeSetCookie(site, "good=1; Path=/");
        jar.storeSetCookie(site, c.line);
        EXPECT_EQ(jar.cookieHeaderFor(site), "good=1") << c.name;
        QNetworkCookie browser(c.line.left(c.line.indexOf('=')), "x\ny");
        browser.setDomain(QStringLiteral(".example.com"));
        EXPECT_FALSE(jar.insert(browser)) << c.name << ": the browser's cookies too";
    }
    CookieJar jar;
    jar.storeSetCookie(site, "spaced=a b; Path=/");
    EXPECT_EQ(jar.cookieHeaderFor(site), "spaced=a b") << "a space in a value is kept";
}

// The empty cookie a retry stores for an address stays in the jar only.
TEST(CookieJarLimits, TheEmptyCookieIsKeptButNeverSentNorWritten) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cookies.txt"));
    const QUrl board(QStringLiteral("https://huaban.com/boards/12345/"));
    {
        CookieJar jar;
        jar.setStorePath(path);
        jar.storeSetCookie(board, "sid=1; Path=/");
        EXPECT_TRUE(jar.insert(QNetworkCookie(), board));
        EXPECT_EQ(jar.allCookies().size(), 2);
        EXPECT_EQ(jar.cookieHeaderFor(board), "sid=1");
        ASSERT_TRUE(jar.flush());
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const QByteArray& l) { return !l.isEmpty() && !l.startsWith('#'); }),
              1);
}

TEST(CookieJarLimits, AnImportOverTheLimitSaysHowManyItDidNotKeep) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < kMaxCookiesPerDomain + 20; ++i)
        file.write(".example.com\tTRUE\t/\tFALSE\t0\tc" + QByteArray::number(i) + "\tv\n");
    file.write(".example.com\tTRUE\t/\tFALSE\t0\thuge\t" + QByteArray(5000, 'h') + "\n");
    file.close();
    CookieJar jar;
    int notKept = -1;
    EXPECT_EQ(jar.importNetscape(path, &notKept), kMaxCookiesPerDomain + 20);
    EXPECT_EQ(notKept, 21);
    EXPECT_EQ(countFor(jar, "https://www.example.com/"), kMaxCookiesPerDomain);
}

} // namespace
} // namespace phodex
