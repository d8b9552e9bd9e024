// SPDX-License-Identifier: MIT
#pragma once

#include "core/sitecategory.h"
#include "core/subtype.h"
#include "settings/category.h"

#include <QString>
#include <QStringList>

#include <vector>

// The captions of the site categories and their sub-type boxes, as the
// installed site families declare them.
namespace phodex {

// The caption of the category box; empty for one outside the catalogue.
// Captions and sub-type boxes are what the installed site families declare.
QString categoryCaption(Category category);
// All captions in index order, as the category box lists them.
QStringList categoryCaptions();
// The sub-type box of a category, in box order; empty when it has none.
std::vector<SubTypeEntry> subTypeBox(Category category);
// Its entries' captions in the language in use.
QStringList subTypeEntries(Category category);
// The entry count of the longest sub-type box of any category.
int largestSubTypeBox();

} // namespace phodex
