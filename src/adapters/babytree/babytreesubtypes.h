// SPDX-License-Identifier: MIT
#pragma once

#include "core/subtype.h"

// The variants of the family's categories, with the numbers the command line
// prints. A site for which the dispatch records no variant has no enumerator:
// its category's default row serves kNoSubType.
namespace phodex {

enum class BabytreeSubType { Albums = 0, Fallback = 1 };
template <> inline constexpr bool kIsSubTypeVariant<BabytreeSubType> = true;

} // namespace phodex
