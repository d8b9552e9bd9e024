// SPDX-License-Identifier: MIT
// How the browser windows read the addresses they are given.
#include "adapters/qzone/qzonetoken.h"
#include "browser/browseraddress.h"
#include "browser/chromiumflags.h"
#include "core/installedsites.h"

#include <gtest/gtest.h>

namespace phodex {
namespace {

struct Case {
    const char16_t* in;
    const char16_t* out;
};

template <std::size_t N>
void ExpectEach(const Case (&cases)[N], QString (*convert)(const QString&)) {
    for (const Case& c : cases)
        EXPECT_EQ(convert(QString::fromUtf16(c.in)), QString::fromUtf16(c.out))
            << qPrintable(QString::fromUtf16(c.in));
}

TEST(BrowserAddresses, NavigationAddsTheSchemeAnAddressLacks) {
    const Case cases[] = {
        {u"www.yupoo.com/photos/a/", u"http://www.yupoo.com/photos/a/"},
        {u"https://huaban.com/boards/1", u"https://huaban.com/boards/1"},
        {u"about:blank", u"about:blank"},
        {u"D:\\x.html", u"file://D:\\x.html"},
        {u"/home/u/x.html", u"file:///home/u/x.html"},
    };
    ExpectEach(cases, NavigationAddress);
}

TEST(BrowserAddresses, TypedAddressKeepsAnyHttpSchemeInAnyCase) {
    const Case cases[] = {
        {u"  HTTPS://WWW.INSTAGRAM.COM/u/  ", u"HTTPS://WWW.INSTAGRAM.COM/u/"},
        {u"http://x.yupoo.com/", u"http://x.yupoo.com/"},
        {u"huaban.com/boards/1", u"http://huaban.com/boards/1"},
        {u"about:blank", u"about:blank"},
        // "http" is a scheme only with "://" after it.
        {u"httpbin.org/get", u"http://httpbin.org/get"},
        {u" //x.yupoo.com/photos/", u"http://x.yupoo.com/photos/"},
    };
    ExpectEach(cases, TypedBrowserAddress);
    EXPECT_EQ(ReportedAddress(QStringLiteral("about:blank")), QString());
}

TEST(BrowserAddresses, ConnectToRulesBecomeHostMappings) {
    const Case cases[] = {
        {u":443:127.0.0.1:8443", u"MAP *:443 127.0.0.1:8443"},
        {u"www.moko.cc:80:[::1]:8080", u"MAP www.moko.cc:80 [::1]:8080"},
        {u"huaban.com::127.0.0.1:", u"MAP huaban.com 127.0.0.1"},
        {u"huaban.com:443::8443", u""}, // no target host: no mapping
        {u"not a rule", u""},
    };
    ExpectEach(cases, HostResolverRule);
}

TEST(BrowserAddresses, SwitchesQuoteWhatHoldsBlanks) {
    NetConfig config;
    config.connectTo = {QStringLiteral(":80:127.0.0.1:1"), QStringLiteral(":443:127.0.0.1:2")};
    config.proxy = QString();
    const QStringList switches = ChromiumSwitchesFor(config);
    EXPECT_EQ(switches, (QStringList{
                            QStringLiteral("--host-resolver-rules=MAP *:80 127.0.0.1:1,"
                                           "MAP *:443 127.0.0.1:2"),
                            QStringLiteral("--no-proxy-server"),
                        }));
    EXPECT_EQ(AppendChromiumFlags(QStringLiteral("--disable-gpu"), switches),
              QStringLiteral("--disable-gpu \"--host-resolver-rules=MAP *:80 127.0.0.1:1,"
                             "MAP *:443 127.0.0.1:2\" --no-proxy-server"));
    config.proxy = QStringLiteral("http://proxy:3128");
    config.connectTo.clear();
    EXPECT_EQ(ChromiumSwitchesFor(config),
              QStringList{QStringLiteral("--proxy-server=http://proxy:3128")});
    // A proxy's user name and password never reach the browser's command line.
    for (const char* proxy : {"http://user:p%40ss@proxy:3128", "user:secret@proxy:3128"}) {
        config.proxy = QString::fromLatin1(proxy);
        const QString flags = ChromiumSwitchesFor(config).join(u' ');
        EXPECT_FALSE(flags.contains(QStringLiteral("user")) ||
                     flags.contains(QStringLiteral("ss")) ||
                     flags.contains(QStringLiteral("secret")))
            << flags.toStdString();
        EXPECT_TRUE(flags.endsWith(QStringLiteral("proxy:3128"))) << flags.toStdString();
    }
}

TEST(QzonePageToken, TakesTheQuotedValueAfterTheMarkerWhenLongEnough) {
    const QString token32 = QStringLiteral("0123456789abcdef0123456789abcdef");
    const QString token21 = QStringLiteral("0123456789abcdef01234");
    const QString token20 = QStringLiteral("0123456789abcdef0123");
    struct TokenCase {
        QString html;
        QString token;
    } cases[] = {
        {QStringLiteral("<script>var a=\"x\"; window.g_qzonetoken = (function(){ try{return \"") +
             token32 + QStringLiteral("\";} catch(e){}})();</script>"),
         token32},
        {QStringLiteral("qzonetoken:\"") + token21 + u'"', token21},
        {QStringLiteral("qzonetoken:\"") + token20 + u'"', QString()},
        // Without the marker the first quoted text of the page counts.
        {QStringLiteral("<a href=\"") + token32 + QStringLiteral("\">"), token32},
        {QStringLiteral("qzonetoken \"") + token32, QString()}, // no closing quote
    };
    for (const TokenCase& c : cases)
        EXPECT_EQ(ExtractQzonePageToken(c.html), c.token) << qPrintable(c.html);
}

// A login window reads the token only on addresses with the QQ domain past
// their start, and nothing on any other page.
TEST(QzonePageToken, OnlyAddressesWithTheQqDomainPastTheirStartAreQqPages) {
    const auto keys = [](const char* address) {
        QStringList found;
        for (const LoginPageValue& value : InstalledLoginPageValues(QString::fromLatin1(address)))
            found << value.key;
        return found;
    };
    EXPECT_EQ(keys("https://user.qzone.qq.com/10001"), QStringList{kQzonePageTokenKey});
    EXPECT_EQ(keys("https://qzone.qq.com/"), QStringList{kQzonePageTokenKey});
    EXPECT_EQ(keys("qq.com/at-the-start"), QStringList{});
    EXPECT_EQ(keys("https://www.moko.cc/"), QStringList{});
    EXPECT_EQ(keys(""), QStringList{});
}

} // namespace
} // namespace phodex
