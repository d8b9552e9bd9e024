// SPDX-License-Identifier: MIT
#include "jobs/downloadjob.h"

#include "core/installedsites.h"
#include "core/seams/jobobserver.h"
#include "core/seams/shell.h"
#include "core/seams/userprompt.h"
#include "jobs/addpicture.h"
#include "jobs/downloadjobfolder.h"
#include "settings/extension.h"
#include "settings/makefolder.h"

#include <QCoreApplication>

namespace phodex {

namespace {

// Marked only for translation; they are translated when shown, under "phodex::Jobs".
constexpr char kNoSavePath[] = QT_TRANSLATE_NOOP("phodex::Jobs", "请先设置保存路径");
constexpr char kBadSavePath[] = QT_TRANSLATE_NOOP("phodex::Jobs", "请检测设置的保存路径是否有误");

} // namespace

void RequestDownloadStop(Session& session) {
    RequestJobStop(session.downState, session.stopFlag);
}

DownloadJob::DownloadJob(const JobEnv& env)
    : m_prompt(env.prompt), m_env{env.session, env.siteValues, env.sites, env.observer,
                                  m_prompt,    env.browser,    env.keys,  env.shell},
      m_slot(env.session.downState, env.session.stopFlag, env.observer, JobKind::Download) {}

void DownloadJob::wait() {
    m_slot.wait();
}

DownloadJobResult DownloadJob::lastResult() const {
    return m_slot.lastResult();
}

QString DownloadJob::currentFolder() const {
    std::lock_guard lock(m_mutex);
    // m_ctx is set only while body runs; at any other time the folder is empty.
    return m_ctx ? m_ctx->currentFolder() : QString();
}

void DownloadJob::setContext(DownloadJobContext* ctx) {
    std::lock_guard lock(m_mutex);
    m_ctx = ctx;
}

DownloadStart DownloadJob::pressDownload(const DownloadJobRequest& request) {
    // When a job already holds the slot, pressing again asks that job to stop instead of starting
    // a second one.
    if (!m_slot.claim()) {
        m_slot.requestStop();
        return DownloadStart::StopRequested;
    }
    // The previous job's thread has passed its last step already.
    std::error_code error;
    // The request is captured by value, because the thread outlives this call; on failure the slot
    // is unclaimed so a later press can start.
    if (!m_slot.start([this, request] { body(request); }, error)) {
        m_env.prompt.information(QStringLiteral("Create thread:GetListFunc failed."));
        m_slot.unclaim();
        return DownloadStart::Failed;
    }
    return DownloadStart::Started;
}

std::optional<DownloadJobResult> DownloadJob::run(const DownloadJobRequest& request) {
    if (!m_slot.claim())
        return std::nullopt;
    // Runs body on the caller's thread and returns once it has finished.
    m_slot.run([&] { body(request); });
    return lastResult();
}

// The save folder with the owner's levels below it, made on disk; nullopt
// (after telling the user) when there is none or it cannot be made.
std::optional<QString> DownloadJob::makeBasePath(const DownloadJobRequest& request) {
    QString path = request.savePath.trimmed();
    if (path.isEmpty()) {
        m_env.prompt.information(QCoreApplication::translate("phodex::Jobs", kNoSavePath));
        return std::nullopt;
    }
    // The trailing slash lets the owner and album folders be appended directly.
    if (!path.endsWith(u'/'))
        path += u'/';
    QString cause;
    // MakeFolderPath returns the path that failed, or an empty string on success; only then are
    // the owner's levels made.
    QString failed = MakeFolderPath(path, &cause);
    if (failed.isEmpty())
        failed =
            MakeOwnerFolders(path, request.listing.ownerFolder + request.listing.subFolder, &cause);
    if (!failed.isEmpty()) {
        m_env.prompt.information(QStringLiteral("%1: %2").arg(failed, cause));
        m_env.prompt.information(QCoreApplication::translate("phodex::Jobs", kBadSavePath));
        return std::nullopt;
    }
    TouchFolder(path);
    return path;
}

void DownloadJob::body(const DownloadJobRequest& request) {
    Session& s = m_env.session;
    ExtensionSettings extension = s.extension();
    // Extension settings are read again from the work folder at each start and stored in the
    // session before the context copies them.
    ReadExtensionSettings(s.workDir, InstalledExtensionSwitches(), extension);
    s.setExtension(extension);
    DownloadJobResult result;
    const std::optional<QString> base = makeBasePath(request);
    if (!base) {
        // Released with started still false, so the result shows that no download took place.
        m_slot.release(result);
        return;
    }
    result.started = true;
    m_slot.showRunning();
    DownloadJobContext ctx(m_env, request.listing, s.settings(), extension, *base);
    // ctx lives on this stack frame; finish clears the pointer before body returns, so
    // currentFolder never reads a context that is gone.
    setContext(&ctx);
    result.folder = *base;
    runAlbums(ctx, request.albums, result);
    finish(ctx, result);
}

void DownloadJob::finish(DownloadJobContext& ctx, DownloadJobResult& result) {
    // A stop counts even when it was only requested and never noted in the result.
    result.stopped = result.stopped || m_slot.stopRequested();
    m_env.observer.statusLine(QCoreApplication::translate("phodex::Jobs", "下载完毕"));
    m_env.observer.detailLine(QString());
    // The folder opens only when at least one picture was downloaded and the profile enables
    // open-folder.
    if (result.pictures > 0 && ctx.profile().HasOption(kOptionOpenFolder))
        m_env.shell.openFolder(result.folder);
    setContext(nullptr);
    m_slot.release(result);
}

} // namespace phodex
