// SPDX-License-Identifier: MIT
#include "core/csvexport.h"

#include "text/codepage.h"

#include <QSaveFile>

namespace phodex {

QString CleanCsvField(QString text) {
    // A line break inside a name or remark would end the row in the middle.
    for (QChar& c : text) {
        // CR and LF each become a space, so a CR LF turns into two spaces.
        if (c == u'\r' || c == u'\n')
            c = u' ';
    }
    // Quotes are removed before "," is rewritten, so the quotes that "','" inserts survive. For
    // example, a,b" becomes a','b"".
    text.remove(QLatin1Char('\''));
    text.replace(QLatin1String("\""), QLatin1String("\"\""));
    text.replace(QLatin1String(","), QLatin1String("','"));
    return text;
}

QByteArray CsvLine(const CsvRow& row, bool withAddress) {
    QString line;
    for (const QString& cell : row.cells)
        line += CleanCsvField(cell) + QLatin1Char(',');
    if (withAddress)
        line += CleanCsvField(row.address) + QLatin1Char(',');
    // GBK encoding is left to ToGbk; the line break is appended after encoding.
    return ToGbk(line) + "\r\n";
}

bool WriteCsvFile(const QString& path, const std::vector<CsvRow>& rows, bool withAddresses) {
    // QSaveFile writes to a temporary file. An early return without commit() discards it and
    // leaves any existing file at path untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const CsvRow& row : rows) {
        if (file.write(CsvLine(row, withAddresses)) < 0)
            return false;
    }
    return file.commit();
}

} // namespace phodex
