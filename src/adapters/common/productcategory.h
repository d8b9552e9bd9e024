// SPDX-License-Identifier: MIT
#pragma once

#include "settings/record.h"

#include <cstdint>

// What the categories of product pages (the shops, JD) share in the window and the settings.
namespace phodex {

// Only a product's main pictures, or only its description's: offered where products are listed.
inline constexpr std::uint16_t kProductOptions =
    kOptionMainPicturesOnly | kOptionDescriptionPicturesOnly;

// A product page lists its pictures in an order the saved files keep only
// when the order fix dates them.
inline void FixOrderFirstRun(NamingProfile& profile, DownloadParams&) {
    profile.optionFlags = kOptionOpenFolder | kOptionFixOrder;
}

} // namespace phodex
