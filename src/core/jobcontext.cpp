// SPDX-License-Identifier: MIT
#include "core/jobcontext.h"

namespace phodex {

namespace {

// Categories outside the record (a category a test table adds) use the last entry.
Category EntryCategory(Category listType) {
    return hasSettingsEntry(listType) ? listType : categoryAt(kSettingsEntryCount - 1);
}

} // namespace

JobContext::JobContext(const JobEnv& env, Listing listing, SettingsRecord settings,
                       ExtensionSettings extension)
    : env(env), m_listing(std::move(listing)), m_settings(std::move(settings)),
      m_extension(extension) {}

JobContext::JobContext(const JobEnv& env, Category listType, SettingsRecord settings,
                       ExtensionSettings extension)
    : JobContext(env, Listing(listType), std::move(settings), std::move(extension)) {}

const NamingProfile& JobContext::profile() const {
    return m_settings.profileFor(EntryCategory(listType()));
}

const DownloadParams& JobContext::downloadParams() const {
    return m_settings.downloadFor(EntryCategory(listType()));
}

} // namespace phodex
