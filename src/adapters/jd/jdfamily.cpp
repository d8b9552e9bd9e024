// SPDX-License-Identifier: MIT
#include "adapters/common/dispatchkit.h"
#include "adapters/common/productcategory.h"
#include "adapters/jd/jdadapters.h"
#include "adapters/jd/jdhosts.h"
#include "adapters/jd/jdsubtypes.h"
#include "core/catalogue.h"
#include "core/sitetable.h"
#include "text/markers.h"

#include <QCoreApplication>

// JD: one product page.
namespace phodex {

namespace {

using namespace dispatch;

// QT_TRANSLATE_NOOP only marks the text for extraction; DispatchJd translates it under the same
// "phodex::Sites" context when it shows it.
constexpr char kJdNotItem[] =
    QT_TRANSLATE_NOOP("phodex::Sites", "请输入京东商品页的网址(item.jd.com)");

void DispatchJd(ListContext& ctx, QString address) {
    SetSubType(ctx, JdSubType::Products);
    CutAt(address, QStringLiteral("#"));
    if (!address.contains(JdHosts::itemMarker())) {
        Inform(ctx, QCoreApplication::translate("phodex::Sites", kJdNotItem));
        return;
    }
    RunList(ctx, kJdListProducts, address);
    StartAtOnceIfOne(ctx);
}

} // namespace

// One row for the Jd category, whose list step reads a product page and whose picture step gets
// its pictures. Both markers lead addresses to that category, jd.com at rank 210 and jd.hk at 230.
// The variant switch is registered here with the family's other settings.
SiteFamily JdFamily() {
    return SiteFamily{
        .name = "jd",
        .rows = {{.listType = Category::Jd,
                  .subTypes = {JdSubType::Products},
                  .categoryDefault = true,
                  .site = "JD",
                  // An album here: a product.
                  .listOps = {kJdListProducts},
                  .pictureOps = {kJdListPhotos}}},
        .dispatches = {{.listType = Category::Jd, .run = DispatchJd}},
        .lists = {{kJdListProducts, JdListProducts}},
        .pictures = {{kJdListPhotos, JdListPhotos}},
        .hostNames = {JdHosts::itemHost()},
        .markers = {{.category = Category::Jd, .text = JdHosts::jdMarker(), .rank = 210},
                    {.category = Category::Jd, .text = JdHosts::jdHkMarker(), .rank = 230}},
        .extensionSwitches = {kJdVariantPictures},
        .categories = {{.category = Category::Jd,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "京东/ZOL产品"),
                        .ownOptions = kProductOptions,
                        .firstRun = FixOrderFirstRun}},
    };
}

} // namespace phodex
