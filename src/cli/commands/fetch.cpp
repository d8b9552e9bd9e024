// SPDX-License-Identifier: MIT
#include "net/fetch.h"
#include "cli/commands/commandlist.h"
#include "cli/context.h"
#include "cli/exitcode.h"
#include "cli/netsetup.h"
#include "cli/output.h"
#include "net/connectpolicy.h"
#include "net/pagetext.h"

#include <array>
#include <cstdio>

namespace phodex::cli {
namespace {

// 0x01 | 0x02 = 0x03, the default that the --text-flags help text names.
constexpr int kDefaultTextFlags = kTextInflate | kTextUtf8;
// Twenty seconds for the one request.
constexpr std::uint32_t kTimeoutMs = 20000;

constexpr std::array kFetchOptions = {
    OptionSpec{"text-flags", "N", false,
               "how the body becomes text (0x01 inflate, 0x02 UTF-8, 0x04 EUC-KR, 0x08 Big5, "
               "0x10 UTF-8 or GBK, 0x20 keep GBK text after NUL); default 0x03"},
    OptionSpec{"header", "LINE", true, "send this request header line too"},
    OptionSpec{"raw", nullptr, false, "print the body bytes as they came"},
};

// The bytes go to stdout unchanged and are flushed at once. No line break is added here.
void writeOut(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

bool readTextFlags(const ParsedOptions& options, int& flags, QString& error) {
    bool ok = true;
    const QString given = options.value(QStringLiteral("text-flags"));
    // Base 0 takes 0x-prefixed hex and leading-zero octal as well as decimal, so "0x11" gives 17.
    // An empty or absent value gives the default and leaves ok true.
    flags = given.isEmpty() ? kDefaultTextFlags : given.toInt(&ok, 0);
    // Anything outside one byte, 0 to 0xff, is refused along with text that is not a number.
    if (!ok || flags < 0 || flags > 0xff) {
        error = QStringLiteral("option '--text-flags' wants a number from 0 to 0xff, not '%1'")
                    .arg(given);
        return false;
    }
    return true;
}

// Sends one request to the given URL and prints the body, as text or as raw bytes. A fetch failure
// returns kExitNothing with the failure text; bad options return kExitUsage.
int runFetch(CliContext& context) {
    QString error;
    int textFlags = 0;
    if (!readTextFlags(context.options, textFlags, error) || !setUpNetwork(context, error)) {
        printError(error);
        return kExitUsage;
    }
    CUrlRequest request(context.args.first(), QString(), kTimeoutMs);
    // The address on the command line is the user's own choice of place.
    TrustTypedHost(QUrl(request.url.trimmed()).host(QUrl::FullyEncoded));
    // Every --header is kept and the lines are joined with CRLF. Without any, the headers are an
    // empty string.
    request.headers = context.options.all(QStringLiteral("header")).join(QStringLiteral("\r\n"));
    CUrlResponse response;
    if (!Fetch(response, request, 0)) {
        printError(QStringLiteral("cannot fetch %1: %2").arg(request.url, LastFetchFailure()));
        return kExitNothing;
    }
    // --raw skips the text conversion, so --text-flags has no effect then.
    if (context.options.has(QStringLiteral("raw"))) {
        writeOut(response.body);
        return kExitOk;
    }
    QString text = GetText(response, textFlags);
    // The printed text always ends with exactly one added line break if it had none, and it is
    // written as UTF-8.
    if (!text.endsWith(u'\n'))
        text += u'\n';
    writeOut(text.toUtf8());
    return kExitOk;
}

} // namespace

const Command kFetchCommand = {
    "fetch",       "URL",   "one request through the web engine; prints the page text", 1, 1,
    kFetchOptions, runFetch};

} // namespace phodex::cli
