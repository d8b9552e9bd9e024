// SPDX-License-Identifier: MIT
// What a server says about its reply before the body: the status line, the
// header lines, Content-Length and Content-Range, and the resume record a
// part file keeps of them. Any bytes may come from a stranger's server.
#include "fuzzinput.h"
#include "net/headerblock.h"
#include "net/resumerecord.h"

#include <QTemporaryFile>

#include <sys/xattr.h>

using namespace phodex;
using phodex::fuzz::Check;

namespace {

void HeaderBlock(const QByteArray& block) {
    const int status = statusCodeOf(block.left(block.indexOf('\n')));
    Check(status >= 0 && status <= 999, "a status code out of range");
    (void)contentLength(block);
    if (const std::optional<ContentRange> range = contentRange(block))
        Check(range->first <= range->last && range->last < range->total,
              "a content range that is not inside its body");
}

// The record travels in an extended attribute; a file system without them
// never resumes, and then there is nothing to check.
void ResumeRecordOf(const QByteArray& block, const QString& url, quint64 total,
                    const QByteArray& raw) {
    static QTemporaryFile file;
    if (!file.isOpen() && !file.open())
        return;
    const QByteArray validator = RangeValidator(block);
    Check(!validator.contains('\n'), "a validator that would split the record");
    const ResumeRecord written{url, validator, total};
    if (WriteResumeRecord(file.handle(), written)) {
        const std::optional<ResumeRecord> read = ReadResumeRecord(file.fileName());
        const bool readable =
            !url.isEmpty() && !url.contains(u'\n') && !validator.isEmpty() && total > 0;
        Check(read.has_value() == readable, "a resume record that does not read back");
        if (read)
            Check(read->url == url && read->validator == validator && read->total == total,
                  "a resume record that reads back as another");
    }
    // A record some other program or an older run left behind.
    if (fsetxattr(file.handle(), "user.phodex.resume", raw.constData(), size_t(raw.size()), 0) ==
        0) {
        if (const std::optional<ResumeRecord> read = ReadResumeRecord(file.fileName()))
            Check(read->total > 0 && !read->url.isEmpty() && !read->validator.isEmpty(),
                  "a resume record read from nothing");
    }
    RemoveResumeRecord(file.handle());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const QString url = input.shortText();
    quint64 total = 0;
    for (int i = 0; i < 8; ++i)
        total = total << 8 | input.byte();
    const QByteArray block = input.rest();
    HeaderBlock(block);
    ResumeRecordOf(block, url, total, block);
    return 0;
}
