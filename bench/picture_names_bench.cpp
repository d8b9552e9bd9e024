// SPDX-License-Identifier: MIT
// The picture intake naming an album whose pictures all carry one title:
// every picture after the first needs a numbered name, which must cost the
// same for the 100,000th as for the second.
#include "adapters/sitetable.h"
#include "core/seams/browserbridge.h"
#include "core/seams/jobobserver.h"
#include "core/seams/keystate.h"
#include "core/seams/shell.h"
#include "core/seams/userprompt.h"
#include "core/session.h"
#include "jobs/addpicture.h"
#include "settings/defaults.h"
#include "settings/record.h"

#include <QElapsedTimer>
#include <QSet>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace phodex {
namespace {

struct Run {
    qint64 ms = 0;
    bool unique = false;
};

// Hands `pictures` pictures titled "same" to the intake of a fresh job, as a
// picture operation does, and checks that every name differs.
Run NamePictures(int pictures) {
    QTemporaryDir save;
    Session session;
    SiteValues siteValues;
    SettingsRecord record;
    RepairDownloadParams(record);
    session.setSettings(record);
    AlbumInfo album;
    album.name = QStringLiteral("Album");
    album.key = QStringLiteral("k");
    session.albums.Add(album);
    SiteTable table = MakeSiteTable();
    NullJobObserver observer;
    NullUserPrompt prompt;
    NullBrowserBridge browser;
    FixedKeyState keys;
    RecordingShell shell;
    const JobEnv env{session, siteValues, table, observer, prompt, browser, keys, shell};
    DownloadJobContext ctx(env, Listing(Category::Yupoo), record, ExtensionSettings{},
                           save.path() + u'/');
    ctx.beginAlbum(0);
    const QString same = QStringLiteral("same");
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < pictures; ++i) {
        QString url = QStringLiteral("http://203.0.113.7/p/%1.jpg").arg(i);
        ctx.addPicture(url, same, QString(), 0);
    }
    Run run{timer.elapsed(), false};
    QSet<QString> names;
    for (const QString& name : ctx.downList().names)
        names.insert(name.toCaseFolded());
    run.unique = names.size() == pictures && ctx.downList().names.size() == pictures;
    return run;
}

} // namespace
} // namespace phodex

int main(int argc, char** argv) {
    phodex::InstallProgramSites();
    int most = 100000;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--pictures") == 0)
            most = std::atoi(argv[++i]);
    }
    std::printf("%9s %10s %14s %s\n", "pictures", "ms", "us/picture", "names unique");
    bool sound = true;
    for (int pictures = 1000;; pictures = std::min(pictures * 2, most)) {
        const phodex::Run run = phodex::NamePictures(pictures);
        std::printf("%9d %10lld %14.2f %s\n", pictures, static_cast<long long>(run.ms),
                    1000.0 * double(run.ms) / pictures, run.unique ? "yes" : "NO");
        sound = sound && run.unique;
        if (pictures >= most)
            break;
    }
    return sound ? 0 : 1;
}
