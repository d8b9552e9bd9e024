// SPDX-License-Identifier: MIT
// The classifier reads the address markers of the installed site families in
// one order across all families.
#include "adapters/qzone/qzonesubtypes.h"
#include "adapters/sitetable.h"
#include "core/addressclass.h"
#include "core/catalogue.h"
#include "core/installedsites.h"

#include <gtest/gtest.h>

namespace phodex {
namespace {

TEST(AddressClass, TheFirstMarkerInTheClassifiersOrderDecides) {
    const struct {
        const char16_t* address;
        Category category;
    } cases[] = {
        {u"https://user.qzone.qq.com/10001", Category::Qq},
        // QQ goes first ...
        {u"https://user.qzone.qq.com/10001?from=weibo.com/u", Category::Qq},
        {u"https://user.qzone.qq.com/10001?from=item.taobao.com", Category::Qq},
        // ... except that NetEase takes an address holding both, wherever its marker is.
        {u"https://photo.163.com/a/qq.com/b", Category::Netease},
        {u"https://user.qzone.qq.com/10001?from=163.com/", Category::Netease},
        {u"163.com/qq.com/", Category::None},
        // Weibo comes before the stores, Instagram before Yupoo, Hupu before JD.
        {u"https://item.taobao.com/item.htm?id=1&from=weibo.com/u", Category::Sina},
        {u"https://www.yupoo.com/photos/x?via=instagram.com", Category::Instagram},
        {u"https://mall.jd.com/index?via=bbs.hupu.com", Category::Hupu},
        {u"https://x.baidu.com/p?renren.com", Category::Baidu},
        {u"https://www.topit.me/user/1?lofter.com", Category::Lofter},
        {u"https://huaban.com/boards/1?duitang.com", Category::HuabanDuitang},
        // ZOL's product pages go with the JD products.
        {u"https://detail.zol.com.cn/1.html", Category::Jd},
        {u"https://www.douban.com/photos/album/1?pchome.com.tw", Category::PchomeDouban},
        {u"https://www.szwego.com/static/index.html", Category::Wsxc},
        // A marker at the very start is no marker: the scheme comes first.
        {u"weibo.com/u/1", Category::None},
        {u"https://t.qq.com", Category::None},
        {u"https://example.org/photos", Category::None},
    };
    for (const auto& c : cases) {
        const QString address = QString::fromUtf16(c.address);
        EXPECT_EQ(categoryFromMarkers(address), c.category) << address.toStdString();
    }
}

TEST(AddressClass, TencentWeiboIsTriedBeforeQqGroups) {
    EXPECT_EQ(subTypeFromAddress(Category::Qq, QStringLiteral("https://qun.qq.com/t.qq.com")),
              SubType(QqSubType::TencentWeiboAlbums));
    EXPECT_EQ(subTypeFromAddress(Category::Qq, QStringLiteral("https://qun.qq.com/1")),
              SubType(QqSubType::QqGroupAlbums));
    EXPECT_EQ(subTypeFromAddress(Category::Qq, QStringLiteral("https://user.qzone.qq.com/1")),
              std::nullopt);
    EXPECT_EQ(subTypeFromAddress(Category::Sina, QStringLiteral("https://t.qq.com/1")),
              std::nullopt);
}

// The markers are the installed families', not a table of the classifier's own.
class InstalledMarkers : public testing::Test {
protected:
    void TearDown() override { InstallProgramSites(); }
};

TEST_F(InstalledMarkers, TheClassifierKnowsOnlyWhatIsInstalled) {
    SiteFamily family;
    family.name = "test";
    family.markers = {{.category = Category::Lofter,
                       .text = QStringLiteral("example.org"),
                       .rank = 2,
                       .unlessCategory = Category::None},
                      {.category = Category::Topit,
                       .text = QStringLiteral("example.com"),
                       .rank = 1,
                       .unlessCategory = Category::None}};
    InstallSiteFamilies({family});
    EXPECT_EQ(categoryFromMarkers(QStringLiteral("https://user.qzone.qq.com/1")), Category::None);
    EXPECT_EQ(categoryFromMarkers(QStringLiteral("https://example.org/")), Category::Lofter);
    // The rank decides, not the order in which the family lists its markers.
    EXPECT_EQ(categoryFromMarkers(QStringLiteral("https://example.org/example.com")),
              Category::Topit);
    EXPECT_EQ(categoryMarkers(Category::Lofter), QStringList{QStringLiteral("example.org")});
}

} // namespace
} // namespace phodex
