// SPDX-License-Identifier: MIT
// The main window's album grid with many albums, on the offscreen platform: a
// listing of N albums (10,000 by default) through the real list job, then
// select all, find, filter and the switch to thumbnails while the covers load
// from a loopback server in this process. Prints the time of each action
// (median and slowest of the rounds), the longest the GUI thread went without
// running its event loop, and the process's resident memory.
//
//   grid_bench [--albums N] [--rounds N]
#include "adapters/sitetable.h"
#include "core/jobcontext.h"
#include "core/session.h"
#include "net/netconfig.h"
#include "ui/albumgrid.h"
#include "ui/commandids.h"
#include "ui/dlgfind.h"
#include "ui/phodexdlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <httplib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace phodex;

constexpr Category kBenchListType = categoryAt(kCategoryCount);
constexpr ListOp kBenchListOp = "GridBenchListAlbums";
constexpr double kGoalMs = 100.0;
constexpr int kTickMs = 10;
constexpr int kCoverKinds = 8;

struct Options {
    int albums = 10000;
    int rounds = 3;
};

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--albums" && i + 1 < argc)
            options.albums = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--rounds" && i + 1 < argc)
            options.rounds = std::max(1, std::atoi(argv[++i]));
    }
    return options;
}

double peakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // KiB on Linux
}

double currentRssMiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1
               ? double(fields[1].toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0)
               : 0;
}

// Covers as sites serve them: 300 x 400 JPEGs of a photo-like gradient with
// noise, so that decoding and scaling cost what a real cover costs.
std::vector<std::string> makeCovers() {
    std::vector<std::string> covers;
    QRandomGenerator random(22);
    for (int kind = 0; kind < kCoverKinds; ++kind) {
        QImage image(300, 400, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int noise = int(random.bounded(40));
                line[x] = qRgb((x + kind * 30 + noise) % 256, (y / 2 + noise) % 256,
                               (x + y + kind * 50) % 256);
            }
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", 85);
        covers.emplace_back(bytes.constData(), size_t(bytes.size()));
    }
    return covers;
}

// Runs the event loop until done() holds or timeoutMs passed, looking every few
// milliseconds without spinning, so the loader's thread keeps its core.
bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
    if (done())
        return true;
    QEventLoop loop;
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || elapsed.elapsed() > timeoutMs)
            loop.quit();
    });
    poll.start();
    loop.exec();
    return done();
}

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Stall {
    double wallMs = 0;
    double busyMs = 0; // processor time of the GUI thread within that gap
};

// The longest time between two ticks of a 10 ms timer on the GUI thread: with
// nothing in the way it is about 10 ms; anything above is time the thread
// spent away from its event loop. The thread's own processor time within that
// gap tells work of the window from waiting for a core on a busy machine.
class StallMeter {
public:
    StallMeter() {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(kTickMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }
    void start() {
        m_longest = {};
        m_clock.start();
        m_cpu = threadCpuMs();
        m_timer.start();
    }
    // The longest gap so far, the current one included.
    Stall stop() {
        m_timer.stop();
        tick();
        return m_longest;
    }

private:
    void tick() {
        const Stall gap{double(m_clock.nsecsElapsed()) / 1e6, threadCpuMs() - m_cpu};
        if (gap.wallMs > m_longest.wallMs)
            m_longest = gap;
        m_clock.restart();
        m_cpu = threadCpuMs();
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_cpu = 0;
    Stall m_longest;
};

// An action's time: the call, then the events it left behind (the repaint of
// the grid among them), as the user waits for both.
double timeAction(const std::function<void()>& action) {
    QElapsedTimer timer;
    timer.start();
    action();
    QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

struct Figures {
    std::vector<double> ms;
    bool gated = true; // a GUI action with the 100 ms goal
};

void report(const std::vector<std::pair<std::string, Figures>>& rows) {
    std::printf("%-44s %9s %9s %6s\n", "action", "median ms", "max ms", "goal");
    for (const auto& [name, figures] : rows) {
        std::vector<double> sorted = figures.ms;
        std::sort(sorted.begin(), sorted.end());
        const double median = sorted[sorted.size() / 2];
        const double slowest = sorted.back();
        const char* verdict = !figures.gated ? "-" : slowest < kGoalMs ? "met" : "MISSED";
        std::printf("%-44s %9.1f %9.1f %6s\n", name.c_str(), median, slowest, verdict);
    }
}

} // namespace

int main(int argc, char** argv) {
    phodex::InstallProgramSites();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const Options options = parseOptions(argc, argv);
    QApplication app(argc, argv);

    // The cover server runs on a thread of this process and answers at once:
    // what is measured is the window, not the network.
    const std::vector<std::string> covers = makeCovers();
    httplib::Server server;
    // Without it every reply waits for the client's delayed acknowledgement.
    server.set_tcp_nodelay(true);
    server.set_keep_alive_max_count(100000);
    server.Get("/c/(\\d+)\\.jpg", [&covers](const httplib::Request& req, httplib::Response& res) {
        const int number = std::atoi(req.matches[1].str().c_str());
        res.set_content(covers[size_t(number % kCoverKinds)], "image/jpeg");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&server] { server.listen_after_bind(); });
    NetConfig config;
    config.proxy = QString();
    if (port <= 0 || !setNetConfig(config))
        return 1;

    // A site of its own whose listing hands over the albums one by one from
    // the list job's thread, as every site's list operation does.
    SiteTable table = MakeSiteTable();
    table.addRow(SiteRow{.listType = kBenchListType,
                         .subTypes = {},
                         .categoryDefault = true,
                         .site = QStringLiteral("Grid bench"),
                         .listOps = {kBenchListOp},
                         .pictureOps = {}});
    const int albumCount = options.albums;
    table.setList(kBenchListOp, [albumCount, port](ListContext& ctx, const QString&) {
        for (int i = 0; i < albumCount; ++i) {
            AlbumInfo album;
            album.name = QStringLiteral("相册%1").arg(i);
            album.key = QStringLiteral("http://albums.bench.example/a/%1").arg(i);
            album.cover = QStringLiteral("http://127.0.0.1:%1/c/%2.jpg").arg(port).arg(i);
            album.photoCount = i % 50;
            if (!ctx.addAlbum(album))
                return;
        }
    });

    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    Session session;
    WindowSetup setup;
    setup.session = &session;
    setup.sites = &table;
    const QString work = home.filePath(QStringLiteral("work/"));
    setup.locations.workDir = work;
    setup.locations.thumbnailCache = work + QStringLiteral("tmp/");
    setup.currentDir = home.path();
    setup.folders = {home.filePath(QStringLiteral("Pictures")),
                     home.filePath(QStringLiteral("Documents")),
                     home.filePath(QStringLiteral("tmp"))};
    setup.readClipboard = false;
    setup.splash = false;
    CPhodexDlg window(setup);
    window.start();
    if (!waitUntil([&] { return window.isReady(); }, 10000)) {
        std::printf("the window did not get ready\n");
        return 1;
    }
    const double idleRss = currentRssMiB();
    auto button = [&](int id) { return qobject_cast<QAbstractButton*>(window.control(id)); };
    qobject_cast<QComboBox*>(window.control(Control::Category))
        ->setCurrentIndex(categoryIndex(kBenchListType));
    qobject_cast<QComboBox*>(window.control(Control::Address))
        ->setEditText(QStringLiteral("http://albums.bench.example/"));
    AlbumGridModel& model = window.grid()->albums();
    const int n = options.albums;

    std::map<std::string, Figures> figures;
    auto record = [&](const std::string& name, double ms, bool gated = true) {
        figures[name].ms.push_back(ms);
        figures[name].gated = gated;
    };
    std::vector<std::string> order;
    auto named = [&](const std::string& name) {
        if (std::find(order.begin(), order.end(), name) == order.end())
            order.push_back(name);
        return name;
    };
    // Resident memory after each round's listing and after its covers.
    std::vector<double> listedRss;
    std::vector<double> coveredRss;
    int coversShown = 0;
    StallMeter stalls;
    const int lastAlbum = n - 1;

    for (int round = 0; round < options.rounds; ++round) {
        // Fill: Get List until every row is shown and the window is idle again.
        QElapsedTimer fill;
        fill.start();
        stalls.start();
        button(Control::GetList)->click();
        if (!waitUntil(
                [&] {
                    return session.listState.load() == JobState::Idle && model.rowCount() == n &&
                           window.control(Control::Category)->isEnabled();
                },
                600000)) {
            std::printf("the listing did not end: %d rows\n", model.rowCount());
            return 1;
        }
        record(named("fill: Get List to all rows shown"), double(fill.nsecsElapsed()) / 1e6, false);
        const Stall fillStall = stalls.stop();
        record(named("fill: longest GUI stall"), fillStall.wallMs);
        record(named("fill: GUI thread busy within it"), fillStall.busyMs, false);
        listedRss.push_back(currentRssMiB());

        record(named("select all"), timeAction([&] { button(Control::SelectAll)->click(); }));
        record(named("select none"), timeAction([&] { button(Control::SelectAll)->click(); }));

        window.openFind();
        CDlgFind* find = window.findWindow();
        QCoreApplication::processEvents();
        // The last album, found after a scan of every row.
        find->keywordEdit()->setText(QStringLiteral("相册%1").arg(lastAlbum));
        record(named("find: the last album"), timeAction([&] { find->defaultButton()->click(); }));
        if (model.albumOfEntry(window.grid()->firstSelectedRow()) != lastAlbum)
            std::printf("find did not select the last album\n");
        find->keywordEdit()->setText(QStringLiteral("无此相册"));
        record(named("find: no match"), timeAction([&] { find->defaultButton()->click(); }));
        find->closeBox();

        // Filter: a keyword every album has keeps all rows; then one that keeps 1 in 9.
        const std::vector<std::pair<std::string, QString>> filters = {
            {"filter: keeps all", QStringLiteral("相册")},
            {"filter: keeps about 1/9", QStringLiteral("相册1")}};
        for (const auto& [name, keyword] : filters) {
            window.openFilter();
            QPointer<CDlgFind> box = window.findChild<CDlgFind*>(QStringLiteral("filterBox"));
            QCoreApplication::processEvents();
            box->keywordEdit()->setText(keyword);
            record(named(name), timeAction([&] { box->defaultButton()->click(); }));
            int kept = 0;
            for (int i = 0; i < n; ++i)
                kept += QStringLiteral("相册%1").arg(i).contains(keyword) ? 1 : 0;
            if (model.rowCount() != kept)
                std::printf("the filter kept %d rows, not %d\n", model.rowCount(), kept);
            // The box deletes itself once closed; the next one is found by the same name.
            delete box.data();
        }

        // Thumbnails: the switch itself, then every cover downloaded, decoded
        // and shown while the GUI thread is watched.
        stalls.start();
        record(named("switch to thumbnails"),
               timeAction([&] { button(Control::ThumbnailMode)->click(); }));
        QElapsedTimer loading;
        loading.start();
        if (!waitUntil([&] { return window.thumbJobState() == 0; }, 1800000)) {
            std::printf("the covers did not finish loading\n");
            return 1;
        }
        record(named("covers: all loaded"), double(loading.nsecsElapsed()) / 1e6, false);
        const Stall coverStall = stalls.stop();
        record(named("covers: longest GUI stall while loading"), coverStall.wallMs);
        record(named("covers: GUI thread busy within it"), coverStall.busyMs, false);
        coversShown = 0;
        for (int entry = 0; entry < model.shownCount(); ++entry)
            coversShown += model.thumbnailOf(entry) >= 0 ? 1 : 0;
        coveredRss.push_back(currentRssMiB());
        record(named("select all (thumbnails)"),
               timeAction([&] { button(Control::SelectAll)->click(); }));
        record(named("select none (thumbnails)"),
               timeAction([&] { button(Control::SelectAll)->click(); }));
        record(named("switch back to the list"),
               timeAction([&] { button(Control::ThumbnailMode)->click(); }));
        std::printf("round %d of %d: resident %.0f MiB listed, %.0f MiB with covers\n", round + 1,
                    options.rounds, listedRss.back(), coveredRss.back());
        std::fflush(stdout);
    }

    std::printf("\n%d albums, %d rounds, covers shown in the last round: %d\n", n, options.rounds,
                coversShown);
    std::vector<std::pair<std::string, Figures>> rows;
    for (const std::string& name : order)
        rows.emplace_back(name, figures[name]);
    report(rows);
    std::printf("resident memory: ready %.0f MiB, first listing %.0f MiB, covers shown %.0f MiB, "
                "peak %.0f MiB\n",
                idleRss, listedRss.front(), *std::max_element(coveredRss.begin(), coveredRss.end()),
                peakRssMiB());
    window.close();
    server.stop();
    serving.join();
    return 0;
}
