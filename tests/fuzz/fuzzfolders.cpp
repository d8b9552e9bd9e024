// SPDX-License-Identifier: MIT
#include "fuzzfolders.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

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

QStringList EntriesOutside(const QString& root, const QStringList& allowed) {
    QStringList outside;
    const QDir base(root);
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = base.relativeFilePath(it.next());
        const bool inside = std::any_of(allowed.begin(), allowed.end(), [&](const QString& a) {
            return entry == a || entry.startsWith(a + QLatin1Char('/')) ||
                   a.startsWith(entry + QLatin1Char('/'));
        });
        if (!inside)
            outside << entry;
    }
    return outside;
}

} // namespace phodex::fuzz
