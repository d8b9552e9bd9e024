// SPDX-License-Identifier: MIT
#include "download/unicodefile.h"

#include "net/safefile.h"
#include "settings/workfolder.h"

#include <QtEndian>

namespace phodex {

bool WriteUnicodeFile(const QString& path, const QString& text, const QByteArray& tag) {
    const QString target = path.isEmpty() ? QStringLiteral("./1.txt") : path;
    // Two bytes per UTF-16 code unit plus two for the byte order mark: "ab" takes 6 bytes.
    QByteArray bytes(2 * (text.size() + 1), Qt::Uninitialized);
    auto* out = reinterpret_cast<uchar*>(bytes.data());
    qToLittleEndian<quint16>(0xFEFF, out);
    // Converts all text.size() code units to little-endian, just after the mark.
    qToLittleEndian<quint16>(text.utf16(), text.size(), out + 2);
    // Files inside the work folder get the private mode, all others the shared one.
    return WriteFileAside(target, bytes,
                          IsInWorkFolder(target) ? kPrivateFileMode : kSharedFileMode, tag);
}

} // namespace phodex
