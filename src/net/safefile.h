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
bool WriteFileAside(const QString& path, const QByteArray& bytes, mode_t mode = kSharedFileMode,
                    const QByteArray& tag = {});

// Adds bytes at the end of the existing regular file path; false when path
// is missing or a link.
// A marked file stays marked as tag's when it was tag's before.
bool AppendToFile(const QString& path, const QByteArray& bytes, const QByteArray& tag = {});

// Opens path for reading unless it is a link; -1 otherwise.
int OpenNoFollow(const QString& path);

// A short mark, kept with a file as an extended attribute, that tells which
// album (or list) of the program wrote it; a later download of the same one
// may replace the file. The mark holds the file's size and modification time
// as written: a file changed since (edited in place by the user) is no longer
// the program's. A link, a changed file or one without the mark gives "".
QByteArray OwnerTag(const QString& path);
// True when the file carries a mark at all, matching or not.
bool HasOwnerMark(const QString& path);
// Marks the open file as written by owner, as it is now.
bool SetOwnerTag(int fd, const QByteArray& owner);
// The owner of an open file whose mark still matches it; "" otherwise.
QByteArray OwnerTagOf(int fd);
// The tag for a text that names the owner the same way in every run.
QByteArray MakeOwnerTag(const QString& identity);

} // namespace phodex
