// SPDX-License-Identifier: MIT
#include "download/givennames.h"

#include "net/safefile.h"
#include "text/componentlimit.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace phodex {

namespace {

QString Fit(const QString& stem, const QString& tail) {
    return CutToBytes(stem, kMaxComponentBytes - Utf8Length(tail)) + tail;
}

// An earlier download's untagged picture becomes this album's, so that its
// new copy may replace it; where files cannot be tagged it stays as it is.
bool Adopt(const QString& path, const QByteArray& tag) {
    const int fd = OpenNoFollow(path);
    if (fd < 0)
        return false;
    const bool tagged = SetOwnerTag(fd, tag);
    ::close(fd);
    return tagged;
}

// Whether the owner may put its file or folder at path.
bool FreeOnDisk(const QString& path, const NameOwner& owner, bool folder) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return true; // missing; any other failure shows when the file is written
    if (folder)
        return S_ISDIR(st.st_mode);
    if (!S_ISREG(st.st_mode) || owner.tag.isEmpty())
        return false;
    return OwnerTag(path) == owner.tag ||
           (owner.adoptsUntagged && !HasOwnerMark(path) && Adopt(path, owner.tag));
}

} // namespace

GivenNames& GivenNames::run() {
    static GivenNames names;
    return names;
}

quint64 GivenNames::NewDownload() {
    static std::atomic<quint64> last{0};
    return ++last;
}

QString GivenNames::giveFile(const QString& folder, const QString& stem, const QString& ext,
                             const NameOwner& owner) {
    return give(folder, stem, QString(), ext, owner, Kind::File);
}

QString GivenNames::giveFolder(const QString& parent, const QString& name, const NameOwner& owner) {
    return give(parent, name, QStringLiteral(" "), QString(), owner, Kind::Folder);
}

QString GivenNames::give(const QString& folder, const QString& stem, const QString& separator,
                         const QString& ext, const NameOwner& owner, Kind kind) {
    const QString dir = QDir::cleanPath(folder) + u'/';
    std::lock_guard lock(m_mutex);
    Folder& given = m_folders[dir];
    NextNumber& next = given.next[(stem + u'\n' + separator + u'\n' + ext).toCaseFolded()];
    if (next.download != owner.download)
        next = NextNumber{owner.download, 0};
    for (;; ++next.number) {
        const QString name =
            next.number == 0 ? Fit(stem, ext)
                             : Fit(stem, separator + QStringLiteral("(%1)").arg(next.number) + ext);
        const QString key = name.toCaseFolded();
        const auto it = given.names.constFind(key);
        // A name given in this run may go again only to a later download of
        // the same album.
        if (it != given.names.cend() &&
            (owner.tag.isEmpty() || it->tag != owner.tag || it->download == owner.download))
            continue;
        if (!FreeOnDisk(dir + name, owner, kind == Kind::Folder))
            continue;
        given.names.insert(key, Given{owner.tag, owner.download});
        ++next.number;
        return name;
    }
}

} // namespace phodex
