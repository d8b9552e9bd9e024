// SPDX-License-Identifier: MIT
#pragma once

#include "core/subtype.h"

// The variants of the family's categories, with the numbers the command line
// prints. A site for which the dispatch records no variant has no enumerator:
// its category's default row serves kNoSubType.
namespace phodex {

// Baidu albums and the Tieba family's forums and threads.
enum class BaiduSubType { Albums = 0, TiebaForum = 1, TiebaThread = 2 };
template <> inline constexpr bool kIsSubTypeVariant<BaiduSubType> = true;

} // namespace phodex
