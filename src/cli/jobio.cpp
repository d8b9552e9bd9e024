// SPDX-License-Identifier: MIT
#include "cli/jobio.h"

#include "cli/output.h"
#include "cli/terminalprogress.h"
#include "core/session.h"
#include "download/manager.h"
#include "jobs/downloadjob.h"
#include "jobs/listjob.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <atomic>
#include <csignal>

namespace phodex::cli {

// An empty status or detail text prints nothing, so a job that clears its line leaves no blank
// progress line; with m_quiet set, no text prints at all.
void CliJobObserver::show(const QString& text) const {
    if (!m_quiet && !text.isEmpty())
        printProgress(text);
}

// The byte count is ignored: a plain line shows only done and total, as ProgressText formats them.
void CliJobObserver::progress(int done, int total, qint64) {
    show(ProgressText(done, total));
}

std::unique_ptr<CliJobObserver> MakeDownloadObserver(const ParsedOptions& options) {
    const bool quiet = options.has(QStringLiteral("quiet"));
    // The live line needs both a terminal on stderr and no --quiet; otherwise a plain observer is
    // returned, and with --quiet it is built silent.
    if (!quiet && stderrIsTerminal())
        return std::make_unique<TerminalProgress>();
    return std::make_unique<CliJobObserver>(quiet);
}

namespace {

// Messages keep their line breaks; each line is prefixed so that they stand
// out from the progress lines.
void printMessage(const QString& text) {
    // Lines split at LF or CR LF. An empty line goes through printProgress and every other line
    // through printError, so blank lines between paragraphs stay blank.
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r?\n")))) {
        if (line.isEmpty())
            printProgress(line);
        else
            printError(line);
    }
}

} // namespace

void CliUserPrompt::information(const QString& text) {
    printMessage(text);
}

// There is no login menu here: the message names what works instead.
void CliUserPrompt::informLogin(const LoginMessage& message) {
    // The message's command-line text is translated under the "phodex::Sites" context.
    printMessage(QCoreApplication::translate("phodex::Sites", message.commandLine));
}

bool CliUserPrompt::askYesNo(const QString& text, const QString&) {
    printMessage(text);
    // The chosen answer is echoed after the question, so the log shows what the run decided; m_yes
    // is true only with --yes and without --no.
    printError(m_yes ? QStringLiteral("-> yes (--yes)") : QStringLiteral("-> no"));
    return m_yes;
}

namespace {

// The handler reads these globals, so only one StopOnInterrupt may live at a time: a second one
// would overwrite the session and the saved previous handler.
std::atomic<Session*> g_session{nullptr};
volatile std::sig_atomic_t g_interrupted = 0;
void (*g_previous)(int) = SIG_DFL;

// Only lock-free atomics are touched here.
void onInterrupt(int) {
    // On a second Ctrl-C the default action is restored and the signal raised again, so the
    // process ends as an unhandled SIGINT would.
    if (g_interrupted) {
        std::signal(SIGINT, SIG_DFL);
        std::raise(SIGINT);
        return;
    }
    g_interrupted = 1;
    if (Session* session = g_session.load()) {
        // A list stop is always requested; a download stop only when the download job is not Idle.
        RequestListStop(*session);
        if (session->downState.load() != JobState::Idle)
            RequestDownloadStop(*session);
    }
}

} // namespace

StopOnInterrupt::StopOnInterrupt(Session& session) {
    // The flag is reset first, so an interrupt seen by an earlier guard does not count for this
    // one.
    g_interrupted = 0;
    // The session is published before the handler is installed, so a Ctrl-C arriving right after
    // installation already finds it.
    g_session = &session;
    g_previous = std::signal(SIGINT, onInterrupt);
}

StopOnInterrupt::~StopOnInterrupt() {
    // The previous handler is restored before the session is cleared, so onInterrupt can no longer
    // run once the pointer goes null.
    std::signal(SIGINT, g_previous);
    g_session = nullptr;
}

bool StopOnInterrupt::interrupted() {
    // The flag stays set after the guard ends, until the next guard's constructor clears it.
    return g_interrupted != 0;
}

} // namespace phodex::cli
