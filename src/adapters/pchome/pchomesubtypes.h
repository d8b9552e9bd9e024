// SPDX-License-Identifier: MIT
#pragma once

#include "core/subtype.h"

// The variants of the family's categories, with the numbers the command line
// prints. A site for which the dispatch records no variant has no enumerator:
// its category's default row serves kNoSubType.
namespace phodex {

// The Douban variants are the Douban family's.
enum class PchomeDoubanSubType { PchomeAlbums = 0, DoubanAlbum = 1, DoubanMovie = 2 };
template <> inline constexpr bool kIsSubTypeVariant<PchomeDoubanSubType> = true;

} // namespace phodex
