// SPDX-License-Identifier: MIT
#include "net/safefile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace phodex {

namespace {

constexpr char kOwnerAttribute[] = "user.phodex.owner";
constexpr size_t kMaxTag = 256;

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
    const QByteArray target = QFile::encodeName(path);
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = target.left(slash + 1);
    for (int tries = 0; tries < 16; ++tries) {
        aside = folder + ".phodex-" +
                QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
        const int fd = ::open(aside.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

bool WriteFileAside(const QString& path, const QByteArray& bytes, mode_t mode,
                    const QByteArray& tag) {
    QByteArray aside;
    const int fd = CreateBeside(path, mode, aside);
    if (fd < 0)
        return false;
    if (!tag.isEmpty())
        SetOwnerTag(fd, tag);
    const bool written = WriteAll(fd, bytes);
    const bool closed = ::close(fd) == 0;
    if (written && closed &&
        std::rename(aside.constData(), QFile::encodeName(path).constData()) == 0)
        return true;
    ::unlink(aside.constData());
    return false;
}

bool AppendToFile(const QString& path, const QByteArray& bytes) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, bytes);
    return ::close(fd) == 0 && written;
}

int OpenNoFollow(const QString& path) {
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
}

QByteArray OwnerTag(const QString& path) {
    QByteArray tag(kMaxTag, '\0');
    const ssize_t size = ::lgetxattr(QFile::encodeName(path).constData(), kOwnerAttribute,
                                     tag.data(), size_t(tag.size()));
    if (size <= 0)
        return QByteArray();
    tag.truncate(qsizetype(size));
    return tag;
}

bool SetOwnerTag(int fd, const QByteArray& tag) {
    return size_t(tag.size()) <= kMaxTag &&
           ::fsetxattr(fd, kOwnerAttribute, tag.constData(), size_t(tag.size()), 0) == 0;
}

QByteArray MakeOwnerTag(const QString& identity) {
    return QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha1).toHex().left(32);
}

} // namespace phodex
