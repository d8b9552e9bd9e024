// SPDX-License-Identifier: MIT
#include "ui/thumbnailloader.h"

#include "net/fetch.h"
#include "settings/makefolder.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>

namespace phodex {

namespace {

// Time limit for each cover fetch, in milliseconds (20 seconds), passed to CUrlRequest.
constexpr std::uint32_t kCoverTimeoutMs = 20000;

} // namespace

ThumbnailLoader::ThumbnailLoader(const QString& cacheFolder, QSize coverSize)
    : m_folder(cacheFolder), m_coverSize(coverSize) {}

ThumbnailLoader::~ThumbnailLoader() {
    stop();
}

// Ignored once stop has run. The worker thread is started on the first request, under the lock,
// and requests are served in queue order.
void ThumbnailLoader::request(int batch, int albumIndex, const QString& coverAddress) {
    std::lock_guard lock(m_mutex);
    if (m_stopping)
        return;
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
    m_queue.push_back({batch, albumIndex, coverAddress});
    m_wake.notify_one();
}

// Drops the waiting requests and sets the cancel flag only if a fetch is running. That fetch's
// result is still emitted with its batch number, which the receiver compares with its own.
void ThumbnailLoader::cancel() {
    std::lock_guard lock(m_mutex);
    m_queue.clear();
    if (m_working)
        m_cancel = true;
}

// Permanent: after this call, request does nothing. The lock is released before the join because
// run needs the mutex in order to see m_stopping and exit.
void ThumbnailLoader::stop() {
    {
        std::lock_guard lock(m_mutex);
        m_queue.clear();
        m_stopping = true;
        m_cancel = true;
        m_wake.notify_one();
    }
    if (m_thread.joinable())
        m_thread.join();
}

bool ThumbnailLoader::busy() const {
    std::lock_guard lock(m_mutex);
    return m_working || !m_queue.empty();
}

void ThumbnailLoader::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        // m_cancel is cleared for each request, so a cancel aimed at the previous fetch cannot
        // abort this one. The lock is dropped while fetching, so callers never wait for the
        // network.
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_stopping)
            return;
        const Request request = m_queue.front();
        m_queue.pop_front();
        m_working = true;
        m_cancel = false;
        lock.unlock();
        const QImage cover = fetch(request);
        lock.lock();
        m_working = false;
        if (m_stopping)
            return;
        emit loaded(request.batch, request.album, cover);
        if (m_queue.empty())
            emit idle(request.batch);
    }
}

QImage ThumbnailLoader::fetch(const Request& request) {
    if (request.address.isEmpty() ||
        !MakeFolderPath(m_folder, nullptr, kPrivateFolderMode).isEmpty())
        return {};
    // Cache files are named by album index.
    const QString path = QDir(m_folder).filePath(QStringLiteral("%1.jpg").arg(request.album));
    // The cache is ours: a cover of an earlier listing makes room for this one.
    QFile::remove(path);
    CUrlRequest fetchRequest(request.address, path, kCoverTimeoutMs);
    fetchRequest.headers = QStringLiteral("Referer: %1").arg(request.address);
    fetchRequest.cancel = &m_cancel;
    CUrlResponse response;
    if (!Fetch(response, fetchRequest, 0))
        return {};
    return LoadCover(path, m_coverSize);
}

// Scales the picture to fit and centres it on a white canvas. For example, a 400x200 picture with
// a 120x90 cover size scales to 120x60 and is drawn at (0, 15).
QImage ThumbnailLoader::LoadCover(const QString& path, QSize coverSize) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        return {};
    const QImage scaled = picture.scaled(coverSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage cover(coverSize, QImage::Format_RGB888);
    cover.fill(Qt::white);
    QPainter painter(&cover);
    painter.drawImage((coverSize.width() - scaled.width()) / 2,
                      (coverSize.height() - scaled.height()) / 2, scaled);
    return cover;
}

} // namespace phodex
