// SPDX-License-Identifier: MIT
#pragma once

#include "core/siteops.h"
#include "settings/extension.h"

#include <QString>

// The shop sites' list and picture operations. A product page is one album:
// its main pictures, in the shop's folder.
namespace phodex {

class ListContext;
class PictureContext;

// The names the rows, the table and the dispatches know the operations by.
inline constexpr ListOp kTaobaoListProducts{"TaobaoListProducts"};
inline constexpr ListOp kAlibaba1688ListProducts{"Alibaba1688ListProducts"};
inline constexpr ListOp kAlibabaListProducts{"AlibabaListProducts"};
inline constexpr ListOp kAliExpressListProducts{"AliExpressListProducts"};
inline constexpr PictureOp kTaobaoListPhotos{"TaobaoListPhotos"};
inline constexpr PictureOp kAlibaba1688ListPhotos{"Alibaba1688ListPhotos"};
inline constexpr PictureOp kAlibabaListPhotos{"AlibabaListPhotos"};
inline constexpr PictureOp kAliExpressListPhotos{"AliExpressListPhotos"};
inline constexpr PictureOp kAliExpressListImagePaths{"AliExpressListImagePaths"};

// The switches of the extension INI file the Taobao operations read.
// A value starting with "有": the price goes into the picture names.
inline constexpr ExtensionSwitch kTaobaoPriceInName{u"淘宝", u"图片名中是否有价格", u"无", true};
// Added to the price put in picture names.
inline constexpr ExtensionSwitch kTaobaoPriceDelta{u"淘宝", u"价格增减", u"0", true};
// 1: the pages are Big5.
inline constexpr ExtensionSwitch kTaobaoBig5{u"淘宝", u"繁体", u"0"};
// Whether the INI file asks for the price in Taobao's picture names.
bool TaobaoPriceInNames(const ExtensionSettings& ini);

// address: a Taobao or Tmall product page ("item." in it) or a "tbskip."
// page; leaves the page for the picture step.
void TaobaoListProducts(ListContext& ctx, const QString& address);
void TaobaoListPhotos(PictureContext& ctx, int albumIndex);
// The "tbskip." pages, whose pictures are read from the page itself.
void TaobaoListPagePhotos(PictureContext& ctx, int albumIndex);

// address: a 1688 offer page (".com/offer").
void Alibaba1688ListProducts(ListContext& ctx, const QString& address);
void Alibaba1688ListPhotos(PictureContext& ctx, int albumIndex);

// address: an Alibaba product page ("product-detail").
void AlibabaListProducts(ListContext& ctx, const QString& address);
void AlibabaListPhotos(PictureContext& ctx, int albumIndex);

// address: an AliExpress product page; sets the sub-type to the page's
// layout: the older one names its pictures' large copies, the newer one
// their paths.
void AliExpressListProducts(ListContext& ctx, const QString& address);
void AliExpressListPhotos(PictureContext& ctx, int albumIndex);
void AliExpressListImagePaths(PictureContext& ctx, int albumIndex);

} // namespace phodex
