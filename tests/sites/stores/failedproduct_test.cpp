// SPDX-License-Identifier: MIT
#include "core/catalogue.h"
#include "storesite.h"

namespace phodex::test {
namespace {

const QString k1688Empty =
    u"没有获取到商品，请确认输入的是1688店铺或商品页的网址，必要时先在登录菜单里登录"_s;
const QString kNoShop = u"没有找到这个商品的店铺名，网页的格式可能已经改变，无法获取这个商品"_s;

class FailedProductTest : public StoreSiteTest {};

// A product page that breaks off lists nothing and says nothing of its own:
// only the dispatch's message for an empty list follows, where the site has
// one. The shop-name message is for a page that was read and names no shop.
TEST_F(FailedProductTest, APageThatDidNotArriveListsNothingAndSaysNothingOfItsOwn) {
    const struct {
        const char* name;
        std::string host;
        std::string path;
        bool arrives; // false: the connection breaks off mid-body
        QStringList told;
    } cases[] = {
        {.name = "1688, broken off",
         .host = "detail.1688.com",
         .path = "/offer/1.html",
         .arrives = false,
         .told = {k1688Empty}},
        {.name = "1688, no shop named",
         .host = "detail.1688.com",
         .path = "/offer/1.html",
         .arrives = true,
         .told = {kNoShop, k1688Empty}},
        {.name = "Alibaba, broken off",
         .host = "www.alibaba.com",
         .path = "/product-detail/Lamp_1.html",
         .arrives = false,
         .told = {}},
        {.name = "Alibaba, no shop named",
         .host = "www.alibaba.com",
         .path = "/product-detail/Lamp_1.html",
         .arrives = true,
         .told = {kNoShop}},
        {.name = "AliExpress, broken off",
         .host = "www.aliexpress.com",
         .path = "/item/1.html",
         .arrives = false,
         .told = {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.arrives)
            servePage(c.host, c.path, "<html><head><title>Lamp</title></head><body></body></html>");
        else
            site.route("GET", c.host, c.path, site.resetMidBody());
        const qsizetype toldBefore = prompt.informations().size();
        listing.startAtOnce = false;
        dispatch(kShops, QString::fromStdString("https://" + c.host + c.path));

        EXPECT_GE(site.countOf(c.path), 1);
        EXPECT_TRUE(albumNames().isEmpty());
        EXPECT_EQ(prompt.informations().mid(toldBefore), c.told);
        EXPECT_FALSE(listing.startAtOnce);
    }
}

} // namespace
} // namespace phodex::test
