// SPDX-License-Identifier: MIT
#include "core/installedsites.h"

#include "core/addressclass.h"
#include "settings/defaults.h"

#include <algorithm>

namespace phodex {
namespace {

std::vector<SiteFamily>& Installed() {
    // A function-local static is built on first use, so start-up installation does not depend on
    // static initialisation order.
    static std::vector<SiteFamily> families;
    return families;
}

void ApplyCategoriesFirstRun(SettingsRecord& record) {
    for (const SiteFamily& family : Installed()) {
        for (const CategoryInfo& info : family.categories) {
            // Only categories with both a firstRun hook and a settings entry are applied; the
            // record holds no profile for any other category.
            if (info.firstRun && hasSettingsEntry(info.category))
                info.firstRun(record.profileFor(info.category), record.downloadFor(info.category));
        }
    }
}

} // namespace

void InstallSiteFamilies(std::vector<SiteFamily> families) {
    // The families are replaced wholesale: any CategoryInfo pointer taken from InstalledCategory
    // before this call no longer points into the installed families.
    Installed() = std::move(families);
    // The callback reads Installed() when it runs, so it applies whatever families are installed
    // at that time.
    SetSiteFirstRunDefaults(&ApplyCategoriesFirstRun);
}

const std::vector<SiteFamily>& InstalledSiteFamilies() {
    return Installed();
}

QStringList InstalledHostNames() {
    QStringList names;
    // Host names are appended in family order, and duplicates across families are kept.
    for (const SiteFamily& family : Installed())
        names << family.hostNames;
    return names;
}

const CategoryInfo* InstalledCategory(Category category) {
    for (const SiteFamily& family : Installed()) {
        for (const CategoryInfo& info : family.categories) {
            // The first family that declares the category wins.
            if (info.category == category)
                return &info;
        }
    }
    return nullptr;
}

std::vector<ExtensionSwitch> InstalledExtensionSwitches() {
    std::vector<ExtensionSwitch> switches;
    for (const SiteFamily& family : Installed())
        switches.insert(switches.end(), family.extensionSwitches.begin(),
                        family.extensionSwitches.end());
    return switches;
}

std::vector<LoginPageValue> InstalledLoginPageValues(const QString& address) {
    std::vector<LoginPageValue> values;
    for (const SiteFamily& family : Installed()) {
        for (const LoginPageValue& value : family.loginPageValues) {
            // A value is taken when the address holds, after its first character, any marker of
            // the value's category, including markers declared by other families; each value is
            // checked on its own.
            const QStringList markers = categoryMarkers(value.category);
            if (std::any_of(markers.begin(), markers.end(), [&address](const QString& marker) {
                    return containsMarker(address, marker);
                }))
                values.push_back(value);
        }
    }
    return values;
}

} // namespace phodex
