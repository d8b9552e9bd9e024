// SPDX-License-Identifier: MIT
// The download manager against a loopback picture server that answers every
// picture after a fixed delay: wall time against pictures x delay / threads,
// peak memory as the number of pictures grows, and the same list fetched by
// wget2 and aria2c (when installed) with as many parallel downloads.
//
//   download_manager_bench [--pictures N] [--size BYTES] [--delay-ms MS]
//                          [--threads 5,15] [--no-compare] [--serve-only]
#include "adapters/sitetable.h"
#include "core/seams/jobobserver.h"
#include "core/session.h"
#include "download/manager.h"
#include "net/netconfig.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <httplib.h>

#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <netinet/in.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Defaults for one run: 1000 pictures of 30 KiB, each answered after 20 ms, measured at 5 and then
// at 15 download threads, with wget2 and aria2c compared unless turned off.
struct Options {
    int pictures = 1000;
    int size = 30 * 1024;
    int delayMs = 20;
    std::vector<int> threads{5, 15};
    bool compare = true;
    bool serveOnly = false;
};

// Walks argv once; each flag that takes a value reads the next argument and skips it with ++i, and
// unknown arguments are ignored. When such a flag is the last argument, its value reads as the
// empty string, which atoi turns into 0.
Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : "";
        if (arg == "--pictures")
            options.pictures = std::atoi(value), ++i;
        else if (arg == "--size")
            options.size = std::atoi(value), ++i;
        else if (arg == "--delay-ms")
            options.delayMs = std::atoi(value), ++i;
        else if (arg == "--threads") {
            // A --threads list replaces the defaults rather than adding to them: "5,15" gives {5,
            // 15}. Each entry is one thread count in main's loop, and the last one is also used
            // for the memory series.
            options.threads.clear();
            for (const QString& t : QString::fromLatin1(value).split(u','))
                options.threads.push_back(t.toInt());
            ++i;
        } else if (arg == "--no-compare")
            options.compare = false;
        else if (arg == "--serve-only")
            options.serveOnly = true;
    }
    return options;
}

// The HTTP library listens with a backlog of 5: fifteen clients connecting at
// once would see dropped handshakes and a one-second retransmit that is no
// part of what is measured. Listening again on the same socket widens it.
void WidenListenBacklog(int port) {
    // Descriptors 0 to 2 are the standard streams, so probing starts at 3. Descriptors that are
    // not sockets fail getsockname and are skipped. Only an IPv4 socket bound to this port that is
    // already listening gets listen again, with a backlog of 256.
    for (int fd = 3; fd < 1024; ++fd) {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        int listening = 0;
        socklen_t flagLength = sizeof listening;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
            address.sin_family == AF_INET && ntohs(address.sin_port) == port &&
            getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &flagLength) == 0 && listening)
            listen(fd, 256);
    }
}

// The server lives in a child process, so that the figures of this process
// are the downloader's alone. Returns the child's pid; port is its HTTP port.
pid_t StartServer(const Options& options, int& port) {
    // The pipe carries the port from child to parent. The parent blocks in read until the child
    // has bound its socket and written the port, so main starts no download before connections can
    // queue.
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const pid_t pid = fork();
    // A failed fork also takes this branch: with the only write end closed, read returns 0, port
    // becomes -1 and -1 is returned. A child that dies before writing also leaves port at -1.
    if (pid != 0) {
        close(fds[1]);
        if (read(fds[0], &port, sizeof port) != sizeof port)
            port = -1;
        close(fds[0]);
        return pid;
    }
    // From here on this is the child. It never returns to main and leaves only through _exit, so
    // the destructors and atexit handlers it inherited from the parent do not run.
    close(fds[0]);
    httplib::Server server;
    // Without it every reply waits for the client's delayed acknowledgement.
    server.set_tcp_nodelay(true);
    // A pool of 64 workers lets every download thread, 15 at the defaults, sleep in the handler at
    // the same time, so requests do not queue behind one another's delay.
    server.new_task_queue = [] { return new httplib::ThreadPool(64); };
    // One body of --size bytes is shared by every reply. The handler captures it by reference,
    // which holds because body lives until _exit.
    const std::string body(size_t(options.size), 'p');
    const int delayMs = options.delayMs;
    // Any path under /p/ matches, so picture N.jpg answers with the same body after the same delay
    // for every N.
    server.Get("/p/.*", [&body, delayMs](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        res.set_content(body, "image/jpeg");
    });
    // httplib returns the chosen free port, or -1 when binding fails; that -1 is passed through
    // the pipe, and main rejects it as port <= 0.
    const int serverPort = server.bind_to_any_port("127.0.0.1");
    WidenListenBacklog(serverPort);
    if (write(fds[1], &serverPort, sizeof serverPort) != sizeof serverPort)
        _exit(1);
    close(fds[1]);
    server.listen_after_bind();
    _exit(0);
}

// Picture i is /p/i.jpg, so count addresses are numbered 0 to count-1; port 40000 with count 2
// gives .../p/0.jpg and .../p/1.jpg.
QStringList Addresses(int port, int count) {
    QStringList urls;
    for (int i = 0; i < count; ++i)
        urls << QStringLiteral("http://127.0.0.1:%1/p/%2.jpg").arg(port).arg(i);
    return urls;
}

// ru_maxrss is the peak of the whole process so far, in kilobytes on Linux, not its current size.
// A later, smaller run therefore reports at least the largest earlier peak.
long MaxRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Adds user and system time, summing seconds and microseconds separately: 1.6 s user and 0.5 s
// system give 1000 + 1100 = 2100 ms.
qint64 CpuMs(const rusage& usage) {
    return (qint64(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

// The figure is cumulative over the process's life, so callers take the difference across the
// measured part.
qint64 OwnCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return CpuMs(usage);
}

// Only regular files directly in the folder are counted, not subfolders.
int CountFiles(const QString& path) {
    return int(QDir(path).entryList(QDir::Files).size());
}

// The ratio is wall time over ideal time: 1000 pictures at 20 ms on 5 threads give an ideal of
// 4000 ms, and a wall time of 4400 ms prints 1.100.
void Report(const char* who, int pictures, int threads, qint64 wallMs, double idealMs, qint64 cpuMs,
            long rssKb, int files) {
    std::printf("%-8s pictures=%5d threads=%2d wall=%6lld ms ideal=%6.0f ms ratio=%5.3f "
                "cpu=%5lld ms maxrss=%6ld KB files=%d\n",
                who, pictures, threads, static_cast<long long>(wallMs), idealMs,
                double(wallMs) / idealMs, static_cast<long long>(cpuMs), rssKb, files);
    std::fflush(stdout);
}

// Each run gets a fresh temporary folder, removed when dir goes out of scope after the report, so
// no run sees an earlier run's files.
void RunManager(const Options& options, int port, int pictures, int threads) {
    QTemporaryDir dir;
    phodex::CDownList list;
    list.folder = dir.path() + u'/';
    list.urls = Addresses(port, pictures);
    for (int i = 0; i < pictures; ++i)
        list.names << QStringLiteral("%1.jpg").arg(i);
    phodex::DownloadParams params;
    params.threads = std::uint16_t(threads);
    params.timeoutSeconds = 30;
    phodex::Session session;
    phodex::NullJobObserver observer;
    QElapsedTimer timer;
    timer.start();
    const qint64 cpuBefore = OwnCpuMs();
    // The manager is a temporary built and discarded within this statement. The timer is read as
    // soon as the statement ends, so wall time covers whatever construction does.
    phodex::DownloadManager(list, params, {session.stopFlag, session.downloadsRunning}, observer);
    // CPU time and maxrss belong to this process alone, because the server runs in the child.
    Report("phodex", pictures, threads, timer.elapsed(),
           double(pictures) * options.delayMs / threads, OwnCpuMs() - cpuBefore, MaxRssKb(),
           CountFiles(dir.path()));
}

// Runs an external downloader and reports its wall time and peak memory.
void RunTool(const char* who, const QStringList& arguments, const QString& into, int pictures,
             int threads, double idealMs) {
    // The timer starts before fork, so the tool's start-up and exec count toward its wall time.
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        // bytes owns the 8-bit strings for as long as argv points into them. execvp searches PATH
        // for argv[0], and a failed exec ends the child with 127.
        std::vector<QByteArray> bytes;
        for (const QString& a : arguments)
            bytes.push_back(a.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& b : bytes)
            argv.push_back(b.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 reaps the child and fills usage with that child's figures alone, so the tool's CPU
    // time and peak memory are not mixed with this process's.
    wait4(pid, &status, 0, &usage);
    Report(who, pictures, threads, timer.elapsed(), idealMs, CpuMs(usage), usage.ru_maxrss,
           CountFiles(into));
}

// Both tools read one list file, one address per line with a final newline, and each downloads
// into its own subfolder. The ideal time uses the manager's formula, and a tool not found on PATH
// is skipped silently.
void Compare(const Options& options, int port, int threads) {
    QTemporaryDir dir;
    const QString listPath = dir.filePath(QStringLiteral("list.txt"));
    QFile list(listPath);
    if (!list.open(QIODevice::WriteOnly))
        return;
    list.write(Addresses(port, options.pictures).join(u'\n').toUtf8() + '\n');
    list.close();
    const double ideal = double(options.pictures) * options.delayMs / threads;
    const QString t = QString::number(threads);
    if (!QStandardPaths::findExecutable(QStringLiteral("wget2")).isEmpty()) {
        const QString into = dir.filePath(QStringLiteral("wget2"));
        RunTool("wget2",
                {"wget2", "-q", "--no-robots", "--max-threads=" + t, "-i", listPath, "-P", into},
                into, options.pictures, threads, ideal);
    }
    if (!QStandardPaths::findExecutable(QStringLiteral("aria2c")).isEmpty()) {
        const QString into = dir.filePath(QStringLiteral("aria2c"));
        // -j sets the concurrent downloads to the thread count and -x 1 allows one connection per
        // server, which gives the tool the same parallelism as the manager.
        RunTool("aria2c",
                {"aria2c", "--quiet=true", "-j", t, "-x", "1", "--file-allocation=none",
                 "--auto-file-renaming=false", "-i", listPath, "-d", into},
                into, options.pictures, threads, ideal);
    }
}

} // namespace

int main(int argc, char** argv) {
    phodex::InstallProgramSites();
    const Options options = ParseOptions(argc, argv);
    int port = -1;
    const pid_t server = StartServer(options, port);
    // A failed fork gives -1, and a server that failed to bind or wrote no port leaves port at -1.
    if (server < 0 || port <= 0) {
        std::fprintf(stderr, "cannot start the picture server\n");
        return 1;
    }
    if (options.serveOnly) {
        std::printf("serving http://127.0.0.1:%d/p/N.jpg; Ctrl-C ends\n", port);
        std::fflush(stdout);
        // With --serve-only the parent only waits for the server process to end.
        waitpid(server, nullptr, 0);
        return 0;
    }
    phodex::NetConfig config;
    config.proxy = QString();
    phodex::setNetConfig(config);
    std::printf("%d pictures of %d bytes, each answered after %d ms\n", options.pictures,
                options.size, options.delayMs);
    // For each thread count, the manager runs first and then the tools at the same count, all
    // against the one server.
    for (const int threads : options.threads) {
        RunManager(options, port, options.pictures, threads);
        if (options.compare)
            Compare(options, port, threads);
    }
    // Peak memory as the list grows: it should stay flat.
    for (const int pictures : {options.pictures / 4, options.pictures, options.pictures * 2})
        RunManager(options, port, pictures, options.threads.back());
    kill(server, SIGTERM);
    // waitpid reaps the server so it leaves no zombie behind.
    waitpid(server, nullptr, 0);
    return 0;
}
