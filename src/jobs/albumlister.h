// SPDX-License-Identifier: MIT
#pragma once

#include "core/jobcontext.h"
#include "jobs/addpicture.h"
#include "jobs/heldobserver.h"
#include "jobs/jobthread.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace phodex {

// One ticked album as its picture operations listed it, in a context of its
// own: listing the next album never touches this one's pictures or folder.
class ListedAlbum {
public:
    // held: the album's lines wait for release().
    ListedAlbum(const DownloadJobContext& job, int index, bool held);

    // Runs the album's picture operations on the calling thread.
    void list();
    void release() { m_observer.release(); }

    int index() const { return m_index; }
    DownloadJobContext& ctx() { return m_ctx; }
    // False: the category and variant have no picture operation.
    bool known() const { return m_known; }
    // A stop was asked for while the album was listed: its list may be cut off.
    bool stopped() const { return m_stopped; }

private:
    const int m_index;
    HeldObserver m_observer;
    JobEnv m_env;
    DownloadJobContext m_ctx;
    bool m_known = true;
    bool m_stopped = false;
};

// Lists the ticked albums in order. Ahead: on a thread of its own, as far
// beyond the last album taken as kAlbumsAhead albums or kPicturesAhead listed
// pictures allow, so that the small albums after a big one are listed while
// the big one downloads; one album is listed at a time either way, so the
// sites see the same requests in the same order. Otherwise each album is
// listed when it is taken, on the taker's thread.
class AlbumLister {
public:
    // What may wait listed, not yet taken: enough to keep the downloads fed
    // while a few lists stay small in memory.
    static constexpr size_t kAlbumsAhead = 8;
    static constexpr int kPicturesAhead = 20000;

    AlbumLister(const DownloadJobContext& job, std::vector<int> albums, bool ahead);
    // Closes.
    ~AlbumLister();
    AlbumLister(const AlbumLister&) = delete;
    AlbumLister& operator=(const AlbumLister&) = delete;

    // Album k of the list, completely listed; its lines reach the window from
    // the moment it is asked for. From then on album k + 1 may be listed.
    // nullptr when the listing ended before album k (a stop).
    std::unique_ptr<ListedAlbum> take(size_t k);
    // Starts no further album and waits until the one being listed is done:
    // after a stop, at the listing's next check.
    void close();

private:
    void listAhead();
    ListedAlbum* startAhead(size_t k);

    const DownloadJobContext& m_job;
    const std::vector<int> m_albums;
    bool m_ahead;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // The albums started and not yet taken, in order: the first is at
    // position m_taken; all are listed but the last while m_listed < m_started.
    std::deque<std::unique_ptr<ListedAlbum>> m_waiting;
    size_t m_taken = 0;        // albums taken
    size_t m_started = 0;      // albums whose listing began
    size_t m_listed = 0;       // albums whose listing ended
    int m_waitingPictures = 0; // pictures of the listed albums not yet taken
    bool m_ended = false;      // the listing thread starts no further album
    bool m_closed = false;     // the taker wants no further album
    JobThread m_thread;        // last: it ends before the rest goes
};

} // namespace phodex
