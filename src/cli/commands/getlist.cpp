// SPDX-License-Identifier: MIT
#include "cli/commands/commandlist.h"
#include "cli/commands/downloadoptions.h"
#include "cli/context.h"
#include "cli/exitcode.h"
#include "cli/jobio.h"
#include "cli/jobservices.h"
#include "cli/netsetup.h"
#include "cli/output.h"
#include "core/session.h"
#include "download/manager.h"
#include "jobs/downloadjoblist.h"
#include "jobs/picturelistjob.h"
#include "settings/makefolder.h"

#include <QDir>
#include <QFile>

namespace phodex::cli {
namespace {

// MakeFolderPath returns the part of the path it could not make, or empty on success. cause then
// says why.
bool MakeSaveFolder(const QString& folder, QString& error) {
    QString cause;
    const QString failed = MakeFolderPath(folder, &cause);
    if (!failed.isEmpty())
        error = QStringLiteral("cannot make the folder %1: %2").arg(failed, cause);
    return failed.isEmpty();
}

// The whole file is read and ReadAddressList turns it into the address list. Only a failure to
// open is an error.
bool ReadList(const QString& path, QStringList& addresses, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    addresses = ReadAddressList(file.readAll());
    return true;
}

// A stop or Ctrl-C is partly done whatever was saved. Otherwise no picture saved is nothing, some
// saved is partly done, and all saved is OK.
int ExitFor(const DownloadOutcome& outcome) {
    if (outcome.stopped || StopOnInterrupt::interrupted())
        return kExitPartly;
    if (outcome.saved == 0)
        return kExitNothing;
    return outcome.saved < outcome.total ? kExitPartly : kExitOk;
}

// Downloads every address of the list file into the save folder. The list is read and the folder
// is made before the parameters and the network are set up.
int RunGetList(CliContext& context) {
    QString error;
    QStringList addresses;
    QString folder;
    DownloadParams params;
    if (!ReadList(context.args.first(), addresses, error) ||
        !SaveFolderFor(context, folder, error) || !MakeSaveFolder(folder, error) ||
        !DownloadParamsFor(context, params, error) || !setUpNetwork(context, error)) {
        printError(error);
        return kExitUsage;
    }
    // An empty list is reported only after the network setup has succeeded.
    if (addresses.isEmpty()) {
        printError(QStringLiteral("%1 holds no address").arg(context.args.first()));
        return kExitNothing;
    }
    Session session;
    session.workDir = context.workDir;
    const std::unique_ptr<CliJobObserver> observer = MakeDownloadObserver(context.options);
    CliJobServices services(context);
    PictureListJob job(services.env(session, *observer));
    // Ctrl-C stops the running download.
    StopOnInterrupt interrupt(session);
    // No outcome at all is treated as a usage error.
    const std::optional<DownloadOutcome> imported = job.import(addresses, folder, params);
    if (!imported)
        return kExitUsage;
    const DownloadOutcome& outcome = *imported;
    if (!outcome.writeFailure.isEmpty())
        printError(QStringLiteral("cannot save pictures in %1").arg(outcome.writeFailure));
    // The count of pictures not saved, for example "3 of 10" when 7 of 10 were saved.
    if (outcome.saved < outcome.total)
        printError(QStringLiteral("%1 of %2 pictures were not downloaded")
                       .arg(outcome.total - outcome.saved)
                       .arg(outcome.total));
    // Pictures never reached are skipped, and reached but unsaved ones failed. With a total of 10,
    // 8 done and 7 saved, 2 are skipped and 1 failed.
    observer->finished({.saved = outcome.saved,
                        .skipped = outcome.total - outcome.done,
                        .failed = outcome.done - outcome.saved,
                        .folder = QDir(folder).absolutePath()});
    return ExitFor(outcome);
}

} // namespace

const Command kGetListCommand = {
    "get-list",
    "FILE",
    "downloads every address of FILE (one a line, as the list-only option writes it) into --save",
    1,
    1,
    kSaveThreadsOptions,
    RunGetList};

} // namespace phodex::cli
