// SPDX-License-Identifier: MIT
#pragma once

#include "core/sitecategory.h"
#include "settings/category.h"

#include <QString>

#include <cstdint>
#include <span>

// The per-category download options as the options menu offers them.
namespace phodex {

// The common items and those the installed categories bring, in the order
// the command line lists them. Read after the site families are installed;
// the items stay where they are for the program's life.
std::span<const OptionItem> OptionItems();
QString OptionCaption(const OptionItem& item);

// The flags after the user flipped `flag`. Setting one of the two shop
// options clears the other; every other option just flips.
std::uint16_t ToggleOption(std::uint16_t flags, std::uint16_t flag);

// Whether the option can be switched for the category: an option some
// category declares as its own only there, every other option everywhere.
bool IsOptionOffered(std::uint16_t flag, Category listType);

} // namespace phodex
