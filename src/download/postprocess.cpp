// SPDX-License-Identifier: MIT
#include "download/postprocess.h"

#include "download/givennames.h"
#include "download/picturetype.h"
#include "net/renamenoreplace.h"
#include "net/safefile.h"
#include "text/codepage.h"

#include <QDateTime>
#include <QFile>

#include <cstdio>

namespace phodex {

namespace {

constexpr qint64 kOrderStepSeconds = 60;

bool SetFileTimes(const QString& path, const QDateTime& time) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return false;
    // The new time is the program's doing: its file stays its own.
    const QByteArray owner = OwnerTagOf(file.handle());
    const bool modified = file.setFileTime(time, QFileDevice::FileModificationTime);
    const bool accessed = file.setFileTime(time, QFileDevice::FileAccessTime);
    if (!owner.isEmpty())
        SetOwnerTag(file.handle(), owner);
    return modified && accessed;
}

// The album's earlier copy under the new name (a download of an earlier run)
// is replaced; anything else there stays.
bool MoveOverOwnCopy(const QString& from, const QString& to, const QByteArray& tag) {
    if (!tag.isEmpty() && OwnerTag(to) == tag)
        return std::rename(QFile::encodeName(from).constData(),
                           QFile::encodeName(to).constData()) == 0;
    return RenameNoReplace(from, to);
}

} // namespace

bool WriteDownloadList(const QString& path, const QStringList& urls, const QByteArray& tag) {
    QByteArray bytes;
    for (const QString& url : urls)
        bytes += ToGbk(url) + "\r\n";
    return WriteFileAside(path, bytes, kSharedFileMode, tag);
}

// The new name comes from the name rule, like every name of the album: one
// given to another picture, or a file that is not the album's, is passed over.
void FixPictureFormats(CDownList& list, const QString& defaultExt) {
    const NameOwner owner{list.ownerTag, list.nameDownload};
    for (QString& name : list.names) {
        const QString path = list.folder + name;
        const QString wanted = PathForContent(path, defaultExt);
        if (wanted.isEmpty() || wanted == path)
            continue;
        const QString ext = wanted.mid(wanted.lastIndexOf(u'.'));
        const QString stem = wanted.left(wanted.size() - ext.size()).mid(list.folder.size());
        const QString given = GivenNames::run().giveFile(list.folder, stem, ext, owner);
        if (MoveOverOwnCopy(path, list.folder + given, owner.tag))
            name = given;
    }
}

void FixPictureOrder(const CDownList& list, qint64 nowSeconds) {
    for (qsizetype i = 0; i < list.names.size(); ++i) {
        const QDateTime time = QDateTime::fromSecsSinceEpoch(nowSeconds - kOrderStepSeconds * i);
        SetFileTimes(list.folder + list.names.at(i), time);
    }
}

} // namespace phodex
