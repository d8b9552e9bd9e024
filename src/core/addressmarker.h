// SPDX-License-Identifier: MIT
#pragma once

#include "core/subtype.h"
#include "settings/category.h"

#include <QString>
#include <QStringList>

// What a site family tells the layers below about its addresses.
namespace phodex {

// A text whose presence in an address selects the family's category in the
// address box. The classifier tries the markers of all families in one order,
// by rank, lowest first, and the first marker found decides; the order
// matters for an address that holds markers of two categories, so the ranks
// interleave the families.
struct AddressMarker {
    Category category = Category::None;
    QString text;
    int rank = 0;
    // The marker does not count when the address holds, anywhere, a marker of
    // this category.
    Category unlessCategory = Category::None;
};

// A text whose presence in an address of the category selects one of its
// variants in the sub-type box. Tried in the family's order.
struct SubTypeMarker {
    Category category = Category::None;
    SubType subType;
    QString text;
};

// A site that answers with a small stand-in picture where a picture is
// missing: a saved picture smaller than maxBytes from an address holding one
// of the markers is that stand-in, not the picture.
struct PlaceholderRule {
    QStringList markers;
    qint64 maxBytes = 0;
};

} // namespace phodex
