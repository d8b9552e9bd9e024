// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/huaban/huabanhosts.h"
#include "adapters/moko/mokohosts.h"
#include "adapters/qzone/qzonehosts.h"
#include "adapters/weibo/weibohosts.h"
#include "core/catalogue.h"
#include "core/installedsites.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace phodex {
namespace {

TEST(Catalogue, OneDistinctCaptionPerCategory) {
    const QStringList captions = categoryCaptions();
    ASSERT_EQ(captions.size(), kCategoryCount);
    EXPECT_EQ(std::set<QString>(captions.begin(), captions.end()).size(),
              static_cast<std::size_t>(kCategoryCount));
    for (int i = 0; i < kCategoryCount; ++i) {
        EXPECT_FALSE(captions[i].isEmpty()) << i;
        EXPECT_EQ(categoryCaption(categoryAt(i)), captions[i]);
    }
    EXPECT_TRUE(categoryCaption(Category::None).isEmpty());
    EXPECT_TRUE(categoryCaption(categoryAt(kCategoryCount)).isEmpty());
}

// Markers are searched for case-sensitively in addresses as the sites write
// them, so a mistyped or duplicated row would silently send a site elsewhere.
TEST(SiteHosts, TextsAreLowerCaseAndDistinct) {
    // A domain may be both a marker and a host name (a site whose login page
    // sits on its bare domain); within one kind, two entries never share a text.
    std::set<std::pair<int, QString>> seen;
    auto check = [&seen](int kind, const QString& text) {
        EXPECT_FALSE(text.isEmpty());
        EXPECT_EQ(text, text.toLower()) << text.toStdString();
        EXPECT_TRUE(seen.insert({kind, text}).second) << "twice: " << text.toStdString();
    };
    for (const SiteFamily& family : InstalledSiteFamilies()) {
        for (const AddressMarker& marker : family.markers)
            check(0, marker.text);
        for (const SubTypeMarker& marker : family.subTypeMarkers)
            check(1, marker.text);
        for (const QString& name : family.hostNames)
            check(2, name);
    }
    EXPECT_FALSE(seen.empty());
}

TEST(SiteHosts, HostNamesAreTheFullHostEntries) {
    const QStringList names = InstalledHostNames();
    EXPECT_TRUE(names.contains(QStringLiteral("t.qq.com")));
    EXPECT_TRUE(names.contains(QStringLiteral("qun.qq.com")));
    for (const QString& name : names) {
        EXPECT_FALSE(name.startsWith(u'.') || name.endsWith(u'.') || name.contains(u'/'))
            << name.toStdString();
    }
}

TEST(SiteHosts, SecureAddressesAreBuiltOnTheRoleHost) {
    struct Case {
        QString host;
        QString path;
        QString address;
    };
    const Case cases[] = {
        {.host = MokoHosts::mokoHost(),
         .path = QStringLiteral("/"),
         .address = QStringLiteral("https://www.moko.cc/")},
        {.host = WeiboHosts::weiboHost(),
         .path = QStringLiteral("/login.php"),
         .address = QStringLiteral("https://weibo.com/login.php")},
        {.host = QzoneHosts::tencentWeiboApiHost(),
         .path = QString(),
         .address = QStringLiteral("https://api.t.qq.com")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Https(c.host, c.path), c.address) << c.address.toStdString();
    EXPECT_EQ(Https(HuabanHosts::huabanHost()),
              QStringLiteral("https://") + HuabanHosts::huabanHost() + u'/');
}

} // namespace
} // namespace phodex
