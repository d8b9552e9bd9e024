// SPDX-License-Identifier: MIT
// Which addresses a request may connect to, judged without connecting.
#include "net/connectpolicy.h"
#include "net/proxychoice.h"
#include "net/thismachine.h"

#include <QHostAddress>
#include <gtest/gtest.h>

#include <ifaddrs.h>

namespace phodex::test {
namespace {

TEST(PlaceJudge, LocalAndPrivateRangesAreRefusedPublicOnesAreNot) {
    const struct Case {
        const char* address;
        bool refused;
    } cases[] = {
        {"127.0.0.1", true},
        {"127.255.255.254", true},
        {"0.0.0.0", true},
        {"10.1.2.3", true},
        {"172.16.0.1", true},
        {"172.31.255.255", true},
        {"192.168.1.1", true},
        {"100.64.0.1", true},
        {"100.127.255.255", true},
        {"169.254.169.254", true},
        {"224.0.0.251", true},
        {"255.255.255.255", true},
        {"::1", true},
        {"::", true},
        {"fe80::1", true},
        {"fc00::1", true},
        {"fd12:3456::1", true},
        {"ff02::1", true},
        {"::ffff:127.0.0.1", true},
        {"::ffff:10.0.0.1", true},
        {"::ffff:169.254.1.1", true},
        {"8.8.8.8", false},
        {"172.15.255.255", false},
        {"172.32.0.1", false},
        {"100.63.255.255", false},
        {"100.128.0.1", false},
        {"11.0.0.1", false},
        {"128.0.0.1", false},
        {"169.253.0.1", false},
        {"2001:4860::8888", false},
        {"::ffff:8.8.8.8", false},
        {"fbff::1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsLocalNetworkAddress(QHostAddress(QString::fromLatin1(c.address))), c.refused)
            << c.address;
}

// Whatever this machine is called on its networks, its own addresses are
// this machine: a public address on an interface included.
TEST(PlaceJudge, EveryInterfaceAddressOfThisMachineIsRefused) {
    ifaddrs* list = nullptr;
    ASSERT_EQ(getifaddrs(&list), 0);
    int seen = 0;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // getifaddrs also lists entries with no address or of other families, and these are
        // skipped.
        if (!entry->ifa_addr ||
            (entry->ifa_addr->sa_family != AF_INET && entry->ifa_addr->sa_family != AF_INET6))
            continue;
        const QHostAddress address(entry->ifa_addr);
        EXPECT_TRUE(IsOwnInterfaceAddress(address)) << address.toString().toStdString();
        // IsRefusedPeer, the check a peer faces, must cover every address of this machine's own
        // interfaces as well as the fixed ranges, so a public address on an interface is still
        // refused.
        EXPECT_TRUE(IsRefusedPeer(address)) << address.toString().toStdString();
        ++seen;
    }
    // Only EXPECT checks run inside the loop, so the list is always freed here.
    freeifaddrs(list);
    EXPECT_GT(seen, 0) << "the loopback interface at least has an address";
    EXPECT_FALSE(IsOwnInterfaceAddress(QHostAddress(QStringLiteral("192.0.2.77"))));
}

// A rule reads host:port:address:port, and only the first host and port are matched. An empty host
// matches any host, hosts match without regard to case, a bracketed IPv6 host matches its bare
// form, and an empty port matches every port. The destination port 9001 covers nothing.
TEST(PlaceJudge, ConnectToRulesCoverTheirHostAndPortOnly) {
    const QStringList rules{
        QStringLiteral(":443:127.0.0.1:8443"), QStringLiteral("nas.home:8080:192.168.1.5:80"),
        QStringLiteral("[::1]:9000:[::1]:9001"), QStringLiteral("Gallery.Example::10.0.0.9:")};
    const struct Case {
        const char* host;
        int port;
        bool covered;
    } cases[] = {
        {"www.douban.com", 443, true}, {"127.0.0.1", 443, true},      {"127.0.0.1", 80, false},
        {"nas.home", 8080, true},      {"NAS.home", 8080, true},      {"nas.home", 80, false},
        {"other.home", 8080, false},   {"::1", 9000, true},           {"::1", 9001, false},
        {"gallery.example", 1, true},  {"gallery.example", 80, true}, {"example", 80, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConnectToCovers(rules, QString::fromLatin1(c.host), c.port), c.covered)
            << c.host << ":" << c.port;
}

// Entries are split by commas, spaces or both. A leading-dot entry also covers the bare domain,
// and a plain entry covers its subdomains but not "notcorp.example". CIDR ranges and IPv6
// addresses match, and a host's trailing dot is ignored.
TEST(PlaceJudge, NoProxyListsExemptHostsDomainsAndRanges) {
    const QString list = QStringLiteral("localhost, .internal.example,corp.example 10.0.0.0/8,::1");
    const struct Case {
        const char* host;
        bool exempt;
    } cases[] = {
        {"localhost", true},       {"a.internal.example", true}, {"internal.example", true},
        {"corp.example", true},    {"www.corp.example", true},   {"notcorp.example", false},
        {"10.9.8.7", true},        {"11.0.0.1", false},          {"::1", true},
        {"www.douban.com", false}, {"corp.example.", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NoProxyExempts(list, QString::fromLatin1(c.host)), c.exempt) << c.host;
    EXPECT_TRUE(NoProxyExempts(QStringLiteral("*"), QStringLiteral("anything.example")));
    EXPECT_FALSE(NoProxyExempts(QString(), QStringLiteral("anything.example")));
}

// The environment's proxy is taken as libcurl would take it, so that what is
// judged is what is connected to.
TEST(PlaceJudge, TheProxyOfARequestComesFromTheSettingOrTheEnvironment) {
    // Every proxy variable's value and whether it was set are saved and then unset. Since only
    // EXPECT is used below, the restore loop at the end always runs.
    struct Saved {
        const char* name;
        QByteArray value;
        bool set;
    } saved[] = {{"http_proxy", {}, false}, {"https_proxy", {}, false}, {"HTTPS_PROXY", {}, false},
                 {"all_proxy", {}, false},  {"ALL_PROXY", {}, false},   {"no_proxy", {}, false},
                 {"NO_PROXY", {}, false}};
    for (Saved& s : saved) {
        s.set = qEnvironmentVariableIsSet(s.name);
        s.value = qgetenv(s.name);
        qunsetenv(s.name);
    }
    const QUrl http(QStringLiteral("http://www.douban.com/a"));
    const QUrl https(QStringLiteral("https://www.douban.com/a"));
    // std::nullopt means no setting, so the environment decides; here nothing is set.
    EXPECT_EQ(ProxyFor(http, std::nullopt), QString());
    qputenv("http_proxy", "http://127.0.0.1:3128");
    qputenv("HTTPS_PROXY", "http://127.0.0.1:3129");
    EXPECT_EQ(ProxyFor(http, std::nullopt), QStringLiteral("http://127.0.0.1:3128"));
    // An https address takes the upper-case HTTPS_PROXY, while an http address takes http_proxy.
    EXPECT_EQ(ProxyFor(https, std::nullopt), QStringLiteral("http://127.0.0.1:3129"));
    EXPECT_EQ(ProxyFor(http, QString()), QString()) << "an empty setting turns proxies off";
    EXPECT_EQ(ProxyFor(http, QStringLiteral("socks5://127.0.0.1:1080")),
              QStringLiteral("socks5://127.0.0.1:1080"));
    // The no_proxy domain covers the test host as a subdomain and outweighs even an explicit proxy
    // setting.
    qputenv("no_proxy", "douban.com");
    EXPECT_EQ(ProxyFor(http, std::nullopt), QString());
    EXPECT_EQ(ProxyFor(https, QStringLiteral("http://127.0.0.1:1")), QString());
    for (const Saved& s : saved) {
        if (s.set)
            qputenv(s.name, s.value);
        else
            qunsetenv(s.name);
    }
}

// A request may reach the local network only through the user's own choices: a proxy, a connect-to
// rule covering its host and port (https on 443 matches ":443"), or a host the user typed.
TEST(PlaceJudge, OnlyTheUsersOwnChoicesLetARequestReachTheLocalNetwork) {
    NetConfig config;
    config.connectTo = {QStringLiteral(":443:127.0.0.1:8443")};
    const QUrl nas(QStringLiteral("http://nas.placejudge.test:5000/"));
    EXPECT_FALSE(UserChosePlace(nas, config, QString()));
    EXPECT_TRUE(UserChosePlace(nas, config, QStringLiteral("http://127.0.0.1:3128")));
    EXPECT_TRUE(UserChosePlace(QUrl(QStringLiteral("https://nas.placejudge.test/")), config, {}));
    // Typed hosts match without regard to case and cover only themselves. The list is shared
    // state, so ForgetTypedHosts must clear it before the test ends.
    TrustTypedHost(QStringLiteral("NAS.placejudge.test"));
    EXPECT_TRUE(UserChosePlace(nas, config, QString()));
    EXPECT_FALSE(UserChosePlace(QUrl(QStringLiteral("http://other.placejudge.test/")), config, {}));
    ForgetTypedHosts();
    EXPECT_FALSE(UserChosePlace(nas, config, QString()));
}

} // namespace
} // namespace phodex::test
