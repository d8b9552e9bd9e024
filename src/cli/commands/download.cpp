// SPDX-License-Identifier: MIT
#include "cli/commands/commandlist.h"
#include "cli/commands/downloadoptions.h"
#include "cli/commands/listrequest.h"
#include "cli/context.h"
#include "cli/exitcode.h"
#include "cli/jobio.h"
#include "cli/jobservices.h"
#include "cli/netsetup.h"
#include "cli/output.h"
#include "jobs/downloadjob.h"

#include <QDir>

#include <array>

namespace phodex::cli {
namespace {

// The order of the checks matters. A job that never started is a usage error. A stop or Ctrl-C
// counts as partly done even when every picture was saved. No pictures means nothing was done, and
// any failure makes the result partly done.
int ExitFor(const DownloadJobResult& result) {
    if (!result.started)
        return kExitUsage;
    if (result.stopped || StopOnInterrupt::interrupted())
        return kExitPartly;
    if (result.pictures == 0)
        return kExitNothing;
    return result.failed > 0 ? kExitPartly : kExitOk;
}

DownloadSummary SummaryOf(const DownloadJobResult& result, const QString& folder) {
    // Pictures that were neither saved nor failed count as skipped. With 10 pictures, 6 saved and
    // 1 failed, 3 are skipped.
    return {.albums = result.albums,
            .saved = result.saved,
            .skipped = result.pictures - result.saved - result.failed,
            .failed = result.failed,
            .folder = QDir(folder).absolutePath()};
}

// The command line's session: the settings of the work folder, with --threads
// applied to the category for this run only.
void PrepareSession(Session& session, const CliContext& context, const DownloadParams& params,
                    Category listType) {
    // Only this run's copy of the settings gets the parameters, so context.settings and the file
    // keep their own.
    session.workDir = context.workDir;
    SettingsRecord settings = context.settings;
    // Only categories that have a settings entry take the parameters from the command line.
    if (hasSettingsEntry(listType))
        settings.downloadFor(listType) = params;
    session.setSettings(settings);
    session.ready = true;
}

// Lists the albums at the address, then downloads the chosen ones in the same session, observer
// and interrupt guard.
int RunDownload(CliContext& context) {
    QString error;
    QString folder;
    DownloadParams params;
    // The address can classify into a category other than --site. The download parameters are
    // therefore read for the category of the request, through a copy of the context.
    const ListJobRequest request = ListRequestFor(context);
    CliContext forCategory = context;
    forCategory.site = request.listType;
    // Short-circuit order: the save folder, then the parameters, then the network. The first
    // failure's message is printed.
    if (!SaveFolderFor(context, folder, error) || !DownloadParamsFor(forCategory, params, error) ||
        !setUpNetwork(context, error)) {
        printError(error);
        return kExitUsage;
    }
    Session session;
    PrepareSession(session, context, params, request.listType);
    const std::unique_ptr<CliJobObserver> observer = MakeDownloadObserver(context.options);
    CliJobServices services(context);
    const JobEnv env = services.env(session, *observer);
    // The guard lives through both jobs, so Ctrl-C stops either the listing or the download.
    StopOnInterrupt interrupt(session);
    ListJob lister(env);
    const std::optional<ListJobResult> listed = lister.run(request);
    // The album count comes from what the lister put into the session, not from its result.
    const int count = session.albums.count();
    // An interrupt during listing ends the run as partly done before anything is downloaded.
    if (StopOnInterrupt::interrupted())
        return kExitPartly;
    if (!listed || count == 0)
        return kExitNothing;
    std::vector<int> albums;
    // Without --albums every album is taken. The numbers and ranges are checked against the listed
    // count.
    if (!AlbumIndicesFor(context.options.value(QStringLiteral("albums"), QStringLiteral("all")),
                         count, albums, error)) {
        printError(error);
        return kExitUsage;
    }
    DownloadJob downloader(env);
    const std::optional<DownloadJobResult> result =
        downloader.run({folder, albums, listed->listing});
    if (!result)
        return kExitUsage;
    // The summary is printed only for a download that started. ExitFor gives kExitUsage for one
    // that did not.
    if (result->started)
        observer->finished(SummaryOf(*result, folder));
    return ExitFor(*result);
}

// --albums is the only option of its own here; the save-folder and threads options are shared with
// get-list.
constexpr std::array kDownloadOptions = {
    OptionSpec{"albums", "LIST", false,
               "the albums to download: all (the default) or numbers and ranges such as 1,3-5"},
    kSaveThreadsOptions[0],
    kSaveThreadsOptions[1],
};

} // namespace

const Command kDownloadCommand = {
    "download",
    "ADDRESS",
    "lists the albums at ADDRESS, then downloads the chosen ones into --save",
    1,
    1,
    kDownloadOptions,
    RunDownload};

} // namespace phodex::cli
