// SPDX-License-Identifier: MIT
#include "download/postprocessoptions.h"

#include "core/installedsites.h"
#include "settings/record.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <vector>

namespace phodex {

namespace {

// The common options in their base order, each an OptionItem holding its flag bit, a number, a
// caption marked for translation under the "phodex::OptionItems" context, and its command-line
// name.
constexpr std::array kCommonItems{
    OptionItem{kOptionFixFormat, 32800, QT_TRANSLATE_NOOP("phodex::OptionItems", "修正图片格式"),
               "fix-format"},
    OptionItem{kOptionFixOrder, 32799, QT_TRANSLATE_NOOP("phodex::OptionItems", "修正图片顺序"),
               "fix-order"},
    OptionItem{kOptionTitleFile, 32804,
               QT_TRANSLATE_NOOP("phodex::OptionItems", "生成图片原始名文件"), "title-file"},
    OptionItem{kOptionListOnly, 32802,
               QT_TRANSLATE_NOOP("phodex::OptionItems", "只生成迅雷下载列表"), "list-only"},
    OptionItem{kOptionOpenFolder, 32812,
               QT_TRANSLATE_NOOP("phodex::OptionItems", "下载完成后打开保存路径"), "open-folder"},
    OptionItem{kOptionMainPicturesOnly, 32808,
               QT_TRANSLATE_NOOP("phodex::OptionItems", "只下载宝贝(商品)主图"),
               "main-pictures-only"},
    OptionItem{kOptionSkipPrevious, 32774,
               QT_TRANSLATE_NOOP("phodex::OptionItems", "不下载以前下载过的图片"), "skip-previous"},
    OptionItem{kOptionDescriptionPicturesOnly, 32814,
               QT_TRANSLATE_NOOP("phodex::OptionItems", "只下载宝贝(商品)描述里的图片"),
               "description-pictures-only"},
};

// Builds the full item list: each installed category's own item goes in front of the item whose
// flag equals its `before`, or at the end when no item has that flag. Two own items naming the
// same `before` keep their declared order: [A, B] becomes [A, X, B], then [A, X, Y, B].
std::vector<OptionItem> CollectItems() {
    std::vector<OptionItem> items(kCommonItems.begin(), kCommonItems.end());
    for (const SiteFamily& family : InstalledSiteFamilies()) {
        for (const CategoryInfo& info : family.categories) {
            for (const SiteOptionItem& own : info.optionItems) {
                // Searched again for each item, since the previous insert may have moved the items
                // and invalidated any iterator kept from before.
                const auto before = std::find_if(items.begin(), items.end(), [&](const auto& item) {
                    return item.flag == own.before;
                });
                items.insert(before, own.item);
            }
        }
    }
    return items;
}

// The bits some category declares as its own.
std::uint16_t OwnedOptions() {
    // The OR of every installed category's owned bits; a bit that two categories both own still
    // counts once.
    std::uint16_t owned = 0;
    for (const SiteFamily& family : InstalledSiteFamilies()) {
        for (const CategoryInfo& info : family.categories)
            owned |= info.ownedOptionBits();
    }
    return owned;
}

} // namespace

std::span<const OptionItem> OptionItems() {
    // Built once, on the first call, from the families installed at that moment; the span points
    // into this static vector and stays valid for the program's life.
    static const std::vector<OptionItem> items = CollectItems();
    return items;
}

QString OptionCaption(const OptionItem& item) {
    // Uses the same context as the QT_TRANSLATE_NOOP marks, so the stored source text finds its
    // translation.
    return QCoreApplication::translate("phodex::OptionItems", item.caption);
}

std::uint16_t ToggleOption(std::uint16_t flags, std::uint16_t flag) {
    // Clearing touches only this bit; the exclusion below applies only when an option is being
    // set.
    if (flags & flag)
        return std::uint16_t(flags & ~flag);
    // Main-pictures-only and description-pictures-only exclude each other: with description-only
    // set, toggling main-only clears description-only and sets main-only.
    if (flag == kOptionMainPicturesOnly)
        flags &= std::uint16_t(~kOptionDescriptionPicturesOnly);
    else if (flag == kOptionDescriptionPicturesOnly)
        flags &= std::uint16_t(~kOptionMainPicturesOnly);
    return std::uint16_t(flags | flag);
}

bool IsOptionOffered(std::uint16_t flag, Category listType) {
    // A flag that no installed category owns is offered in every category.
    if ((OwnedOptions() & flag) == 0)
        return true;
    const CategoryInfo* info = InstalledCategory(listType);
    // An owned flag is offered only where the category is installed and owns it; an unknown
    // category gets nothing.
    return info && (info->ownedOptionBits() & flag) != 0;
}

} // namespace phodex
