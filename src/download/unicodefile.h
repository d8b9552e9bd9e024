// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

namespace phodex {

// Replaces the file at path ("1.txt" in the current folder when path is
// empty) and writes text as UTF-16LE after a byte order mark; the description
// and diagnostic text files are written this way. The file is written aside
// and renamed into place, so a link at path is replaced, not written through.
// tag marks the file as an album's (see OwnerTag). A file in the work folder
// is for the user alone. False when the file could not be written whole.
bool WriteUnicodeFile(const QString& path, const QString& text, const QByteArray& tag = {});

} // namespace phodex
