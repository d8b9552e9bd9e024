// SPDX-License-Identifier: MIT
#include "core/installedsites.h"

#include "settings/defaults.h"

namespace phodex {
namespace {

std::vector<SiteFamily>& Installed() {
    static std::vector<SiteFamily> families;
    return families;
}

void ApplyCategoriesFirstRun(SettingsRecord& record) {
    for (const SiteFamily& family : Installed()) {
        for (const CategoryInfo& info : family.categories) {
            if (info.firstRun && hasSettingsEntry(info.category))
                info.firstRun(record.profileFor(info.category), record.downloadFor(info.category));
        }
    }
}

} // namespace

void InstallSiteFamilies(std::vector<SiteFamily> families) {
    Installed() = std::move(families);
    SetSiteFirstRunDefaults(&ApplyCategoriesFirstRun);
}

const std::vector<SiteFamily>& InstalledSiteFamilies() {
    return Installed();
}

QStringList InstalledHostNames() {
    QStringList names;
    for (const SiteFamily& family : Installed())
        names << family.hostNames;
    return names;
}

const CategoryInfo* InstalledCategory(Category category) {
    for (const SiteFamily& family : Installed()) {
        for (const CategoryInfo& info : family.categories) {
            if (info.category == category)
                return &info;
        }
    }
    return nullptr;
}

} // namespace phodex
