// SPDX-License-Identifier: MIT
#pragma once

#include "core/subtype.h"

// The variants of the family's categories, with the numbers the command line
// prints. A site for which the dispatch records no variant has no enumerator:
// its category's default row serves kNoSubType.
namespace phodex {

// Taobao and Tmall record no variant.
enum class ShopsSubType { Alibaba1688 = 2, Alibaba = 3, AliExpress = 4, AliExpressImagePaths = 5 };
template <> inline constexpr bool kIsSubTypeVariant<ShopsSubType> = true;

} // namespace phodex
