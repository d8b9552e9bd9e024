// SPDX-License-Identifier: MIT
#pragma once

#include "core/jobcontext.h"
#include "download/manager.h"
#include "jobs/jobslot.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace phodex {

// The import and export commands: downloading a list file of picture
// addresses into the save folder, and writing the pictures of the ticked
// albums as such a list after listing them. Each runs on a thread of its own
// and counts as a download: downState guards it, the Download button stops it.
class PictureListJob {
public:
    explicit PictureListJob(const JobEnv& env);
    ~PictureListJob() = default; // asks the job to stop and waits for it
    PictureListJob(const PictureListJob&) = delete;
    PictureListJob& operator=(const PictureListJob&) = delete;

    // False when a download runs already (nothing starts then).
    bool startImport(const QStringList& addresses, const QString& folder,
                     const DownloadParams& params);
    bool startExport(const std::vector<int>& albums, const Listing& listing, const QString& path);
    void wait();
    // A whole import on the calling thread, for the command line: nullopt when
    // a download runs already. Only the progress is shown; the caller tells the
    // outcome.
    std::optional<DownloadOutcome> import(const QStringList& addresses, const QString& folder,
                                          const DownloadParams& params);

private:
    // The picture addresses of one album as its site lists them, without
    // fallback addresses; on the calling thread, with downState running.
    static QStringList ListAlbumPictures(const JobEnv& env, const Listing& listing, int albumIndex);

    // Takes the download state for a job; false when a download runs already.
    bool claim();
    // Gives the download state back, showing status as the job's last word.
    void end(const QString& status);
    bool start(std::function<void()> body);
    DownloadOutcome download(const QStringList& addresses, const QString& folder,
                             const DownloadParams& params);
    void runImport(const QStringList& addresses, const QString& folder,
                   const DownloadParams& params);
    void runExport(const std::vector<int>& albums, const Listing& listing, const QString& path);

    JobEnv m_env;
    JobSlotCore m_slot; // last: its thread ends before the rest goes
};

} // namespace phodex
