// SPDX-License-Identifier: MIT
#include "core/catalogue.h"

#include "core/installedsites.h"

#include <QCoreApplication>

#include <algorithm>

namespace phodex {
namespace {

QString Translated(const char* text) {
    return QCoreApplication::translate("phodex::Catalogue", text);
}

} // namespace

QString categoryCaption(Category category) {
    // An uncatalogued category, or one whose info has no caption, gives an empty string.
    const CategoryInfo* info = isCatalogued(category) ? InstalledCategory(category) : nullptr;
    return info && info->caption ? Translated(info->caption) : QString();
}

QStringList categoryCaptions() {
    QStringList captions;
    // Position i always matches categoryAt(i); uncatalogued entries become empty strings, so the
    // positions stay aligned.
    for (int i = 0; i < kCategoryCount; ++i)
        captions << categoryCaption(categoryAt(i));
    return captions;
}

std::vector<SubTypeEntry> subTypeBox(Category category) {
    const CategoryInfo* info = InstalledCategory(category);
    // There is no catalogue check here: any installed category with info answers. The box is
    // returned as a copy.
    return info ? info->subTypeBox : std::vector<SubTypeEntry>{};
}

QStringList subTypeEntries(Category category) {
    QStringList entries;
    // Entries are translated under the "phodex::Catalogue" context, as the captions are.
    for (const SubTypeEntry& entry : subTypeBox(category))
        entries << Translated(entry.caption);
    return entries;
}

int largestSubTypeBox() {
    // The result is 0 when no family is installed or no category has a sub-type box.
    std::size_t largest = 0;
    for (const SiteFamily& family : InstalledSiteFamilies()) {
        for (const CategoryInfo& info : family.categories)
            largest = std::max(largest, info.subTypeBox.size());
    }
    return static_cast<int>(largest);
}

} // namespace phodex
