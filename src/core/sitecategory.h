// SPDX-License-Identifier: MIT
#pragma once

#include "core/subtype.h"
#include "settings/category.h"
#include "settings/record.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

// What the family owning a category says about it to the window, the command
// line and the settings: one declaration per category, in the family's folder.
namespace phodex {

// One entry of the sub-type box.
struct SubTypeEntry {
    const char* caption; // marked QT_TRANSLATE_NOOP("phodex::Catalogue", ...)
    SubType subType;
};

// One checkable item of the options menu; it switches one optionFlags bit.
struct OptionItem {
    std::uint16_t flag;
    int menuId;          // the menu command that flips it
    const char* caption; // marked QT_TRANSLATE_NOOP("phodex::OptionItems", ...)
    const char* name;    // the command line's name for it
};

// An option a category brings to the options menu: listed after the common
// ones in the window, before the item of flag `before` on the command line.
struct SiteOptionItem {
    OptionItem item;
    std::uint16_t before = 0;
};

struct CategoryInfo {
    Category category = Category::None;
    // The category box's caption, marked QT_TRANSLATE_NOOP("phodex::Catalogue", ...).
    const char* caption = nullptr;
    // The sub-type box's entries in box order; the box is hidden for a
    // category without any.
    std::vector<SubTypeEntry> subTypeBox;
    // Option bits that only the categories declaring them offer (their own
    // items' bits count too); an option no category declares is offered everywhere.
    std::uint16_t ownOptions = 0;
    std::vector<SiteOptionItem> optionItems;
    // Every option bit the category offers as its own: ownOptions and its items'.
    std::uint16_t ownedOptionBits() const {
        std::uint16_t bits = ownOptions;
        for (const SiteOptionItem& item : optionItems)
            bits |= item.item.flag;
        return bits;
    }
    // What a first run gives the category beyond the settings every category starts with.
    std::function<void(NamingProfile&, DownloadParams&)> firstRun;
    // The name the format fix gives a file whose type it cannot tell;
    // empty keeps the file's name.
    QString unknownFormatSuffix;
    // Text without a web scheme is an account number the dispatch takes;
    // elsewhere it is refused before any request.
    bool takesBareNumbers = false;
    // The albums' info text is escape ?5 of folder names (elsewhere ?5 stays
    // as typed there).
    bool infoNamesFolders = false;
};

} // namespace phodex
