// SPDX-License-Identifier: MIT
#pragma once

#include "adapters/common/adapterkit.h"
#include "net/urlrequest.h"

#include <QByteArray>
#include <QString>

// Picture addresses whose sizes are named in the file name, and only there:
// rewriting that part without touching folders or host.
namespace phodex {

// Replaces the last `from` within the file name of url (the part after its
// last "/") by `to`; folders and the host keep what they say. False, and url
// unchanged, when the file name does not hold `from`.
bool ReplaceInFileName(QString& url, const QString& from, const QString& to);

// A value that goes into a path: percent-encoded like a query value, except
// that its "/" still separate folders.
QString PathValue(const QString& text);

} // namespace phodex
