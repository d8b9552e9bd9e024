// SPDX-License-Identifier: MIT
#include "jobs/albumlister.h"

#include "jobs/picturewalk.h"
#include "net/cancel.h"

namespace phodex {

ListedAlbum::ListedAlbum(const DownloadJobContext& job, int index, bool held)
    : m_index(index), m_observer(job.env.observer, held), m_env{job.env.session, job.env.siteValues,
                                                                job.env.sites,   m_observer,
                                                                job.env.prompt,  job.env.browser,
                                                                job.env.keys,    job.env.shell},
      m_ctx(job, m_env) {}

void ListedAlbum::list() {
    Session& s = m_ctx.session();
    m_ctx.beginAlbum(m_index);
    if (s.downState.load() == JobState::StopRequested) {
        m_stopped = true;
        return;
    }
    m_known = WalkPictureOperations(m_ctx, m_index);
    m_stopped = s.downState.load() == JobState::StopRequested;
}

AlbumLister::AlbumLister(const DownloadJobContext& job, std::vector<int> albums, bool ahead)
    : m_job(job), m_albums(std::move(albums)), m_ahead(ahead) {
    std::error_code error;
    // Without a thread of its own each album is listed at its turn.
    if (m_ahead && !m_thread.start([this] { listAhead(); }, error))
        m_ahead = false;
}

AlbumLister::~AlbumLister() {
    close();
}

void AlbumLister::close() {
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

std::unique_ptr<ListedAlbum> AlbumLister::take(size_t k) {
    if (k >= m_albums.size())
        return nullptr;
    if (!m_ahead) {
        auto album = std::make_unique<ListedAlbum>(m_job, m_albums[k], false);
        album->list();
        return album;
    }
    ListedAlbum* turn = nullptr;
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_ended || k < m_started; });
        if (k >= m_started || k != m_taken)
            return nullptr;
        // Only this thread pops, so the album stays where it is meanwhile.
        turn = m_waiting.front().get();
    }
    // Its turn has come: what it found so far, and the rest as it comes.
    turn->release();
    std::unique_ptr<ListedAlbum> album;
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return k < m_listed; });
        album = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_taken = k + 1;
        m_waitingPictures -= album->ctx().listedCount();
    }
    m_changed.notify_all();
    return album;
}

// Makes the album at position k the one being listed once the bounds allow;
// nullptr when no further album is to be listed.
ListedAlbum* AlbumLister::startAhead(size_t k) {
    std::unique_lock lock(m_mutex);
    // The album the taker waits for is always listed; the ones after it
    // while the bounds allow.
    m_changed.wait(lock, [&] {
        return m_closed || k == m_taken ||
               (k < m_taken + kAlbumsAhead && m_waitingPictures < kPicturesAhead);
    });
    if (m_closed || m_job.session().downState.load() == JobState::StopRequested)
        return nullptr;
    m_waiting.push_back(std::make_unique<ListedAlbum>(m_job, m_albums[k], true));
    m_started = k + 1;
    return m_waiting.back().get();
}

void AlbumLister::listAhead() {
    // Its pacing waits and requests end at once on a stop, as the job's own do.
    const CancelScope stoppable(&m_job.session().stopFlag);
    for (size_t k = 0; k < m_albums.size(); ++k) {
        ListedAlbum* listing = startAhead(k);
        if (!listing)
            break;
        m_changed.notify_all();
        listing->list();
        {
            std::lock_guard lock(m_mutex);
            m_listed = k + 1;
            m_waitingPictures += listing->ctx().listedCount();
        }
        m_changed.notify_all();
    }
    {
        std::lock_guard lock(m_mutex);
        m_ended = true;
    }
    m_changed.notify_all();
}

} // namespace phodex
