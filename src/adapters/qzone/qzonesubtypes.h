// SPDX-License-Identifier: MIT
#pragma once

#include "core/subtype.h"

// The variants of the family's categories, with the numbers the command line
// prints. A site for which the dispatch records no variant has no enumerator:
// its category's default row serves kNoSubType.
namespace phodex {

// The three entries of the sub-type box, in this order.
enum class QqSubType { QzoneAlbums = 0, QqGroupAlbums = 1, TencentWeiboAlbums = 2 };
template <> inline constexpr bool kIsSubTypeVariant<QqSubType> = true;

// The sub-type box lists the QQ variants in the order of their numbers.
constexpr QqSubType qqSubTypeOfEntry(int entry) {
    return static_cast<QqSubType>(entry);
}
constexpr int qqSubTypeEntry(QqSubType subType) {
    return static_cast<int>(subType);
}

} // namespace phodex
