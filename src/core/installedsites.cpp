// SPDX-License-Identifier: MIT
#include "core/installedsites.h"

namespace phodex {
namespace {

std::vector<SiteFamily>& Installed() {
    static std::vector<SiteFamily> families;
    return families;
}

} // namespace

void InstallSiteFamilies(std::vector<SiteFamily> families) {
    Installed() = std::move(families);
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

} // namespace phodex
