// SPDX-License-Identifier: MIT
// The album grid's CSV export fed whatever names and remarks a site sends:
// every row stays one line, ending in its CR LF.
#include "core/csvexport.h"
#include "fuzzinput.h"

using namespace phodex;
using phodex::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const bool withAddress = input.byte() & 1;
    // Cells separated by 0x1F; the last one is the album's address.
    QStringList cells = QString::fromUtf8(input.rest()).split(QChar(0x1F));
    CsvRow row;
    row.address = cells.takeLast();
    row.cells = cells;
    const QByteArray line = CsvLine(row, withAddress);
    Check(line.endsWith("\r\n"), "a row without its line end");
    const QByteArray body = line.chopped(2);
    Check(!body.contains('\r') && !body.contains('\n'), "a row split over several lines");
    Check(body.count(',') >= row.cells.size() + (withAddress ? 1 : 0), "a field went missing");
    return 0;
}
