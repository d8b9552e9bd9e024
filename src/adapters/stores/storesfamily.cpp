// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/common/dispatchkit.h"
#include "adapters/common/productcategory.h"
#include "adapters/stores/storeadapters.h"
#include "adapters/stores/storeshosts.h"
#include "adapters/stores/storessubtypes.h"
#include "core/catalogue.h"
#include "core/sitetable.h"
#include "text/markers.h"

#include <QCoreApplication>

// The shop sites: Taobao and Tmall, 1688, Alibaba and AliExpress products.
namespace phodex {

namespace {

using namespace dispatch;

// Two texts for a dispatch that lists no offer: the first points to the login menu, the second to
// a login in the phodex window or to importing cookies with --cookies FILE.
constexpr LoginMessage k1688Empty{
    QT_TRANSLATE_NOOP("phodex::Sites", "没有获取到商品，请确认输入的是1688店铺或商品页的网址，必"
                                       "要时先在登录菜单里登录"),
    QT_TRANSLATE_NOOP("phodex::Sites",
                      "没有获取到商品，请确认输入的是1688店铺或商品页的网址，必要时先在phodex"
                      "窗口里"
                      "登录一次，或用 --cookies FILE 导入浏览器导出的cookies.txt")};
// The same pair of texts for Taobao and Tmall, naming shop, search and product pages.
constexpr LoginMessage kTaobaoEmpty{
    QT_TRANSLATE_NOOP("phodex::Sites",
                      "没有获取到宝贝，请确认输入的是淘宝(天猫)店铺、搜索页或宝贝页"
                      "的网址，必要时先在登录菜单里登录"),
    QT_TRANSLATE_NOOP("phodex::Sites",
                      "没有获取到宝贝，请确认输入的是淘宝(天猫)店铺、搜索页或宝贝页"
                      "的网址，必要时先在phodex窗口里登录一次，或用 --cookies FILE "
                      "导入浏览器导出的cookies.txt")};

// Appends '?' only when the address has none, so an address that already has a query is left as it
// is; for example "…/search" becomes "…/search?".
void EnsureQuery(QString& address) {
    if (!address.contains(QLatin1Char('?')))
        address += QLatin1Char('?');
}

// The shop list operations put their own page parameters in these places.
void MarkPageParameters(QString& address, const char* viewKey) {
    // QString::replace changes every occurrence, case-sensitively; for example
    // "?pageNum=3&showType=grid" with "showType=" becomes "?Korvo1=3&Korvo2=grid".
    address.replace(QStringLiteral("pageNum="), QStringLiteral("Korvo1="));
    address.replace(QString::fromLatin1(viewKey), QStringLiteral("Korvo2="));
}

// Offer pages (".com/offer") keep their address as entered. Other addresses without "/page/" are
// cut at "com", and "com/page/offerlist.htm?" is appended to what remains. Addresses that already
// have "/page/" only get a '?' if they lack one.
void Dispatch1688(ListContext& ctx, QString address) {
    if (!address.contains(QStringLiteral(".com/offer"))) {
        if (!address.contains(QStringLiteral("/page/"))) {
            CutAt(address, QStringLiteral("com"));
            address += QStringLiteral("com/page/offerlist.htm?");
        } else {
            EnsureQuery(address);
        }
    }
    // "showType=" is the view parameter that 1688 addresses carry.
    MarkPageParameters(address, "showType=");
    RunList(ctx, kAlibaba1688ListProducts, address);
    // The Alibaba1688 sub-type selects the row in StoreRows whose picture operation is
    // kAlibaba1688ListPhotos.
    SetSubType(ctx, ShopsSubType::Alibaba1688);
    InformIfEmpty(ctx, k1688Empty);
}

// A search, product ("item."), category or "tbskip." address is kept with its query. Any other
// address is taken as a shop's home and becomes the part before "com" plus "com/?search=y".
void DispatchTaobao(ListContext& ctx, QString address) {
    const bool listPage = address.contains(QStringLiteral("search")) ||
                          address.contains(QStringLiteral("item.")) ||
                          address.contains(QStringLiteral("/category-")) ||
                          address.contains(QStringLiteral("tbskip."));
    if (!listPage) {
        CutAt(address, QStringLiteral("com"));
        address += QStringLiteral("com/?search=y");
    } else {
        EnsureQuery(address);
    }
    MarkPageParameters(address, "viewType=");
    // No sub-type is set here: Taobao and Tmall have no ShopsSubType, so the category's default
    // row serves them.
    RunList(ctx, kTaobaoListProducts, address);
    InformIfEmpty(ctx, kTaobaoEmpty);
}

void DispatchShops(ListContext& ctx, QString address) {
    // The fragment is removed before any marker test, so a host name that appears only after '#'
    // cannot pick the branch.
    CutAt(address, QStringLiteral("#"));
    // The first matching marker wins. AliExpress records its own sub-type, because the product
    // page shows which of its two rows applies.
    if (address.contains(StoresHosts::aliExpressMarker())) {
        RunList(ctx, kAliExpressListProducts, address); // sets SubType itself
    } else if (address.contains(StoresHosts::alibabaMarker())) {
        RunList(ctx, kAlibabaListProducts, address);
        SetSubType(ctx, ShopsSubType::Alibaba);
    } else if (address.contains(StoresHosts::alibaba1688Marker() + QLatin1Char('/'))) {
        Dispatch1688(ctx, address);
    } else {
        DispatchTaobao(ctx, address);
    }
    // Runs after every branch, including those that return from Dispatch1688 and DispatchTaobao.
    StartAtOnceIfOne(ctx);
}

// The two AliExpress rows share one list operation and differ only in sub-type and picture
// operation. The Taobao row names no sub-type and is the category default.
std::vector<SiteRow> StoreRows() {
    return {
        {.listType = Category::Shops,
         .subTypes = {ShopsSubType::Alibaba1688},
         .site = "1688",
         // An album here: a product offer.
         .listOps = {kAlibaba1688ListProducts},
         .pictureOps = {kAlibaba1688ListPhotos}},
        {.listType = Category::Shops,
         .subTypes = {ShopsSubType::Alibaba},
         .site = "Alibaba international",
         // An album here: a product.
         .listOps = {kAlibabaListProducts},
         .pictureOps = {kAlibabaListPhotos}},
        {.listType = Category::Shops,
         .subTypes = {ShopsSubType::AliExpress},
         .site = "AliExpress",
         // An album here: a product.
         .listOps = {kAliExpressListProducts},
         .pictureOps = {kAliExpressListPhotos}},
        {.listType = Category::Shops,
         .subTypes = {ShopsSubType::AliExpressImagePaths},
         .site = "AliExpress",
         // An album here: a product.
         .listOps = {kAliExpressListProducts},
         .pictureOps = {kAliExpressListImagePaths}},
        {.listType = Category::Shops,
         .categoryDefault = true,
         .site = "Taobao, Tmall",
         // An album here: a product.
         .listOps = {kTaobaoListProducts},
         .pictureOps = {kTaobaoListPhotos}},
    };
}

} // namespace

// Every operation named in the rows has an entry in lists or pictures. TaobaoListPagePhotos has no
// entry: it is reached only through TaobaoListPhotos, for album keys that contain "tbskip".
SiteFamily StoresFamily() {
    return SiteFamily{
        .name = "stores",
        .rows = StoreRows(),
        .dispatches = {{.listType = Category::Shops, .run = DispatchShops}},
        .lists = {{kTaobaoListProducts, TaobaoListProducts},
                  {kAlibaba1688ListProducts, Alibaba1688ListProducts},
                  {kAlibabaListProducts, AlibabaListProducts},
                  {kAliExpressListProducts, AliExpressListProducts}},
        .pictures = {{kTaobaoListPhotos, TaobaoListPhotos},
                     {kAlibaba1688ListPhotos, Alibaba1688ListPhotos},
                     {kAlibabaListPhotos, AlibabaListPhotos},
                     {kAliExpressListPhotos, AliExpressListPhotos},
                     {kAliExpressListImagePaths, AliExpressListImagePaths}},
        .hostNames = {StoresHosts::taobaoLoginHost(), StoresHosts::taobaoItemHost(),
                      StoresHosts::taobaoComboHost(), StoresHosts::tmallItemHost(),
                      StoresHosts::alibaba1688OfferHost(), StoresHosts::alibabaHost(),
                      StoresHosts::aliExpressHost()},
        .markers =
            {{.category = Category::Shops, .text = StoresHosts::taobaoMarker(), .rank = 120},
             {.category = Category::Shops, .text = StoresHosts::tmallMarker(), .rank = 130},
             {.category = Category::Shops, .text = StoresHosts::alibaba1688Marker(), .rank = 140},
             {.category = Category::Shops, .text = StoresHosts::alibabaMarker(), .rank = 150},
             {.category = Category::Shops, .text = StoresHosts::aliExpressMarker(), .rank = 160}},
        .loginItems = {{.commandId = 32803,
                        .caption =
                            QT_TRANSLATE_NOOP("phodex::LoginItems", "淘宝（强烈建议用小号登录）"),
                        .window = LoginWindow::Site,
                        .menuPosition = 100,
                        .firstPage =
                            [](const LoginRequest&) {
                                // The request is ignored, so the login always opens this page on
                                // the Taobao login host.
                                return Https(StoresHosts::taobaoLoginHost(),
                                             QStringLiteral("/member/login.jhtml"));
                            }}},
        .extensionSwitches = {kTaobaoPriceInName, kTaobaoPriceDelta, kTaobaoBig5},
        .categories = {{.category = Category::Shops,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue",
                                                     "淘宝/天猫/1688/阿里巴巴/速卖通"),
                        .ownOptions = kProductOptions,
                        .firstRun = FixOrderFirstRun}},
    };
}

} // namespace phodex
