// SPDX-License-Identifier: MIT
#include "adapters/qzone/qzonesubtypes.h"
#include "core/catalogue.h"
#include "core/siteselector.h"

#include <gtest/gtest.h>

namespace phodex {
namespace {

// One table row: the address typed, the state of the two boxes before typing, and the list type
// and sub-type expected afterwards.
struct Case {
    const char* address;
    Category startCategory; // the category box before the address was typed
    // For a non-QQ start category this entry is still selected, but selectorAfter's order decides
    // whether it has any effect.
    QqSubType startSubType; // the sub-type box's choice then (the QQ category only)
    // The category that listing would use once the address is classified.
    Category listType;
    // kNoSubType for every category other than QQ.
    SubType subType;
};

// Lets gtest print a failing parameter as its address and start state (category index/sub-type
// entry) instead of raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.address << " from " << categoryIndex(c.startCategory) << "/"
        << qqSubTypeEntry(c.startSubType);
}

// The order matters: the category comes first because changing it rearranges the sub-type box,
// then the sub-type entry, and only then is the address classified against that state.
SiteSelector selectorAfter(const Case& c) {
    SiteSelector selector;
    selector.selectCategory(c.startCategory);
    selector.selectSubType(qqSubTypeEntry(c.startSubType));
    selector.ClassifyAddress(QString::fromUtf8(c.address));
    return selector;
}

// Each INSTANTIATE_TEST_SUITE_P below feeds its own rows through this one test.
class ClassifyTable : public ::testing::TestWithParam<Case> {};

TEST_P(ClassifyTable, SelectsCategoryAndSubType) {
    const Case& c = GetParam();
    // The selector is built afresh for each row, so no state carries over between rows.
    const SiteSelector selector = selectorAfter(c);
    EXPECT_EQ(selector.listType(), c.listType);
    EXPECT_EQ(selector.subType(), c.subType);
    // The sub-type box is visible exactly when the resulting list type is QQ, whatever the start
    // category was.
    EXPECT_EQ(selector.subTypeBoxVisible(), c.listType == Category::Qq);
}

// One or more addresses per row of the category table, typed while another
// category was selected so that a miss would show.
INSTANTIATE_TEST_SUITE_P(
    EverySite, ClassifyTable,
    ::testing::Values(Case{"https://user.qzone.qq.com/123456789", Category::Instagram,
                           QqSubType::QzoneAlbums, Category::Qq, QqSubType::QzoneAlbums},
                      Case{"https://qun.qq.com/air/#!/12345678", Category::Instagram,
                           QqSubType::QzoneAlbums, Category::Qq, QqSubType::QqGroupAlbums},
                      Case{"http://t.qq.com/someone", Category::Instagram, QqSubType::QzoneAlbums,
                           Category::Qq, QqSubType::TencentWeiboAlbums},
                      Case{"https://photo.baidu.com/u/someone", Category::Qq,
                           QqSubType::QzoneAlbums, Category::Baidu, kNoSubType},
                      Case{"https://tieba.baidu.com/p/6543210987", Category::Qq,
                           QqSubType::QzoneAlbums, Category::Baidu, kNoSubType},
                      Case{"http://photo.163.com/someone/", Category::Qq, QqSubType::QzoneAlbums,
                           Category::Netease, kNoSubType},
                      Case{"http://pp.163.com/someone/pp/1234.html", Category::Qq,
                           QqSubType::QzoneAlbums, Category::Netease, kNoSubType},
                      Case{"http://www.renren.com/123456789/profile", Category::Qq,
                           QqSubType::QzoneAlbums, Category::Renren, kNoSubType},
                      Case{"http://photo.blog.sina.com.cn/u/1234567890", Category::Qq,
                           QqSubType::QzoneAlbums, Category::Sina, kNoSubType},
                      Case{"https://weibo.com/u/1234567890", Category::Qq, QqSubType::QzoneAlbums,
                           Category::Sina, kNoSubType},
                      Case{"https://www.instagram.com/someone/", Category::Qq,
                           QqSubType::QzoneAlbums, Category::Instagram, kNoSubType},
                      Case{"http://www.poco.cn/user/id123456", Category::Qq, QqSubType::QzoneAlbums,
                           Category::Poco, kNoSubType},
                      Case{"http://someone.yupoo.com/albums/", Category::Qq, QqSubType::QzoneAlbums,
                           Category::Yupoo, kNoSubType},
                      Case{"https://someone.x.yupoo.com/albums?tab=gallery", Category::Qq,
                           QqSubType::QzoneAlbums, Category::Yupoo, kNoSubType},
                      Case{"http://photo.51.com/someone", Category::Qq, QqSubType::QzoneAlbums,
                           Category::Home51, kNoSubType},
                      Case{"http://photo.pchome.com.tw/someone/", Category::Qq,
                           QqSubType::QzoneAlbums, Category::PchomeDouban, kNoSubType},
                      Case{"https://www.douban.com/photos/album/1234567/", Category::Qq,
                           QqSubType::QzoneAlbums, Category::PchomeDouban, kNoSubType},
                      Case{"https://movie.douban.com/subject/1292052/photos?type=S", Category::Qq,
                           QqSubType::QzoneAlbums, Category::PchomeDouban, kNoSubType},
                      Case{"https://shop123456.taobao.com/search.htm", Category::Qq,
                           QqSubType::QzoneAlbums, Category::Shops, kNoSubType},
                      Case{"https://detail.tmall.com/item.htm?id=123456", Category::Qq,
                           QqSubType::QzoneAlbums, Category::Shops, kNoSubType},
                      Case{"https://shop1234.1688.com/page/offerlist.htm", Category::Qq,
                           QqSubType::QzoneAlbums, Category::Shops, kNoSubType},
                      Case{"https://www.alibaba.com/product-detail/Bag_1600.html", Category::Qq,
                           QqSubType::QzoneAlbums, Category::Shops, kNoSubType},
                      Case{"https://www.aliexpress.com/item/100500.html", Category::Qq,
                           QqSubType::QzoneAlbums, Category::Shops, kNoSubType},
                      Case{"http://www.moko.cc/post/someone/list.html", Category::Qq,
                           QqSubType::QzoneAlbums, Category::Moko, kNoSubType},
                      Case{"http://www.babytree.com/user/someone/album", Category::Qq,
                           QqSubType::QzoneAlbums, Category::Babytree, kNoSubType},
                      Case{"http://photo.pconline.com.cn/someone/myphoto.html", Category::Qq,
                           QqSubType::QzoneAlbums, Category::Pconline, kNoSubType},
                      Case{"https://my.hupu.com/someone/photo", Category::Qq,
                           QqSubType::QzoneAlbums, Category::Hupu, kNoSubType},
                      Case{"https://item.jd.com/100012043978.html", Category::Qq,
                           QqSubType::QzoneAlbums, Category::Jd, kNoSubType},
                      Case{"https://item.jd.hk/100012043978.html", Category::Qq,
                           QqSubType::QzoneAlbums, Category::Jd, kNoSubType},
                      Case{"https://www.szwego.com/static/index.html#/shop_detail/A2019",
                           Category::Qq, QqSubType::QzoneAlbums, Category::Wsxc, kNoSubType},
                      Case{"https://huaban.com/boards/12345678/", Category::Qq,
                           QqSubType::QzoneAlbums, Category::HuabanDuitang, kNoSubType},
                      Case{"https://huabanpro.com/boards/12345678/", Category::Qq,
                           QqSubType::QzoneAlbums, Category::HuabanDuitang, kNoSubType},
                      Case{"https://www.duitang.com/album/?id=12345", Category::Qq,
                           QqSubType::QzoneAlbums, Category::HuabanDuitang, kNoSubType},
                      Case{"https://someone.lofter.com/", Category::Qq, QqSubType::QzoneAlbums,
                           Category::Lofter, kNoSubType},
                      Case{"http://www.topit.me/album/123456", Category::Qq, QqSubType::QzoneAlbums,
                           Category::Topit, kNoSubType}));

// The order of the tests decides when an address holds markers of two sites.
INSTANTIATE_TEST_SUITE_P(
    Ordering, ClassifyTable,
    ::testing::Values(
        // QQ loses to NetEase, wherever the NetEase marker is.
        Case{"http://photo.163.com/share?from=https://user.qzone.qq.com/123", Category::Qq,
             QqSubType::QzoneAlbums, Category::Netease, kNoSubType},
        Case{"163.com/ https://user.qzone.qq.com/123", Category::Instagram, QqSubType::QzoneAlbums,
             Category::Instagram, kNoSubType},
        // Sina and Weibo are one category; earlier rows win over later ones.
        Case{"https://weibo.com/u/123?from=blog.sina.com.cn", Category::Qq, QqSubType::QzoneAlbums,
             Category::Sina, kNoSubType},
        Case{"https://weibo.com/u/123?ref=baidu.com", Category::Qq, QqSubType::QzoneAlbums,
             Category::Baidu, kNoSubType},
        Case{"https://www.douban.com/photos/album/1/?from=photo.163.com/x", Category::Qq,
             QqSubType::QzoneAlbums, Category::Netease, kNoSubType},
        // ZOL pages go with JD, even when ZOL's own category was selected.
        Case{"http://album.zol.com.cn/someone/", Category::Qq, QqSubType::QzoneAlbums, Category::Jd,
             kNoSubType},
        Case{"https://detail.zol.com.cn/picture_index_1/index1.shtml", Category::Zol,
             QqSubType::QzoneAlbums, Category::Jd, kNoSubType},
        // A marker that occurs only at the very first character does not count.
        Case{"baidu.com http://example.org/", Category::Instagram, QqSubType::QzoneAlbums,
             Category::Instagram, kNoSubType},
        Case{"qq.com/ https://example.org/", Category::Renren, QqSubType::QzoneAlbums,
             Category::Renren, kNoSubType},
        Case{"baidu.com https://tieba.baidu.com/f?kw=x", Category::Instagram,
             QqSubType::QzoneAlbums, Category::Baidu, kNoSubType}));

// Text without a web scheme never changes the category or the QQ sub-type.
INSTANTIATE_TEST_SUITE_P(
    BareText, ClassifyTable,
    ::testing::Values(Case{"123456789", Category::Qq, QqSubType::QqGroupAlbums, Category::Qq,
                           QqSubType::QqGroupAlbums},
                      Case{"123456789", Category::Qq, QqSubType::TencentWeiboAlbums, Category::Qq,
                           QqSubType::TencentWeiboAlbums},
                      Case{"123456789", Category::Instagram, QqSubType::QzoneAlbums,
                           Category::Instagram, kNoSubType},
                      Case{"user.qzone.qq.com/1", Category::Yupoo, QqSubType::QzoneAlbums,
                           Category::Yupoo, kNoSubType},
                      Case{"HTTP://t.qq.com/someone", Category::Qq, QqSubType::QqGroupAlbums,
                           Category::Qq, QqSubType::QqGroupAlbums},
                      Case{"", Category::Qq, QqSubType::TencentWeiboAlbums, Category::Qq,
                           QqSubType::TencentWeiboAlbums}));

// Within QQ the address host picks the sub-type and overrides whatever the box held before;
// outside QQ the same hosts leave the sub-type at kNoSubType.
INSTANTIATE_TEST_SUITE_P(
    QqSubType, ClassifyTable,
    ::testing::Values(
        // A QQ Zone address resets an earlier group choice.
        Case{"https://user.qzone.qq.com/123456789", Category::Qq, QqSubType::QqGroupAlbums,
             Category::Qq, QqSubType::QzoneAlbums},
        Case{"https://qun.qq.com/air/#!/12345678", Category::Qq, QqSubType::TencentWeiboAlbums,
             Category::Qq, QqSubType::QqGroupAlbums},
        Case{"http://t.qq.com/someone", Category::Qq, QqSubType::QqGroupAlbums, Category::Qq,
             QqSubType::TencentWeiboAlbums},
        // Tencent Weibo is tested before the group host.
        Case{"http://t.qq.com/someone?ref=qun.qq.com", Category::Qq, QqSubType::QzoneAlbums,
             Category::Qq, QqSubType::TencentWeiboAlbums},
        // Without "qq.com/" the hosts still set the sub-type, but only in the QQ category.
        Case{"http://t.qq.com", Category::Qq, QqSubType::QzoneAlbums, Category::Qq,
             QqSubType::TencentWeiboAlbums},
        Case{"http://qun.qq.com", Category::Qq, QqSubType::QzoneAlbums, Category::Qq,
             QqSubType::QqGroupAlbums},
        Case{"http://t.qq.com", Category::Yupoo, QqSubType::QzoneAlbums, Category::Yupoo,
             kNoSubType}));

// An address of a site we do not serve keeps the category; for QQ the
// sub-type box goes back to its first entry and the host rules apply again.
INSTANTIATE_TEST_SUITE_P(
    UnsupportedSite, ClassifyTable,
    ::testing::Values(Case{"https://www.example.com/gallery/1", Category::Qq,
                           QqSubType::TencentWeiboAlbums, Category::Qq, QqSubType::QzoneAlbums},
                      Case{"https://www.example.com/gallery/1", Category::Yupoo,
                           QqSubType::QzoneAlbums, Category::Yupoo, kNoSubType},
                      Case{"https://www.example.com/gallery/1", Category::Zol,
                           QqSubType::QzoneAlbums, Category::Zol, kNoSubType},
                      Case{"https://www.example.com/gallery/1", Category::None,
                           QqSubType::QzoneAlbums, Category::None, kNoSubType}));

// A default-built selector is on QQ with the box shown and its first entry chosen, the same state
// the window shows at start.
TEST(SiteSelector, StartsOnQqWithTheSubTypeBoxShown) {
    const SiteSelector selector;
    EXPECT_EQ(selector.listType(), Category::Qq);
    EXPECT_TRUE(selector.subTypeBoxVisible());
    // The entries are compared as a list, so both their captions and their order are pinned.
    EXPECT_EQ(selector.subTypeEntries(),
              QStringList({QStringLiteral("QQ空间相册"), QStringLiteral("QQ群相册"),
                           QStringLiteral("腾讯微博相册")}));
    EXPECT_EQ(selector.subType(), QqSubType::QzoneAlbums);
}

// Leaving QQ hides the box and clears the sub-type; coming back does not restore the earlier
// choice.
TEST(SiteSelector, CategoryChangeArrangesTheSubTypeBox) {
    SiteSelector selector;
    selector.selectSubType(qqSubTypeEntry(QqSubType::TencentWeiboAlbums));
    // Yupoo has no sub-types, so the Tencent Weibo choice made just before is dropped.
    selector.selectCategory(Category::Yupoo);
    EXPECT_FALSE(selector.subTypeBoxVisible());
    EXPECT_EQ(selector.subType(), kNoSubType);

    selector.selectCategory(Category::Qq);
    EXPECT_TRUE(selector.subTypeBoxVisible());
    // The box comes back on its first entry, QQ Zone, not on Tencent Weibo.
    EXPECT_EQ(selector.subTypeSelection(), qqSubTypeEntry(QqSubType::QzoneAlbums));
}

// No address classifies as ZOL, since ZOL addresses go to JD, yet the category can still be chosen
// by hand.
TEST(SiteSelector, ZolCategoryIsReachedOnlyByHand) {
    SiteSelector selector;
    selector.ClassifyAddress(QStringLiteral("http://album.zol.com.cn/someone/"));
    ASSERT_EQ(selector.listType(), Category::Jd);
    // Choosing by hand after the classification overrides its JD result.
    selector.selectCategory(Category::Zol);
    EXPECT_EQ(selector.listType(), Category::Zol);
}

// Out-of-range selections are ignored and keep the last valid choice instead of changing it.
TEST(SiteSelector, IgnoresValuesOutOfRange) {
    SiteSelector selector;
    selector.selectCategory(Category::Hupu);
    // categoryAt(kCategoryCount) is one past the last category, and -2 lies below the range;
    // neither replaces Hupu.
    selector.selectCategory(categoryAt(kCategoryCount));
    selector.selectCategory(static_cast<Category>(-2));
    EXPECT_EQ(selector.listType(), Category::Hupu);

    selector.selectCategory(Category::Qq);
    // QQ group albums are chosen first so that a change caused by the bad indices would show.
    selector.selectSubType(qqSubTypeEntry(QqSubType::QqGroupAlbums));
    // With three entries, 3 is one past the end and -1 is below the start, so both are ignored.
    selector.selectSubType(3);
    selector.selectSubType(-1);
    EXPECT_EQ(selector.subType(), QqSubType::QqGroupAlbums);
}

} // namespace
} // namespace phodex
