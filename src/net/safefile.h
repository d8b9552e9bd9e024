// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// Files the program makes inside folders a site's text decides on. A name
// there may already be a symbolic link someone planted; these writes replace
// or refuse such a link and never write to where it points.
namespace phodex {

// Owner only, for files that hold logins, settings or diagnostics.
inline constexpr mode_t kPrivateFileMode = 0600;
// Everyone may read, as the user's umask allows.
inline constexpr mode_t kSharedFileMode = 0666;

// Writes bytes to a new file beside path and renames it over path: a link at
// path is replaced, never followed, and a reader never sees half a file.
// tag, when not empty, is stored as the file's owner tag (OwnerTag).
bool WriteFileAside(const QString& path, const QByteArray& bytes,
                    mode_t mode = kSharedFileMode, const QByteArray& tag = {});

// Adds bytes at the end of the existing regular file path; false when path
// is missing or a link.
bool AppendToFile(const QString& path, const QByteArray& bytes);

// Opens path for reading unless it is a link; -1 otherwise.
int OpenNoFollow(const QString& path);

// A short mark, kept with a file as an extended attribute, that tells which
// album (or list) of the program wrote it; a later download of the same one
// may replace the file. A link or a file without the mark gives "".
QByteArray OwnerTag(const QString& path);
bool SetOwnerTag(int fd, const QByteArray& tag);
// The tag for a text that names the owner the same way in every run.
QByteArray MakeOwnerTag(const QString& identity);

} // namespace phodex
