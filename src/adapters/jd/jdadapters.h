// SPDX-License-Identifier: MIT
#pragma once

#include "core/siteops.h"
#include "settings/extension.h"

#include <QString>

// JD: a product page is one album of its main pictures, every variant's
// (colour, size) where the INI file asks for them.
namespace phodex {

class ListContext;
class PictureContext;

// The names the rows, the table and the dispatches know the operations by.
inline constexpr ListOp kJdListProducts{"JdListProducts"};
inline constexpr PictureOp kJdListPhotos{"JdListPhotos"};

// 1: also walk the product's variants (the extension INI file's switch).
inline constexpr ExtensionSwitch kJdVariantPictures{u"京东", u"图片获取方式", u"1"};

// address: a product page ("item.jd."); leaves the page for the picture step.
void JdListProducts(ListContext& ctx, const QString& address);
void JdListPhotos(PictureContext& ctx, int albumIndex);

} // namespace phodex
