// SPDX-License-Identifier: MIT
#include "jobs/downloadjobfolder.h"

#include "download/unicodefile.h"
#include "net/safefile.h"
#include "settings/makefolder.h"

#include <QFile>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>

namespace phodex {

// A null times array sets both stamps to the current time; a relative path is taken from the
// working directory, and with flags 0 a link at the path is followed to its target, so the
// target's times change.
bool TouchFolder(const QString& path) {
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, 0) == 0;
}

QString MakeOwnerFolders(QString& path, const QString& levels, QString* cause) {
    // The save folder is the user's choice and may be a link; the levels the
    // program makes in it are its own.
    const quint64 download = GivenNames::NewDownload();
    // All levels share one download number. Each level's owner tag is built from the level text
    // alone, so the same level gets the same tag in every run. For example, with path "/save/" and
    // levels "alice/2020/", path grows to "/save/alice/" and then "/save/alice/2020/", with each
    // name as giveFolder hands it back.
    for (const QString& level : levels.split(u'/', Qt::SkipEmptyParts)) {
        const NameOwner owner{MakeOwnerTag(QStringLiteral("owner\n") + level), download};
        path += GivenNames::run().giveFolder(path, level, owner) + u'/';
        const QString failed = MakeFolderPath(path, cause);
        // The level has already been appended to path when this fails, so on failure path ends
        // with the level that could not be made.
        if (!failed.isEmpty())
            return failed;
    }
    return QString();
}

QByteArray AlbumOwnerTag(Category listType, const AlbumInfo& album) {
    // The category's index and the album's key, on separate lines, go into the tag; an album
    // without a key falls back to its name, so two keyless albums with the same name share a tag.
    return MakeOwnerTag(QStringLiteral("album\n%1\n%2")
                            .arg(categoryIndex(listType))
                            .arg(album.key.isEmpty() ? album.name : album.key));
}

QString GiveAlbumFile(const QString& folder, const QString& albumName, const QString& ext,
                      const NameOwner& owner) {
    return folder + GivenNames::run().giveFile(folder, albumName, ext, owner);
}

bool AppendTitleLine(const QString& path, const QString& text, bool first, const QByteArray& tag) {
    const QString line = text + QStringLiteral("\r\n");
    if (first)
        return WriteUnicodeFile(path, line, tag);
    // Appended lines carry no byte order mark: the bytes are the UTF-16 code units in
    // little-endian order, two per unit. For example, "ab" with CR LF becomes 8 bytes.
    QByteArray bytes(2 * line.size(), Qt::Uninitialized);
    qToLittleEndian<quint16>(line.utf16(), line.size(), bytes.data());
    return AppendToFile(path, bytes, tag);
}

} // namespace phodex
