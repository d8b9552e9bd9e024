// SPDX-License-Identifier: MIT
// The download manager against a loopback site: how many transfers run at
// once, progress, pauses, and what a stop leaves behind.
#include "downloadfixture.h"

#include "core/session.h"
#include "download/manager.h"
#include "support/doubles/recordingobserver.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace phodex::test {
namespace {

// Counts the requests in flight. The first `gather` requests wait for one
// another, so the pool has to reach that many at once; every request then
// lingers a little so that one too many would be seen.
class ConcurrencyProbe {
public:
    explicit ConcurrencyProbe(int gather) : m_gather(gather) {}

    // The body is captured by value, so each call serves the same bytes; `this` is captured, so
    // the handler counts into this probe.
    FakeSite::Handler handler(std::string body) {
        return [this, body](const httplib::Request&, httplib::Response& res) {
            enter();
            // The 5 ms linger keeps requests overlapping, so one request beyond the limit would
            // raise the maximum seen.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            leave();
            // The content is set after leave(), so writing the response is not counted as in
            // flight.
            res.set_content(body, "image/jpeg");
        };
    }
    int maxInFlight() const {
        std::lock_guard lock(m_mutex);
        return m_max;
    }

private:
    void enter() {
        std::unique_lock lock(m_mutex);
        // Pre-increment and then take the max: the third overlapping request makes m_inFlight 3
        // and m_max 3.
        m_max = std::max(m_max, ++m_inFlight);
        // m_arrived is never decremented, so once it reaches m_gather, every later request passes
        // the wait at once.
        ++m_arrived;
        // This wakes earlier waiters so they re-check the predicate with the new count.
        m_cv.notify_all();
        // The wait is bounded at 5 s so a pool that never reaches m_gather cannot hang the test;
        // the lower maximum then fails the check instead.
        m_cv.wait_for(lock, std::chrono::seconds(5), [&] { return m_arrived >= m_gather; });
    }
    void leave() {
        std::lock_guard lock(m_mutex);
        --m_inFlight;
    }

    const int m_gather;
    // It is mutable so that the const maxInFlight() can lock it.
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    int m_inFlight = 0;
    int m_max = 0;
    int m_arrived = 0;
};

DownloadParams Params(int threads) {
    DownloadParams params;
    // The thread count is narrowed to the 16-bit field.
    params.threads = std::uint16_t(threads);
    params.timeoutSeconds = 10;
    return params;
}

class Manager : public DownloadTest {
protected:
    // An album of n pictures at /pic/<i>.jpg named <i>.jpg.
    CDownList Album(int n, const QString& into = QString()) {
        CDownList list;
        // An empty `into` means the fixture's download folder.
        list.folder = into.isEmpty() ? folder() : into;
        for (int i = 1; i <= n; ++i) {
            list.urls << url("/pic/" + std::to_string(i) + ".jpg");
            list.names << QStringLiteral("%1.jpg").arg(i);
        }
        return list;
    }

    Session session;
    RecordingJobObserver observer;
};

TEST_F(Manager, RunsAtMostTheThreadSettingAtOnce) {
    struct Case {
        int pictures, threads, expectedMax;
    } cases[] = {{3, 5, 3}, {20, 3, 3}, {30, 15, 15}, {4, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pictures << " pictures, " << c.threads << " threads");
        // The gather is set to the expected maximum, so the first requests wait until exactly that
        // many are in flight together.
        ConcurrencyProbe probe(c.expectedMax);
        site.get("/pic/*", probe.handler(jpegBytes(2000)));
        // Earlier cases' requests are cleared so that countOf sees only this case.
        site.clearRequests();
        // A fresh folder per case, so the file count covers only this case's downloads.
        QTemporaryDir caseDir;
        const CDownList list = Album(c.pictures, caseDir.path() + u'/');
        const DownloadOutcome outcome = DownloadManager(
            list, Params(c.threads), {session.stopFlag, session.downloadsRunning}, observer);
        EXPECT_EQ(probe.maxInFlight(), c.expectedMax);
        EXPECT_EQ(site.countOf("/pic/*"), c.pictures);
        EXPECT_EQ(outcome.done, c.pictures);
        EXPECT_EQ(outcome.saved, c.pictures);
        EXPECT_FALSE(outcome.stopped);
        EXPECT_EQ(outcome.workersStarted, c.expectedMax);
        EXPECT_EQ(filesBelow(caseDir.path()).size(), c.pictures);
        // The running flag must be back to false once the manager returns.
        EXPECT_FALSE(session.downloadsRunning.load());
    }
}

TEST_F(Manager, OneThreadRestsTwoSecondsBeforeEachFurtherPicture) {
    site.get("/pic/*", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(jpegBytes(100), "image/jpeg");
    });
    DownloadManager(Album(4), Params(1), {session.stopFlag, session.downloadsRunning}, observer);
    // Four pictures on one thread give three recorded 2000 ms rests, none before the first; they
    // are recorded, not slept.
    EXPECT_EQ(pauses.sleeps(), (QList<qint64>{2000, 2000, 2000}));

    RecordingPacer fresh;
    // This scope takes over from the fixture's pacer, so `fresh` sees only the two-thread run.
    ScopedPacer scope(fresh);
    DownloadManager(Album(4), Params(2), {session.stopFlag, session.downloadsRunning}, observer);
    EXPECT_TRUE(fresh.sleeps().isEmpty());
}

TEST_F(Manager, ShowsEachNewDoneCountUpToTheTotal) {
    site.get("/pic/*", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(jpegBytes(100), "image/jpeg");
    });
    // Picture 2 answers 404, so it counts as done but not as saved.
    site.get("/pic/2.jpg", FakeSite::status(404, ""));
    const DownloadOutcome outcome = DownloadManager(
        Album(5), Params(3), {session.stopFlag, session.downloadsRunning}, observer);
    const QStringList lines = observer.eventsWith(QStringLiteral("progress:"));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), QStringLiteral("5/5"));
    int previous = 0;
    for (const QString& line : lines) {
        // Each line reads "done/total"; the part before '/' must strictly rise, so no count is
        // shown twice.
        const int done = line.section(u'/', 0, 0).toInt();
        EXPECT_GT(done, previous) << line.toStdString();
        previous = done;
    }
    // A failed picture counts as done but not as saved.
    EXPECT_EQ(outcome.done, 5);
    EXPECT_EQ(outcome.saved, 4);
    // The bytes are those of the pictures saved so far.
    const std::vector<qint64> bytes = observer.progressBytes();
    // There is one byte figure for each progress line.
    ASSERT_EQ(bytes.size(), size_t(lines.size()));
    EXPECT_TRUE(std::is_sorted(bytes.begin(), bytes.end()));
    // Four saved pictures of 100 bytes each give 400; the failed one adds nothing.
    EXPECT_EQ(bytes.back(), 4 * qint64(jpegBytes(100).size()));
}

TEST(ManagerText, ProgressLine) {
    EXPECT_EQ(ProgressText(3, 20), QStringLiteral("已下载3/20......"));
}

TEST_F(Manager, NothingToDoStartsNothing) {
    const DownloadOutcome outcome = DownloadManager(
        CDownList{}, Params(5), {session.stopFlag, session.downloadsRunning}, observer);
    // An empty list starts no worker, reports nothing and sends no request.
    EXPECT_EQ(outcome.workersStarted, 0);
    EXPECT_TRUE(observer.events().isEmpty());
    EXPECT_TRUE(site.requests().empty());
}

// A stop ends the transfers in flight (they would otherwise stall for the
// whole time-out), starts no further picture, and leaves no file at all.
TEST_F(Manager, StopEndsTransfersInFlightAndLeavesNoFile) {
    // Handlers run on the server's threads, so the arrival count is guarded.
    std::mutex mutex;
    int arrived = 0;
    const FakeSite::Handler stall = site.stall(50000);
    site.get("/pic/*", [&](const httplib::Request& req, httplib::Response& res) {
        {
            std::lock_guard lock(mutex);
            // The fifth arrival, with all five threads busy, raises the stop flag exactly once.
            if (++arrived == 5)
                session.stopFlag = true;
        }
        stall(req, res);
    });
    DownloadParams params = Params(5);
    // The time-out is longer than the earlier runs', so finishing early shows the stop ended the
    // stalled transfers.
    params.timeoutSeconds = 60;
    const DownloadOutcome outcome =
        DownloadManager(Album(12), params, {session.stopFlag, session.downloadsRunning}, observer);
    EXPECT_TRUE(outcome.stopped);
    EXPECT_EQ(outcome.saved, 0);
    // Exactly five requests: no further picture was started after the stop.
    EXPECT_EQ(site.countOf("/pic/*"), 5);
    EXPECT_TRUE(filesBelow(dir.path()).isEmpty())
        << filesBelow(dir.path()).join(u' ').toStdString();
    EXPECT_FALSE(session.downloadsRunning.load());
}

} // namespace
} // namespace phodex::test
