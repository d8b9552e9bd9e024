// SPDX-License-Identifier: MIT
#pragma once

#include "core/sitetable.h"

#include <vector>

// The program's site families as its entry point installs them, before any
// job, window or command reads them. What the lower layers know of a site
// (its hosts, address markers, captions, login entries, defaults, option
// names and quirks) is read from here, so that only a family names its sites.
namespace phodex {

// Replaces what was installed; called once at start-up, before other threads run.
// It also hands the categories' first-run settings to the settings layer.
void InstallSiteFamilies(std::vector<SiteFamily> families);
// Empty until installed.
const std::vector<SiteFamily>& InstalledSiteFamilies();
// The host names of all installed families: what the test certificate names.
QStringList InstalledHostNames();
// What the owning family declares of the category; nullptr when none does.
const CategoryInfo* InstalledCategory(Category category);
// The switches of the extension INI file all installed families read.
std::vector<ExtensionSwitch> InstalledExtensionSwitches();
// What a login window closing on address reads from its page.
std::vector<LoginPageValue> InstalledLoginPageValues(const QString& address);

} // namespace phodex
