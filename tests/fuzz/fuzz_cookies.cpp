// SPDX-License-Identifier: MIT
// Set-Cookie lines as a stranger's server sends them, through the jar, its
// file and back: the jar keeps its limits, never builds a Cookie line that
// could split the request, and reads back from its file what it held.
#include "fuzzinput.h"
#include "net/cookiejar.h"
#include "net/cookiestore.h"
#include "net/netscapecookies.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <tuple>

using namespace phodex;
using phodex::fuzz::Check;

namespace {

// The first input byte picks which of these sites every Set-Cookie line in a run comes from. They
// are a plain host, a path, a deep subdomain, a bare IP address and a host in its xn-- form.
const char* const kSites[] = {"https://www.douban.com/", "http://weibo.com/u/1",
                              "https://a1.photo.store.qq.com/x/", "http://127.0.0.1/",
                              "https://xn--fiqs8s.example.cn/"};

QTemporaryDir MakeFolder() {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    // A writable /dev/shm keeps each run's file writes in memory; otherwise the default temporary
    // location is used.
    if (shm.isDir() && shm.isWritable())
        return QTemporaryDir(QStringLiteral("/dev/shm/phodex-fuzz-XXXXXX"));
    return QTemporaryDir();
}

using Key = std::tuple<QByteArray, QByteArray, QString, QString>;

// Cookies are reduced to sorted (name, value, domain, path) tuples. Two jars then compare
// regardless of order and of attributes such as expiry.
std::vector<Key> KeysOf(const QList<QNetworkCookie>& cookies) {
    std::vector<Key> keys;
    for (const QNetworkCookie& c : cookies) {
        if (!isEmptyCookie(c)) // kept in the jar only, never written
            keys.emplace_back(c.name(), c.value(), c.domain(), c.path());
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The folder is made once per process. The cookie file is removed at the start of each input,
    // so a run never loads what the previous input left.
    static QTemporaryDir folder = MakeFolder();
    fuzz::FuzzInput input(data, size);
    const QUrl site(QString::fromLatin1(kSites[input.byte() % std::size(kSites)]));
    const QString path = folder.filePath(QString::fromLatin1(kCookieFileName));
    QFile::remove(path);

    // Counts held cookies per domain to check the per-domain cap.
    std::map<QString, int> perDomain;
    {
        CookieJar jar;
        jar.setStorePath(path);
        // Splitting only on '\n' lets '\r', NUL and any other bytes reach the Set-Cookie parser.
        for (const QByteArray& line : input.rest().split('\n'))
            jar.storeSetCookie(site, line);
        const QList<QNetworkCookie> held = jar.allCookies();
        Check(held.size() <= kMaxCookies, "more cookies than the jar keeps");
        for (const QNetworkCookie& c : held) {
            Check(c.name().size() + c.value().size() <= kMaxCookieBytes, "a cookie over the limit");
            Check(++perDomain[c.domain()] <= kMaxCookiesPerDomain,
                  "more cookies of one domain than the jar keeps");
        }
        const QByteArray header = jar.cookieHeaderFor(site);
        Check(!header.contains('\r') && !header.contains('\n') && !header.contains('\0'),
              "a Cookie line that splits the request");
        // flush may fail only when the jar holds nothing.
        Check(jar.flush() || held.isEmpty(), "the jar's file was not written");

        // A second jar stands for a later run: it loads the flushed file and must hold the same
        // keys.
        CookieJar nextRun;
        Check(nextRun.load(path), "the jar's own file does not read back");
        Check(KeysOf(nextRun.allCookies()) == KeysOf(held),
              "the jar's file reads back other cookies");
    }
    return 0;
}
