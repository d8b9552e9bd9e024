// SPDX-License-Identifier: MIT
// One download-list entry from intake to file: a site's picture address with
// an optional second address after CR LF, named by a naming profile that is
// anything but the default, fetched from the loopback site, its type told by
// its first bytes. The names stay single components within the byte limit,
// every file lands inside the album folder, and the entry never reaches a
// service of this machine (the harness's watcher).
#include "fuzzfolders.h"
#include "fuzzinput.h"
#include "fuzzsite.h"

#include "adapters/sitetable.h"
#include "core/downlist.h"
#include "download/naming.h"
#include "download/picturetype.h"
#include "download/worker.h"
#include "text/componentlimit.h"

#include <QDir>
#include <QFileInfo>

using namespace phodex;
using phodex::fuzz::Check;

namespace {

// The hosts an entry may name: the site (port 80 leads to the fake site),
// and a service of this machine that no rule covers.
QString HostOf(std::uint8_t pick, quint16 servicePort) {
    switch (pick % 4) {
    case 0:
        return QStringLiteral("img.example.com");
    case 1:
        return QStringLiteral("127.0.0.1:%1").arg(servicePort);
    case 2:
        return QStringLiteral("localhost:%1").arg(servicePort);
    default:
        return QStringLiteral("127.7.7.7:%1").arg(servicePort);
    }
}

bool IsOneComponent(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(QChar(0)) && name != u"." &&
           name != u".." && name.toUtf8().size() <= kMaxComponentBytes;
}

struct Harness {
    test::FakeSite site;
    test::FakeSite service; // this machine's own service; never to be asked
    QTemporaryDir runRoot = fuzz::MakeRunRoot();
    QByteArray body;

    Harness() {
        // The download reads the sites' picture rules from the installed families.
        InstallProgramSites();
        site.get("/*", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(body.constData(), size_t(body.size())),
                            "application/octet-stream");
        });
        fuzz::RouteEngineToFuzzSite(site);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    static fuzz::NoWaitPacer pacer;
    static ScopedPacer pacerScope(pacer);
    fuzz::FuzzInput input(data, size);

    NamingContext album;
    const std::uint8_t modes = input.byte();
    album.profile.nameBase = NameBase(modes % 4); // 3: a damaged record's value
    album.profile.folderMode = FolderMode((modes >> 2) % 3);
    album.profile.optionFlags = std::uint16_t(input.byte() << 8 | input.byte());
    album.profile.filePrefix = input.shortText();
    album.profile.fileSuffix = input.shortText();
    album.profile.replaceFrom = input.shortText();
    album.profile.replaceTo = input.shortText();
    album.profile.folderPrefix = input.shortText();
    album.profile.folderSuffix = input.shortText();
    album.albumName = input.shortText();
    album.albumInfo = input.shortText();
    album.listIndex = input.byte();
    album.albumCount = album.listIndex + input.byte();
    const QString title = input.shortText();

    const quint16 servicePort = quint16(harness.service.httpPort());
    QString entry =
        QStringLiteral("http://") + HostOf(input.byte(), servicePort) + u'/' + input.shortText();
    const std::uint8_t fallback = input.byte();
    if (fallback & 1)
        entry += QStringLiteral("\r\nhttp://") + HostOf(fallback >> 1, servicePort) + u'/' +
                 input.shortText();
    harness.body = input.rest();

    const QString folder = MakeAlbumFolder(album);
    Check(folder.isEmpty() || IsOneComponent(folder), "an album folder that is not one folder");
    const PictureName name = MakePictureName(PrimaryAddress(entry), title, album, 1);
    Check(IsOneComponent(name.name), "a picture name that is not one file name");

    const QString saveFolder = fuzz::EmptyFolder(harness.runRoot, QStringLiteral("a/b/save"));
    CDownList list;
    list.folder = saveFolder + (folder.isEmpty() ? QString() : folder + u'/');
    QDir().mkpath(list.folder);
    list.urls << entry;
    list.names << name.name;
    DownloadParams params;
    params.timeoutSeconds = kMinTimeoutSeconds;
    if (DownloadPicture(list, 0, params, nullptr)) {
        QString path = list.folder + name.name;
        Check(QFileInfo::exists(path), "a picture reported saved that is not there");
        FixPictureType(path);
        Check(QFileInfo(path).absolutePath() == QDir(list.folder).absolutePath(),
              "a picture's type fix moved it out of its folder");
    }
    const QStringList outside =
        fuzz::EntriesOutside(harness.runRoot.path(), {QStringLiteral("a/b/save")});
    Check(outside.isEmpty(), "a file written outside the album folder");
    Check(harness.service.requests().empty(), "an entry reached a service of this machine");
    return 0;
}
