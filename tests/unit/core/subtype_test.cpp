// SPDX-License-Identifier: MIT
// The variants keep the numbers the command line prints.
#include "adapters/babytree/babytreesubtypes.h"
#include "adapters/baidu/baidusubtypes.h"
#include "adapters/huaban/huabansubtypes.h"
#include "adapters/instagram/instagramsubtypes.h"
#include "adapters/jd/jdsubtypes.h"
#include "adapters/netease/neteasesubtypes.h"
#include "adapters/pchome/pchomesubtypes.h"
#include "adapters/qzone/qzonesubtypes.h"
#include "adapters/renren/renrensubtypes.h"
#include "adapters/sina/sinasubtypes.h"
#include "adapters/stores/storessubtypes.h"
#include "adapters/wsxc/wsxcsubtypes.h"
#include "adapters/yupoo/yupoosubtypes.h"
#include "adapters/zol/zolsubtypes.h"
#include "core/catalogue.h"
#include "core/subtype.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace phodex {
namespace {

// Only a category's variants become a SubType: a bare number or a category
// passed where a variant belongs does not compile.
static_assert(std::is_convertible_v<QqSubType, SubType>);
// A bare int must not turn into a SubType on its own, so a loose number cannot stand in for a
// variant; the build fails if such a conversion appears.
static_assert(!std::is_convertible_v<int, SubType>);
// A Category passed where a variant is wanted must not convert implicitly either.
static_assert(!std::is_convertible_v<Category, SubType>);
// Stronger than the check above: even an explicit SubType(category) must not compile, which an
// explicit constructor would still have allowed.
static_assert(!std::is_constructible_v<SubType, Category>);

// Numbers repeat across categories (0 is Qzone, Baidu, Renren and more), so a number alone does
// not name a variant; each row checks only that number() returns the one the command line prints,
// with -1 for none.
TEST(SubType, EveryVariantKeepsItsNumber) {
    // A local struct with designated initializers keeps each row labelled by field.
    const struct {
        // Only a label for the failure message; it is not compared.
        const char* variant;
        SubType subType;
        int number;
    } cases[] = {
        {.variant = "none", .subType = kNoSubType, .number = -1},
        {.variant = "QQ Zone", .subType = QqSubType::QzoneAlbums, .number = 0},
        {.variant = "QQ group", .subType = QqSubType::QqGroupAlbums, .number = 1},
        {.variant = "Tencent Weibo", .subType = QqSubType::TencentWeiboAlbums, .number = 2},
        {.variant = "Baidu albums", .subType = BaiduSubType::Albums, .number = 0},
        {.variant = "Tieba forum", .subType = BaiduSubType::TiebaForum, .number = 1},
        {.variant = "Tieba thread", .subType = BaiduSubType::TiebaThread, .number = 2},
        {.variant = "NetEase photo sets", .subType = NeteaseSubType::PhotoSets, .number = 1},
        {.variant = "Renren albums", .subType = RenrenSubType::Albums, .number = 0},
        {.variant = "Renren site stations", .subType = RenrenSubType::Zhan, .number = 10},
        {.variant = "Sina photo albums", .subType = SinaSubType::PhotoAlbums, .number = 0},
        {.variant = "Sina blog articles", .subType = SinaSubType::BlogArticles, .number = 1},
        {.variant = "Weibo albums", .subType = SinaSubType::WeiboAlbums, .number = 2},
        {.variant = "Instagram", .subType = InstagramSubType::Profile, .number = 0},
        {.variant = "Yupoo current pages", .subType = YupooSubType::Current, .number = 1},
        {.variant = "ZOL albums", .subType = ZolSubType::Albums, .number = 0},
        {.variant = "ZOL product page", .subType = ZolSubType::Product, .number = 1},
        {.variant = "PChome", .subType = PchomeDoubanSubType::PchomeAlbums, .number = 0},
        {.variant = "Douban album", .subType = PchomeDoubanSubType::DoubanAlbum, .number = 1},
        {.variant = "Douban film", .subType = PchomeDoubanSubType::DoubanMovie, .number = 2},
        {.variant = "1688", .subType = ShopsSubType::Alibaba1688, .number = 2},
        {.variant = "Alibaba", .subType = ShopsSubType::Alibaba, .number = 3},
        {.variant = "AliExpress", .subType = ShopsSubType::AliExpress, .number = 4},
        {.variant = "AliExpress image paths",
         .subType = ShopsSubType::AliExpressImagePaths,
         .number = 5},
        {.variant = "Babytree", .subType = BabytreeSubType::Albums, .number = 0},
        {.variant = "Babytree fallback", .subType = BabytreeSubType::Fallback, .number = 1},
        {.variant = "JD", .subType = JdSubType::Products, .number = 0},
        {.variant = "Wsxc shop", .subType = WsxcSubType::Shop, .number = 1},
        {.variant = "Duitang", .subType = HuabanDuitangSubType::DuitangAlbums, .number = 0},
        {.variant = "Huaban board", .subType = HuabanDuitangSubType::HuabanBoard, .number = 1},
    };
    // Streaming the label names the row that failed, since many rows share a number.
    for (const auto& c : cases)
        EXPECT_EQ(c.subType.number(), c.number) << c.variant;
}

// A default-built SubType is none, a variant numbered 0 is not none, and two variants of one
// category differ by number.
TEST(SubType, NoVariantIsNoneOfTheVariants) {
    EXPECT_EQ(SubType(), kNoSubType);
    // QzoneAlbums is numbered 0, so none is not the same as the first variant.
    EXPECT_NE(SubType(QqSubType::QzoneAlbums), kNoSubType);
    EXPECT_NE(SubType(ShopsSubType::Alibaba1688), kNoSubType);
    // Comparing with a bare QqSubType relies on the implicit conversion asserted at the top of the
    // file.
    EXPECT_EQ(SubType(QqSubType::QqGroupAlbums), QqSubType::QqGroupAlbums);
    // Same category, numbers 1 and 2, so they must compare unequal.
    EXPECT_NE(SubType(QqSubType::QqGroupAlbums), QqSubType::TencentWeiboAlbums);
}

// The sub-type box lists the QQ variants in the order of their numbers.
TEST(SubType, QqBoxEntriesAreTheQqVariants) {
    // One box entry for each of the three QQ variants.
    EXPECT_EQ(subTypeEntries(Category::Qq).size(), 3);
    for (const QqSubType variant :
         {QqSubType::QzoneAlbums, QqSubType::QqGroupAlbums, QqSubType::TencentWeiboAlbums}) {
        // An entry maps back to the variant it came from.
        EXPECT_EQ(qqSubTypeOfEntry(qqSubTypeEntry(variant)), variant);
        // Each entry index equals the variant's number, which puts the box in numeric order: 0, 1,
        // 2.
        EXPECT_EQ(qqSubTypeEntry(variant), SubType(variant).number());
    }
}

} // namespace
} // namespace phodex
