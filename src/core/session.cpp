// SPDX-License-Identifier: MIT
#include "core/session.h"

namespace phodex {

// Returns a copy taken under the lock, so a reader never sees a record half-written by setSettings
// or updateSettings.
SettingsRecord Session::settings() const {
    std::lock_guard lock(m_mutex);
    return m_settings;
}

void Session::setSettings(const SettingsRecord& record) {
    std::lock_guard lock(m_mutex);
    m_settings = record;
}

// The change runs with the lock held, so it must not call back into these accessors: std::mutex is
// not recursive.
bool Session::updateSettings(const std::function<bool(SettingsRecord&)>& change) {
    std::lock_guard lock(m_mutex);
    return change(m_settings);
}

ExtensionSettings Session::extension() const {
    std::lock_guard lock(m_mutex);
    return m_extension;
}

void Session::setExtension(const ExtensionSettings& extension) {
    std::lock_guard lock(m_mutex);
    m_extension = extension;
}

} // namespace phodex
