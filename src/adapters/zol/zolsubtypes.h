// SPDX-License-Identifier: MIT
#pragma once

#include "core/subtype.h"

// The variants of the family's categories, with the numbers the command line
// prints. A site for which the dispatch records no variant has no enumerator:
// its category's default row serves kNoSubType.
namespace phodex {

// Product is also the ZOL product pages of Category::Jd.
enum class ZolSubType { Albums = 0, Product = 1 };
template <> inline constexpr bool kIsSubTypeVariant<ZolSubType> = true;

} // namespace phodex
