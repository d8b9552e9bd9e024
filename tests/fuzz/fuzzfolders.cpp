// SPDX-License-Identifier: MIT
#include "fuzzfolders.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace phodex::fuzz {

QTemporaryDir MakeRunRoot() {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    if (shm.isDir() && shm.isWritable())
        return QTemporaryDir(QStringLiteral("/dev/shm/phodex-fuzz-XXXXXX"));
    return QTemporaryDir();
}

QString EmptyFolder(const QTemporaryDir& root, const QString& name) {
    QDir folder(root.filePath(name));
    folder.removeRecursively();
    QDir(root.path()).mkpath(name);
    return folder.path() + QLatin1Char('/');
}

namespace {

// Looks only at the folders on the way to an allowed one: what is inside an
// allowed folder is never listed, so a run that wrote many pictures costs
// no more to check than one that wrote none.
void CollectOutside(const QDir& base, const QString& relative, const QStringList& allowed,
                    QStringList& outside) {
    const QDir folder(base.filePath(relative));
    const QStringList entries =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : entries) {
        const QString entry = relative.isEmpty() ? name : relative + QLatin1Char('/') + name;
        if (allowed.contains(entry))
            continue;
        const bool onTheWay = std::any_of(allowed.begin(), allowed.end(), [&](const QString& a) {
            return a.startsWith(entry + QLatin1Char('/'));
        });
        if (onTheWay && QFileInfo(folder.filePath(name)).isDir() &&
            !QFileInfo(folder.filePath(name)).isSymLink())
            CollectOutside(base, entry, allowed, outside);
        else
            outside << entry;
    }
}

} // namespace

QStringList EntriesOutside(const QString& root, const QStringList& allowed) {
    QStringList outside;
    CollectOutside(QDir(root), QString(), allowed, outside);
    return outside;
}

} // namespace phodex::fuzz
