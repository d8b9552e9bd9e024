// SPDX-License-Identifier: MIT
#include "settings/defaults.h"

#include <atomic>

namespace phodex {
namespace {

// Null until SetSiteFirstRunDefaults runs. Being atomic, it can be set at start-up and read from
// another thread without a lock.
std::atomic<void (*)(SettingsRecord&)> g_siteFirstRun{nullptr};

} // namespace

void RepairDownloadParams(SettingsRecord& record) {
    // Each download entry is checked on its own, and values already in range stay untouched.
    for (DownloadParams& d : record.download) {
        if (d.threads < kMinThreads || d.threads > kMaxThreads)
            d.threads = kDefaultThreads;
        if (d.timeoutSeconds < kMinTimeoutSeconds)
            d.timeoutSeconds = kDefaultTimeoutSeconds;
    }
}

void ApplyFirstRunDefaults(SettingsRecord& record) {
    // This replaces all option flags of every profile, not only adding one. The site hook may then
    // add more.
    for (NamingProfile& p : record.profiles)
        p.optionFlags = kOptionOpenFolder;
    if (auto* apply = g_siteFirstRun.load())
        apply(record);
}

void SetSiteFirstRunDefaults(void (*apply)(SettingsRecord& record)) {
    g_siteFirstRun.store(apply);
}

} // namespace phodex
