// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace phodex {

// The large size instead of the original upload: the originals come slowly.
// Its bit in the stored option flags is Yupoo's alone.
inline constexpr std::uint16_t kOptionYupooLarge = 0x0080;

} // namespace phodex
