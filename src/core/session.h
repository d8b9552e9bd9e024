// SPDX-License-Identifier: MIT
#pragma once

#include "core/album.h"
#include "core/jobstate.h"
#include "settings/extension.h"
#include "settings/record.h"

#include <QString>

#include <atomic>
#include <functional>
#include <mutex>

namespace phodex {

// The run-wide state of the program, one instance owned by the window (or the
// command line) for the whole run: job states and flags (atomics), the albums
// of the current listing, the work folder and the settings. Nothing in it
// belongs to one site: what a listing found out travels in its Listing, what
// the sites keep for the whole run is in SiteValues. The settings go through
// the accessors below, under a lock; a job copies them when it starts.
class Session {
public:
    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The list job's, and the one download job's (the download or the
    // picture-list job): their slots take and give them back (jobs/jobslot.h).
    std::atomic<JobState> listState{JobState::Idle};
    std::atomic<JobState> downState{JobState::Idle};
    // The jobs' stop flags, raised by their stop requests: every fetch and
    // pacing wait of the job's thread then ends early (net/cancel.h).
    std::atomic<bool> listStopFlag{false}; // the list job's
    std::atomic<bool> stopFlag{false}; // the download and picture-list jobs' (and their workers')
    std::atomic<bool> downloadsRunning{false}; // a download manager is running
    std::atomic<bool> ready{false};            // start-up has finished

    CAlbumList albums;

    // Set once before any job starts; read-only afterwards.
    QString workDir;

    // The settings record: the window changes it while jobs run, so a job
    // takes a copy when it starts and changes go through updateSettings.
    SettingsRecord settings() const;
    void setSettings(const SettingsRecord& record);
    // Runs change on the record under the lock and returns what it returned.
    bool updateSettings(const std::function<bool(SettingsRecord&)>& change);

    // What the last read of the extension INI file left; a job reads the file
    // over a copy of it and stores the result back.
    ExtensionSettings extension() const;
    void setExtension(const ExtensionSettings& extension);

private:
    mutable std::mutex m_mutex;
    SettingsRecord m_settings;
    ExtensionSettings m_extension;
};

} // namespace phodex
