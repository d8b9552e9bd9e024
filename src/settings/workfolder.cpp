// SPDX-License-Identifier: MIT
#include "settings/workfolder.h"

#include "settings/extension.h"
#include "settings/makefolder.h"
#include "settings/record.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <mutex>

namespace phodex {
namespace {

struct PickedFolder {
    std::mutex mutex;
    QString path;
};

PickedFolder& picked() {
    static PickedFolder folder;
    return folder;
}

// cleanPath removes a trailing slash, so exactly one is added back: "a/b/" and "a/b" both give
// "a/b/", and "/" stays "/".
QString AsFolder(const QString& path) {
    QString folder = QDir::cleanPath(path);
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// The program's own subfolder of a per-user location; for example, a config location of
// "/home/u/.config" gives "/home/u/.config/phodex/".
QString UserLocation(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location) + QStringLiteral("/phodex/");
}

// Either file alone is enough to treat the folder as a portable install.
bool HoldsOurFiles(const QDir& dir) {
    return QFileInfo::exists(dir.filePath(QString::fromLatin1(kSettingsFileName))) ||
           QFileInfo::exists(dir.filePath(QString::fromUtf16(kExtensionIniName)));
}

} // namespace

WorkLocations ResolveWorkLocations(const QString& currentDir, const QString& workDirOption) {
    const QDir current(currentDir);
    WorkLocations where;
    // The portable check comes first, so a folder holding our files wins even over an explicit
    // workDirOption.
    if (HoldsOurFiles(current)) {
        where.portable = true;
        where.workDir = AsFolder(current.absolutePath());
    } else if (!workDirOption.isEmpty()) {
        // A relative option is taken from currentDir and an absolute one is kept as is: currentDir
        // "/opt/p" with option "data" gives "/opt/p/data/".
        const QString base = AsFolder(current.absoluteFilePath(workDirOption));
        where.workDir = base;
        where.browserProfile = base + QStringLiteral("browser/");
        where.thumbnailCache = base + QStringLiteral("tmp/");
        // Returns early so the profile and cache stay inside the chosen folder instead of the
        // per-user locations set below.
        return where;
    } else {
        where.workDir = UserLocation(QStandardPaths::GenericConfigLocation);
    }
    where.browserProfile = UserLocation(QStandardPaths::GenericDataLocation) + "browser/";
    where.thumbnailCache = UserLocation(QStandardPaths::GenericCacheLocation) + "tmp/";
    return where;
}

QString PickWorkFolder(const QString& currentDir, const QString& workDirOption, QString* error) {
    const QString workDir = ResolveWorkLocations(currentDir, workDirOption).workDir;
    QString cause;
    // Cookies, settings and diagnostics are for the user alone.
    const QString failed = MakeFolderPath(workDir, &cause, kPrivateFolderMode);
    // An empty result from MakeFolderPath means every level now exists.
    if (failed.isEmpty()) {
        std::lock_guard lock(picked().mutex);
        // Stored cleaned and without a trailing slash, the same form IsInWorkFolder builds from
        // QFileInfo::absolutePath, so the two compare equal.
        picked().path = QDir::cleanPath(QDir(workDir).absolutePath());
        return workDir;
    }
    if (error)
        *error = QStringLiteral("cannot create folder %1: %2").arg(failed, cause);
    return QString();
}

bool IsInWorkFolder(const QString& path) {
    // Only the file's direct parent is compared: "/w/soft.dat" matches a work folder "/w", while
    // "/w/tmp/x.jpg" gives "/w/tmp" and does not.
    const QString folder = QFileInfo(path).absolutePath();
    std::lock_guard lock(picked().mutex);
    // Until PickWorkFolder has succeeded the stored path is empty and no path matches.
    return !picked().path.isEmpty() && QDir::cleanPath(folder) == picked().path;
}

} // namespace phodex
