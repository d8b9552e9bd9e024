// SPDX-License-Identifier: MIT
#include "net/safefile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace phodex {

namespace {

// The extended attribute that holds the stamp, in the user namespace.
constexpr char kOwnerAttribute[] = "user.phodex.owner";
// This is both the read buffer size and the longest stamp SetOwnerTag stores. A stored value
// longer than this fails the read, so it gives "".
constexpr size_t kMaxTag = 256;

// "<owner> <size> <seconds>.<nanoseconds>" of the file as it is.
QByteArray Stamp(const QByteArray& owner, const struct stat& st) {
    // The nanoseconds are not zero-padded. Example: owner "ab", 10 bytes, mtime 3 s and 5 ns gives
    // "ab 10 3.5".
    return owner + ' ' + QByteArray::number(qint64(st.st_size)) + ' ' +
           QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qint64(st.st_mtim.tv_nsec));
}

// The owner part of a stored mark when the rest still describes the file.
QByteArray MatchingOwner(QByteArray stored, ssize_t size, const struct stat& st) {
    // Only regular files with a non-empty mark can match. A link read through lstat fails S_ISREG.
    if (size <= 0 || !S_ISREG(st.st_mode))
        return QByteArray();
    // The buffer was kMaxTag bytes long; only the bytes actually read take part in the comparison.
    stored.truncate(qsizetype(size));
    // The owner is the text before the first space. A missing owner (space at 0) or a mark with no
    // space is rejected.
    const qsizetype space = stored.indexOf(' ');
    if (space <= 0)
        return QByteArray();
    const QByteArray owner = stored.left(space);
    // The stamp is rebuilt from the file's current size and mtime. Any write since the mark was
    // set makes them differ, and the file then has no owner.
    return Stamp(owner, st) == stored ? owner : QByteArray();
}

// This loops over partial writes and retries after EINTR. A write of 0 bytes counts as failure so
// the loop cannot spin.
bool WriteAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

// A name in path's folder that nothing has: the file is made there, not
// through a link, and no other writer shares it.
int CreateBeside(const QString& path, mode_t mode, QByteArray& aside) {
    // The folder keeps its trailing '/'. A path without '/' gives an empty folder, so the name is
    // made relative to the current directory.
    const QByteArray target = QFile::encodeName(path);
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = target.left(slash + 1);
    // Up to 16 random base-36 names are tried. O_EXCL fails with EEXIST on any existing name, a
    // link included, which only triggers another try. Any other error returns -1 at once.
    for (int tries = 0; tries < 16; ++tries) {
        aside = folder + ".phodex-" +
                QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
        const int fd =
            ::open(aside.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

// The steps run in this order: create, write, tag, close, rename. Any failure removes the aside
// file and leaves path as it was.
bool WriteFileAside(const QString& path, const QByteArray& bytes, mode_t mode,
                    const QByteArray& tag) {
    QByteArray aside;
    const int fd = CreateBeside(path, mode, aside);
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, bytes);
    // The tag is set after the last byte, so its stamp records the finished size. A failed tag
    // does not fail the write.
    if (written && !tag.isEmpty())
        SetOwnerTag(fd, tag);
    // The result of close is checked because a write error may first show there. A failed close
    // prevents the rename.
    const bool closed = ::close(fd) == 0;
    if (written && closed &&
        std::rename(aside.constData(), QFile::encodeName(path).constData()) == 0)
        return true;
    ::unlink(aside.constData());
    return false;
}

// There is no O_CREAT, so a missing file fails. O_NOFOLLOW refuses a link at the last path
// component.
bool AppendToFile(const QString& path, const QByteArray& bytes, const QByteArray& tag) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    // This is checked before writing, because the write changes the size and mtime. Only a file
    // that already matched tag gets a fresh stamp, so an unmarked or foreign file is never
    // claimed.
    const bool marked = !tag.isEmpty() && OwnerTagOf(fd) == tag;
    const bool written = WriteAll(fd, bytes);
    if (written && marked)
        SetOwnerTag(fd, tag);
    // Close runs even after a failed write, so the descriptor is always released.
    return ::close(fd) == 0 && written;
}

int OpenNoFollow(const QString& path) {
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
}

// The l-variants read the mark and status of path itself, never a link's target.
QByteArray OwnerTag(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    QByteArray stored(kMaxTag, '\0');
    struct stat st {};
    const ssize_t size =
        ::lgetxattr(name.constData(), kOwnerAttribute, stored.data(), size_t(stored.size()));
    if (size <= 0 || ::lstat(name.constData(), &st) != 0)
        return QByteArray();
    return MatchingOwner(stored, size, st);
}

bool HasOwnerMark(const QString& path) {
    // This asks only for the size. A result of 0 or more, an empty mark included, counts as
    // marked.
    return ::lgetxattr(QFile::encodeName(path).constData(), kOwnerAttribute, nullptr, 0) >= 0;
}

QByteArray OwnerTagOf(int fd) {
    QByteArray stored(kMaxTag, '\0');
    struct stat st {};
    const ssize_t size = ::fgetxattr(fd, kOwnerAttribute, stored.data(), size_t(stored.size()));
    if (size <= 0 || ::fstat(fd, &st) != 0)
        return QByteArray();
    return MatchingOwner(stored, size, st);
}

bool SetOwnerTag(int fd, const QByteArray& owner) {
    struct stat st {};
    // An owner containing a space is refused, since MatchingOwner splits the stored mark at its
    // first space.
    if (owner.isEmpty() || owner.contains(' ') || ::fstat(fd, &st) != 0)
        return false;
    const QByteArray stamp = Stamp(owner, st);
    // A stamp longer than kMaxTag is not stored, since the readers' buffer could not hold it.
    return size_t(stamp.size()) <= kMaxTag &&
           ::fsetxattr(fd, kOwnerAttribute, stamp.constData(), size_t(stamp.size()), 0) == 0;
}

QByteArray MakeOwnerTag(const QString& identity) {
    // The 40 hex digits of the SHA-1 are cut to 32. The same identity text gives the same tag in
    // every run.
    return QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha1).toHex().left(32);
}

} // namespace phodex
