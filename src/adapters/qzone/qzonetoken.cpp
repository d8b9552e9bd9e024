// SPDX-License-Identifier: MIT
#include "adapters/qzone/qzonetoken.h"

#include "text/markers.h"

namespace phodex {

// Starts at 5381 and multiplies by 33 before adding each code unit, wrapping at 32 bits; the mask
// then clears the top bit. For "ab": 5381·33+97 = 177670, then 177670·33+98 = 5863208.
quint32 QzoneToken(const QString& text) {
    quint32 hash = 5381;
    for (const QChar c : text)
        hash = hash * 33u + c.unicode();
    return hash & 0x7FFFFFFFu;
}

QString ExtractQzonePageToken(const QString& bodyHtml) {
    constexpr int kShortestToken = 21;
    // Works on a copy because SkipTo and GetBetween cut the text they read.
    QString text = bodyHtml;
    SkipTo(text, QStringLiteral("qzonetoken"));
    const QString quote = QStringLiteral("\"");
    const QString token = GetBetween(text, quote, quote);
    return token.size() >= kShortestToken ? token : QString();
}

} // namespace phodex
