// SPDX-License-Identifier: MIT
#include "cli/commands/commandlist.h"
#include "cli/commands/listrequest.h"
#include "cli/context.h"
#include "cli/exitcode.h"
#include "cli/jobio.h"
#include "cli/jobservices.h"
#include "cli/netsetup.h"
#include "cli/output.h"
#include "core/albumrow.h"
#include "jobs/listjob.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <array>

namespace phodex::cli {
namespace {

// Numbers start at 1, from listIndex + 1. Count and remark go through ShownAlbumText, and the
// fields are TAB-separated.
void printRows(const std::vector<AlbumInfo>& albums) {
    for (const AlbumInfo& album : albums) {
        const AlbumRowTexts row = AlbumRowTextsFor(album, album.listIndex + 1);
        printLine(
            QStringList{row.number, row.name, ShownAlbumText(row.count), ShownAlbumText(row.remark)}
                .join(u'\t'));
    }
}

// The whole array is printed as one compact line.
void printJson(const std::vector<AlbumInfo>& albums) {
    QJsonArray array;
    for (const AlbumInfo& album : albums)
        array.append(AlbumJson(album));
    printLine(QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
}

// Lists the albums at the address into a session that uses the work folder's settings, then prints
// them as rows or JSON.
int runList(CliContext& context) {
    QString error;
    if (!setUpNetwork(context, error)) {
        printError(error);
        return kExitUsage;
    }
    Session session;
    session.workDir = context.workDir;
    session.setSettings(context.settings);
    session.ready = true;
    // --quiet is handed to the observer.
    CliJobObserver observer(context.options.has(QStringLiteral("quiet")));
    CliJobServices services(context);
    const JobEnv env = services.env(session, observer);
    ListJob job(env);
    StopOnInterrupt interrupt(session);
    // The job's result is not used. The albums are read back from the session, so whatever was
    // listed before a Ctrl-C is still printed.
    job.run(ListRequestFor(context));
    const std::vector<AlbumInfo> albums = session.albums.snapshot();
    if (context.options.has(QStringLiteral("json")))
        printJson(albums);
    else
        printRows(albums);
    // An interrupted listing is partly done even when albums were printed.
    if (StopOnInterrupt::interrupted())
        return kExitPartly;
    return albums.empty() ? kExitNothing : kExitOk;
}

constexpr std::array kListOptions = {
    OptionSpec{"json", nullptr, false,
               "one JSON array of objects with index, name, count, remark, key and cover"},
};

} // namespace

const Command kListCommand = {
    "list",
    "ADDRESS",
    "lists the albums at ADDRESS as the album grid shows them (number, name, count, remark)",
    1,
    1,
    kListOptions,
    runList};

} // namespace phodex::cli
