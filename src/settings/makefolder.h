// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <sys/types.h>

namespace phodex {

// Makes path and every missing level above it. Returns "" on success, else
// the first level that could not be made (so the message can name it), and
// in `cause`, when given, why. The levels it makes get `mode` (less the
// umask); folders for the user alone take kPrivateFolderMode.
QString MakeFolderPath(const QString& path, QString* cause = nullptr, mode_t mode = 0777);

inline constexpr mode_t kPrivateFolderMode = 0700;

} // namespace phodex
