// SPDX-License-Identifier: MIT
#pragma once

#include "core/subtype.h"
#include "settings/category.h"

#include <QString>
#include <QStringList>

#include <optional>

// Which site category an address belongs to, judged from the address markers
// the installed site families declare, alone. The category box logic built on
// it is in siteselector.h.
namespace phodex {

// True when the plain or the secure web scheme prefix occurs anywhere in text.
bool hasWebScheme(const QString& text);

// True when marker occurs in text after its first character. A marker at the
// very start does not count: in a web address the scheme always comes first.
bool containsMarker(const QString& text, const QString& marker);

// The category the address's markers select, or Category::None when none does.
// The markers of all families are tried by rank and the first one found
// decides, unless the address also holds a marker of the category it gives
// way to. A category only ever chosen by hand has no markers and is never the answer.
Category categoryFromMarkers(const QString& address);

// The texts of the markers that select category, in the families' order.
QStringList categoryMarkers(Category category);

// The variant of category an address names (by its family's sub-type
// markers), or nullopt when it names none.
std::optional<SubType> subTypeFromAddress(Category category, const QString& address);

} // namespace phodex
