// SPDX-License-Identifier: MIT
#include "jobs/picturelistjob.h"

#include "core/seams/jobobserver.h"
#include "core/seams/userprompt.h"
#include "core/webaddress.h"
#include "download/manager.h"
#include "download/postprocess.h"
#include "jobs/addpicture.h"
#include "jobs/downloadjob.h"
#include "jobs/downloadjoblist.h"
#include "jobs/picturewalk.h"

#include <QCoreApplication>

namespace phodex {

namespace {

// Collects what a picture operation hands over; makes no folder and names nothing.
class CollectingContext final : public PictureContext {
public:
    using PictureContext::PictureContext;

    // The address is rewritten in place with a web scheme, so the caller sees the completed form.
    // An address may carry more lines separated by CRLF, and only the text before the first CRLF
    // is kept: "a\r\nb" keeps "a". An empty first line adds nothing.
    void addPicture(QString& url, const QString&, const QString&, int,
                    const std::optional<QString>&) override {
        url = WithWebScheme(url);
        // Only the first address: a list for another program must not fetch a picture twice.
        const QString first = url.section(QStringLiteral("\r\n"), 0, 0);
        if (!first.isEmpty())
            urls << first;
    }
    // One context per album: everything it took is the current album's.
    int listedCount() const override { return int(urls.size()); }

    // The addresses in the order the operations handed them over; ListAlbumPictures returns this
    // list as it stands.
    QStringList urls;
};

} // namespace

// The slot is bound to the download state and the shared stop flag. This is what makes an import
// or export exclude a download job and lets the download stop end it.
PictureListJob::PictureListJob(const JobEnv& env)
    : m_env(env),
      m_slot(env.session.downState, env.session.stopFlag, env.observer, JobKind::Download) {}

void PictureListJob::wait() {
    m_slot.wait();
}

// The running look is shown only after the claim succeeded, so a refused start changes nothing on
// screen.
bool PictureListJob::claim() {
    if (!m_slot.claim())
        return false;
    m_slot.showRunning();
    return true;
}

// When the thread cannot be created, the user is told, and end gives the download state back with
// an empty status line. The result is still true, because the claim itself succeeded.
bool PictureListJob::start(std::function<void()> body) {
    if (!claim())
        return false;
    // The previous run has passed its last step already.
    std::error_code error;
    if (!m_slot.start(std::move(body), error)) {
        m_env.prompt.information(QStringLiteral("Create thread:GetListFunc failed."));
        end(QString());
    }
    return true;
}

// The state is idle before the last words are shown: whoever reacts to them
// may start the next job at once.
void PictureListJob::end(const QString& status) {
    // The detail line is emptied along with the status, so only the final status stays on screen.
    m_slot.release([&] {
        m_env.observer.statusLine(status);
        m_env.observer.detailLine(QString());
    });
}

// The same claim as the threaded jobs, but the body runs on the calling thread. The release shows
// no last words, because the command line reports the outcome itself.
std::optional<DownloadOutcome> PictureListJob::import(const QStringList& addresses,
                                                      const QString& folder,
                                                      const DownloadParams& params) {
    if (!claim())
        return std::nullopt;
    std::optional<DownloadOutcome> outcome;
    m_slot.run([&] { outcome = download(addresses, folder, params); });
    m_slot.release();
    return outcome;
}

DownloadOutcome PictureListJob::download(const QStringList& addresses, const QString& folder,
                                         const DownloadParams& params) {
    // The addresses become one download list into the folder. The manager watches the session's
    // stop flag and counts itself among the running downloads.
    const CDownList list = MakeAddressDownload(addresses, folder);
    return DownloadManager(list, params, {m_env.session.stopFlag, m_env.session.downloadsRunning},
                           m_env.observer);
}

bool PictureListJob::startImport(const QStringList& addresses, const QString& folder,
                                 const DownloadParams& params) {
    // The lambda copies the addresses, folder and params, so the thread does not depend on the
    // caller's objects once start returns.
    return start([=, this] { runImport(addresses, folder, params); });
}

bool PictureListJob::startExport(const std::vector<int>& albums, const Listing& listing,
                                 const QString& path) {
    return start([=, this] { runExport(albums, listing, path); });
}

void PictureListJob::runImport(const QStringList& addresses, const QString& folder,
                               const DownloadParams& params) {
    m_env.observer.statusLine(
        QCoreApplication::translate("phodex::Jobs", "正在下载导入的文件，共%1个网址")
            .arg(addresses.size()));
    m_env.observer.detailLine(QCoreApplication::translate("phodex::Jobs", "已开始下载图片"));
    const DownloadOutcome outcome = download(addresses, folder, params);
    if (!outcome.writeFailure.isEmpty())
        m_env.prompt.information(WriteFailureMessage(outcome));
    // Both texts report saved over total. Which one is shown depends only on whether the manager
    // reports that it was stopped.
    end(outcome.stopped ? QCoreApplication::translate("phodex::Jobs", "下载已终止，已下载%1/%2")
                              .arg(outcome.saved)
                              .arg(outcome.total)
                        : QCoreApplication::translate("phodex::Jobs", "下载完毕，已下载%1/%2")
                              .arg(outcome.saved)
                              .arg(outcome.total));
}

QStringList PictureListJob::ListAlbumPictures(const JobEnv& env, const Listing& listing,
                                              int albumIndex) {
    Session& s = env.session;
    // A fresh context for each album keeps listedCount at this album's pictures alone, which is
    // what the walk uses to decide on a fallback.
    CollectingContext ctx(env, listing, s.settings(), s.extension());
    WalkPictureOperations(ctx, albumIndex);
    return ctx.urls;
}

void PictureListJob::runExport(const std::vector<int>& albums, const Listing& listing,
                               const QString& path) {
    QStringList urls;
    // The stop flag is checked before each album, so a stop leaves the addresses of the albums
    // already listed.
    for (size_t k = 0; k < albums.size(); ++k) {
        if (m_slot.stopRequested())
            break;
        m_env.observer.statusLine(
            QCoreApplication::translate("phodex::Jobs", "正在获取第%1/%2个图集的图片网址")
                .arg(k + 1)
                .arg(albums.size()));
        urls += ListAlbumPictures(m_env, listing, albums[k]);
        m_env.observer.detailLine(
            QCoreApplication::translate("phodex::Jobs", "已获取到%1张图片信息").arg(urls.size()));
    }
    // This is read after the loop, so a stop that arrives during the last album is still reported
    // as a stop. The file is written in either case, with whatever was gathered.
    const bool stopped = m_slot.stopRequested();
    // A failed write is reported ahead of a stop. Otherwise the count in the text is the number of
    // addresses written, for example 3 albums of 10 pictures each giving 30.
    if (!WriteDownloadList(path, urls))
        end(QCoreApplication::translate("phodex::Jobs", "无法写入文件%1").arg(path));
    else if (stopped)
        end(QCoreApplication::translate("phodex::Jobs", "导出已终止，已写入%1个图片网址")
                .arg(urls.size()));
    else
        end(QCoreApplication::translate("phodex::Jobs", "导出完毕，共%1个图片网址")
                .arg(urls.size()));
}

} // namespace phodex
