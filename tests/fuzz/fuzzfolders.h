// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Folders for targets that write files. They live in memory where the system
// has it: creating, syncing and removing folders on a disk cost more than a
// run itself.
namespace phodex::fuzz {

QTemporaryDir MakeRunRoot();

// root/name, emptied (made when missing); ends with "/".
QString EmptyFolder(const QTemporaryDir& root, const QString& name);

// Every file or folder below root, relative to it, that is not below one of
// `allowed` (relative folder paths, no trailing "/").
QStringList EntriesOutside(const QString& root, const QStringList& allowed);

} // namespace phodex::fuzz
