// SPDX-License-Identifier: MIT
#include "adapters/common/pathkit.h"

#include "adapters/common/adapterkit.h"

#include <QUrl>

namespace phodex {

bool ReplaceInFileName(QString& url, const QString& from, const QString& to) {
    // name is the index just after the last "/", 0 when there is none; a match starting before it,
    // or no match at all (-1), falls outside the file name and is refused.
    const qsizetype name = url.lastIndexOf(u'/') + 1;
    const qsizetype at = url.lastIndexOf(from);
    if (at < name)
        return false;
    url.replace(at, from.size(), to);
    return true;
}

QString PathValue(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "/"));
}

} // namespace phodex
