// SPDX-License-Identifier: MIT
#include "jobs/listjob.h"

#include "core/addressclass.h"
#include "core/installedsites.h"
#include "core/seams/jobobserver.h"
#include "core/seams/userprompt.h"
#include "core/webaddress.h"
#include "download/sanitizename.h"
#include "jobs/dispatch.h"
#include "jobs/listjobcontext.h"
#include "net/connectpolicy.h"
#include "settings/extension.h"
#include "text/componentlimit.h"

#include <QCoreApplication>

namespace phodex {

namespace {

// QT_TRANSLATE_NOOP only marks the literal for extraction; it is translated at use through
// QCoreApplication::translate with the same "phodex::Jobs" context.
constexpr char kNoAddress[] = QT_TRANSLATE_NOOP("phodex::Jobs", "请先输入要获取相册的网址或QQ号");
constexpr char kNoScheme[] =
    QT_TRANSLATE_NOOP("phodex::Jobs", "输入的网址无效，请输入以http://或https://开头的完整网址");

// An owner or sub folder becomes one clean path component ending with "/".
QString FolderLevel(QString text) {
    SanitizeName(text);
    text = CutToBytes(text, kMaxComponentBytes);
    // Empty text stays empty rather than becoming "/", so an absent level adds nothing to a path.
    if (!text.isEmpty())
        text += QLatin1Char('/');
    return text;
}

} // namespace

void RequestListStop(Session& session) {
    RequestJobStop(session.listState, session.listStopFlag);
}

ListJob::ListJob(const JobEnv& env, std::function<void(const Listing&)> pressDownload)
    : m_env(env), m_pressDownload(std::move(pressDownload)),
      m_slot(env.session.listState, env.session.listStopFlag, env.observer, JobKind::List) {}

void ListJob::wait() {
    m_slot.wait();
}

ListJobResult ListJob::lastResult() const {
    return m_slot.lastResult();
}

// Idle -> running, or the caller learns that a job runs already.
bool ListJob::prepare() {
    Session& s = m_env.session;
    if (!m_slot.claim())
        return false;
    // A thread that let the claim succeed has already released the state, its last step, so this
    // join returns promptly. The claim must come before the albums are cleared, or a running job
    // would lose its albums.
    wait(); // the previous job's thread has passed its last step already
    s.albums.clear();
    m_env.observer.albumsCleared();
    return true;
}

ListStart ListJob::pressGetList(const ListJobRequest& request) {
    Session& s = m_env.session;
    if (!s.ready.load())
        return ListStart::NotReady;
    if (!prepare()) {
        // A press while a list job runs counts as a request to stop that job.
        m_slot.requestStop();
        return ListStart::StopRequested;
    }
    std::error_code error;
    // The lambda copies request, because the caller's object may be gone before the thread runs.
    if (!m_slot.start([this, request] { body(request); }, error)) {
        m_env.prompt.information(
            QCoreApplication::translate("phodex::Jobs", "无法启动获取相册的线程(错误号%1)")
                .arg(error.value()));
        // Nothing was shown yet (showRunning runs only inside body), so the state drops back to
        // idle without telling the observer.
        m_slot.unclaim();
        return ListStart::Failed;
    }
    return ListStart::Started;
}

std::optional<ListJobResult> ListJob::run(const ListJobRequest& request) {
    if (!m_env.session.ready.load() || !prepare())
        return std::nullopt;
    // The body runs on the calling thread and stores its result through m_slot.release, which
    // lastResult then reads back.
    m_slot.run([&] { body(request); });
    return lastResult();
}

void ListJob::body(const ListJobRequest& request) {
    Session& s = m_env.session;
    JobObserver& observer = m_env.observer;
    ExtensionSettings extension = s.extension();
    // Extension settings are read again from the work folder for every job and stored in the
    // session before the listing starts.
    ReadExtensionSettings(s.workDir, InstalledExtensionSwitches(), extension);
    s.setExtension(extension);
    // The user chose this host: a gallery on their own network may be listed.
    TrustTypedHost(QUrl(WithWebScheme(request.address.trimmed())).host(QUrl::FullyEncoded));
    ListJobResult result;
    result.listing = Listing(request.listType);
    result.listing.address = request.address;
    if (request.address.isEmpty()) {
        m_env.prompt.information(QCoreApplication::translate("phodex::Jobs", kNoAddress));
        // The slot is released before showRunning, so the observer is told only of the idle state.
        m_slot.release(result);
        return;
    }
    m_slot.showRunning();
    observer.albumCaption(QCoreApplication::translate("phodex::Jobs", "相册列表"));
    observer.statusLine(QCoreApplication::translate("phodex::Jobs", "正在获取相册列表，请稍等..."));
    observer.detailLine(QString());
    const CategoryInfo* category = InstalledCategory(request.listType);
    // A missing category (a type that is not installed) counts as one that takes no bare numbers,
    // so such an address needs a scheme.
    if (!hasWebScheme(request.address) && !(category && category->takesBareNumbers)) {
        m_env.prompt.information(QCoreApplication::translate("phodex::Jobs", kNoScheme));
    } else {
        // A sub type is kept only when the category has a sub-type box and the choice is not
        // kNoSubType.
        if (category && !category->subTypeBox.empty() && request.subTypeBox != kNoSubType)
            result.listing.subType = request.subTypeBox;
        ListJobContext ctx(m_env, result.listing, s.settings(), extension);
        DispatchList(ctx, request.address);
        result.listing = ctx.listing();
        if (ctx.reachedAlbumCap()) {
            observer.detailLine(
                QCoreApplication::translate("phodex::Jobs", "相册太多，只列出了前%1个")
                    .arg(ListJobContext::kAlbumCap));
        }
    }
    // Both branches end here, the bad-address one too: its album count is then 0, because prepare
    // cleared the albums, so no history is written.
    epilogue(request.address, result);
}

void ListJob::pushHistory(const QString& address, ListJobResult& result) {
    Session& s = m_env.session;
    // The address counts as recorded only when the update reports a change; only then are the
    // observer told and the settings saved. An empty work folder skips the save.
    result.addressRecorded = s.updateSettings(
        [&](SettingsRecord& record) { return PushRecent(record, RecentList::Addresses, address); });
    if (!result.addressRecorded)
        return;
    m_env.observer.addressRecorded(address);
    if (!s.workDir.isEmpty())
        SaveSettings(s.workDir, s.settings());
}

void ListJob::startAtOnce(const Listing& listing) {
    // Every album is ticked before the download is pressed, so the download job is handed all of
    // them.
    m_env.observer.allAlbumsSelected();
    if (m_pressDownload)
        m_pressDownload(listing);
}

// The job counts as idle only after the history and the start-at-once request
// are dealt with, so a new list job cannot drop the albums under them.
void ListJob::epilogue(const QString& address, ListJobResult& result) {
    Session& s = m_env.session;
    JobObserver& observer = m_env.observer;
    // Owner and sub folders are cleaned here for both branches, turning whatever the listing found
    // into single path components.
    result.listing.ownerFolder = FolderLevel(result.listing.ownerFolder);
    result.listing.subFolder = FolderLevel(result.listing.subFolder);
    result.albumCount = s.albums.count();
    observer.albumCaption(
        QCoreApplication::translate("phodex::Jobs", "相册列表(共%1个)").arg(result.albumCount));
    observer.statusLine(QCoreApplication::translate("phodex::Jobs", "获取相册列表完成，共%1个")
                            .arg(result.albumCount));
    if (result.albumCount > 0)
        pushHistory(address, result);
    if (result.listing.startAtOnce)
        startAtOnce(result.listing);
    // Released last, so nothing can claim the slot and clear the albums while the history or
    // start-at-once steps still use them.
    m_slot.release(result);
}

} // namespace phodex
