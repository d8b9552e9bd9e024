// SPDX-License-Identifier: MIT
#pragma once

#include <type_traits>

namespace phodex {

// A category names its variants with an enum class of its own, whose values
// are the numbers the command line prints (never -1, the number of none), and
// marks it as such beside the enum:
//     template <> inline constexpr bool kIsSubTypeVariant<TheVariants> = true;
// Only such enums convert to a SubType.
template <typename Variant> inline constexpr bool kIsSubTypeVariant = false;

template <typename Variant>
concept SubTypeVariant = std::is_enum_v<Variant> && kIsSubTypeVariant<Variant>;

// The variant a job records inside its category (SubType): one of the
// category's variants, or none, which a category without variants keeps and
// the dispatch of some others leaves for their first site. It means
// something only together with its category: the same number names different
// variants in different categories.
class SubType {
public:
    constexpr SubType() = default; // no variant
    template <SubTypeVariant Variant>
    constexpr SubType(Variant variant) : m_number(static_cast<int>(variant)) {}

    // What the command line prints; -1 for none.
    constexpr int number() const { return m_number; }

    friend constexpr bool operator==(SubType, SubType) = default;

private:
    int m_number = -1;
};

// The one spelling of "no variant".
inline constexpr SubType kNoSubType{};

} // namespace phodex
