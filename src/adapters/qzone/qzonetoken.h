// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

// The g_tk token of the QQ services: a 31-bit hash of the login cookie's
// value over its UTF-16 code units. An empty value gives 5381.
quint32 QzoneToken(const QString& text);

// The SiteValues key under which a login window closing on a QQ page keeps
// the page's token; the QQ group requests carry it.
inline const QString kQzonePageTokenKey = QStringLiteral("qzone.pagetoken");

// The page token in a QQ page's body: past the first "qzonetoken" (the whole
// text when there is none), the text between the next two double quotes.
// "" unless it is longer than 20 characters: shorter values are no token.
QString ExtractQzonePageToken(const QString& bodyHtml);

} // namespace phodex
