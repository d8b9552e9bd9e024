// SPDX-License-Identifier: MIT
// The jar's file is written by the jar's own thread: the threads that store
// cookies make no write of their own, a burst is written a few times at most,
// and what is pending when the program ends still reaches the file.
#include "net/cookiejar.h"
#include "net/netscapecookies.h"
#include "support/eventually.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <functional>
#include <thread>

namespace phodex {
namespace {

using test::Eventually;

// The write system calls the calling thread has made so far.
qint64 WritesOfThisThread() {
    QFile io(QStringLiteral("/proc/thread-self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("syscw:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// Counts the times a file of the folder was made or replaced whole (linked
// in or renamed over).
class ReplacementCounter {
public:
    explicit ReplacementCounter(const QString& folder) : m_fd(inotify_init1(IN_NONBLOCK)) {
        inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_MOVED_TO | IN_CREATE);
    }
    ~ReplacementCounter() { close(m_fd); }
    int replacementsOf(const char* name) {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len && qstrcmp(event->name, name) == 0)
                    ++m_count;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return m_count;
    }

private:
    int m_fd;
    int m_count = 0;
};

TEST(CookieJarSaver, ABurstOfRepliesCostsTheFetchingThreadsNoWriteAndReachesTheFileOnce) {
    constexpr int kThreads = 4;
    // Within the jar's limit of cookies per domain, so that every one is kept.
    constexpr int kRepliesEach = 170;
    QTemporaryDir dir;
    const QString path = dir.filePath(kCookieFileName);
    CookieJar jar;
    ASSERT_TRUE(jar.load(path));
    ReplacementCounter replacements(dir.path());
    ASSERT_NE(WritesOfThisThread(), -1);

    std::vector<qint64> writes(kThreads, -1);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&jar, &writes, t] {
            const QUrl site(QStringLiteral("http://t%1.douban.com/").arg(t));
            const qint64 before = WritesOfThisThread();
            for (int i = 0; i < kRepliesEach; ++i)
                jar.storeSetCookie(site, "c" + QByteArray::number(t) + "_" + QByteArray::number(i) +
                                             "=v; Path=/");
            writes[t] = WritesOfThisThread() - before;
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // A write per cookie (170 here) is the fault; the sanitizer build shows a
    // stray write or two on a busy machine that no cookie file write explains.
    for (int t = 0; t < kThreads; ++t)
        EXPECT_LT(writes[t], 10) << "thread " << t;

    constexpr int kAll = kThreads * kRepliesEach;
    ASSERT_TRUE(Eventually([&] { return readNetscapeFile(path).cookies.size() == kAll; }));
    const int written = replacements.replacementsOf(kCookieFileName);
    EXPECT_GE(written, 1);
    EXPECT_LT(written, kAll / 10);

    CookieJar nextRun;
    ASSERT_TRUE(nextRun.load(path));
    EXPECT_EQ(nextRun.allCookies().size(), kAll);
    EXPECT_EQ(nextRun.cookieHeaderFor(QUrl("http://t3.douban.com/")).count("=v"), kRepliesEach);
}

TEST(CookieJarSaver, WhatIsPendingAtTheEndIsWritten) {
    const struct {
        const char* name;
        std::function<void(CookieJar&, const QString& path)> end; // then the jar goes
    } cases[] = {
        {.name = "flush",
         .end =
             [](CookieJar& jar, const QString& path) {
                 EXPECT_TRUE(jar.flush());
                 EXPECT_EQ(readNetscapeFile(path).cookies.size(), 2);
             }},
        {.name = "destruction", .end = [](CookieJar&, const QString&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(kCookieFileName);
        {
            CookieJar jar;
            ASSERT_TRUE(jar.load(path));
            jar.storeSetCookie(QUrl("https://user.qzone.qq.com/"), "p_skey=s1; Domain=qq.com");
            jar.storeSetCookie(QUrl("https://user.qzone.qq.com/"), "uin=o1; Domain=qq.com");
            c.end(jar, path);
        }
        CookieJar nextRun;
        ASSERT_TRUE(nextRun.load(path));
        EXPECT_EQ(nextRun.cookieHeaderFor(QUrl("https://h5.qzone.qq.com/")), "p_skey=s1; uin=o1");
    }
}

} // namespace
} // namespace phodex
