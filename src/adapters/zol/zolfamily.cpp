// SPDX-License-Identifier: MIT
#include "adapters/common/dispatchkit.h"
#include "adapters/zol/zoladapters.h"
#include "adapters/zol/zolhosts.h"
#include "adapters/zol/zolsubtypes.h"
#include "core/addressclass.h"
#include "core/catalogue.h"
#include "core/sitetable.h"
#include "text/markers.h"

#include <QCoreApplication>

// ZOL: a user's photo albums, and the product pages, which the JD category
// takes too.
namespace phodex {

namespace {

using namespace dispatch;

// A ZOL product page, in the ZOL and the JD category alike.
bool IsZolProduct(const QString& address, SubType) {
    return address.contains(ZolHosts::zolProductHost());
}

void DispatchZolProduct(ListContext& ctx, QString address) {
    CutAt(address, QStringLiteral("#"));
    SetSubType(ctx, ZolSubType::Product);
    RunList(ctx, kZolProductList, address);
    StartAtOnceIfOne(ctx);
}

void DispatchZol(ListContext& ctx, QString address) {
    SetSubType(ctx, ZolSubType::Albums);
    if (hasWebScheme(address)) {
        CutAfter(address, QStringLiteral("cn/"));
        CutAt(address, QStringLiteral("/"));
    }
    RunList(ctx, kZolListAlbums, address);
}

SiteRow ZolProductRow(Category listType) {
    return {.listType = listType,
            .subTypes = {ZolSubType::Product},
            .site = "ZOL product page",
            // An album here: one product (its pictures).
            .listOps = {kZolProductList},
            .pictureOps = {kZolProductPhotos}};
}

} // namespace

SiteFamily ZolFamily() {
    return SiteFamily{
        .name = "zol",
        .rows =
            {
                ZolProductRow(Category::Zol),
                {.listType = Category::Zol,
                 .categoryDefault = true,
                 .site = "ZOL photo",
                 .listOps = {kZolListAlbums},
                 .pictureOps = {kZolListPhotos}},
                ZolProductRow(Category::Jd),
            },
        .dispatches =
            {
                {.listType = Category::Zol, .claims = IsZolProduct, .run = DispatchZolProduct},
                {.listType = Category::Zol, .run = DispatchZol},
                {.listType = Category::Jd, .claims = IsZolProduct, .run = DispatchZolProduct},
            },
        .lists = {{kZolListAlbums, ZolListAlbums}, {kZolProductList, ZolProductList}},
        .pictures = {{kZolListPhotos, ZolListPhotos}, {kZolProductPhotos, ZolProductPhotos}},
        .hostNames = {ZolHosts::zolProductHost(), ZolHosts::zolPhotoHost()},
        // ZOL sits between the two JD markers, so that ZOL product pages land
        // with the JD products.
        .markers = {{.category = Category::Jd, .text = ZolHosts::zolMarker(), .rank = 220}},
        .categories = {{.category = Category::Zol,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "中关村在线(ZOL)")}},
    };
}

} // namespace phodex
