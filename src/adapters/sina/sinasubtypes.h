// SPDX-License-Identifier: MIT
#pragma once

#include "core/subtype.h"

// The variants of the family's categories, with the numbers the command line
// prints. A site for which the dispatch records no variant has no enumerator:
// its category's default row serves kNoSubType.
namespace phodex {

// WeiboAlbums is the Weibo family's.
enum class SinaSubType { PhotoAlbums = 0, BlogArticles = 1, WeiboAlbums = 2 };
template <> inline constexpr bool kIsSubTypeVariant<SinaSubType> = true;

} // namespace phodex
