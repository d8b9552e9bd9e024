// SPDX-License-Identifier: MIT
#include "net/cookiejar.h"

#include "net/backgroundsaver.h"
#include "net/cookiestore.h"
#include "net/netscapecookies.h"

#include <QFile>

#include <algorithm>

namespace phodex {

namespace {

// Stores one cookie the way `store` says and keeps the jar within its limits.
template <typename Store>
void storeWithinLimits(CookieStore& cookies, Store store, std::vector<CookieChangeEvent>& events) {
    // store() yields an event only when the jar changed. Only an added cookie can push the jar
    // over its limits, and keepWithinLimits may then append removal events for evicted cookies.
    if (std::optional<CookieChangeEvent> event = store()) {
        events.push_back(*event);
        if (event->change == CookieChange::Added)
            cookies.keepWithinLimits(event->cookie, events);
    }
}

} // namespace

// The saver calls writePending in the background once kCookieSaveDelay has passed after a change.
CookieJar::CookieJar()
    : m_store(std::make_unique<CookieStore>()),
      m_saver(std::make_unique<BackgroundSaver>([this] { writePending(); }, kCookieSaveDelay)) {}

// The saver goes first so that no background write can run during or after the final one, which
// then writes any changes still unsaved.
CookieJar::~CookieJar() {
    m_saver.reset();
    writePending();
}

CookieJar& CookieJar::instance() {
    static CookieJar jar;
    return jar;
}

// Only names and values are sent, joined as "a=1; b=2"; an empty header means no cookie applies.
QByteArray CookieJar::cookieHeaderFor(const QUrl& url) const {
    QByteArray header;
    for (const QNetworkCookie& cookie : cookiesFor(url)) {
        if (!header.isEmpty())
            header += "; ";
        header += cookie.toRawForm(QNetworkCookie::NameAndValueOnly);
    }
    return header;
}

void CookieJar::storeSetCookie(const QUrl& url, const QByteArray& setCookieValue) {
    // Parsing happens outside the lock. Listeners are called from afterChanges once the lock is
    // released.
    const QList<QNetworkCookie> parsed = QNetworkCookie::parseCookies(setCookieValue);
    std::vector<CookieChangeEvent> events;
    {
        std::lock_guard lock(m_mutex);
        for (const QNetworkCookie& cookie : parsed)
            storeWithinLimits(
                *m_store, [&] { return m_store->put(cookie, url); }, events);
    }
    afterChanges(events);
}

QList<QNetworkCookie> CookieJar::cookiesFor(const QUrl& url) const {
    std::lock_guard lock(m_mutex);
    return m_store->cookiesToSend(url);
}

QList<QNetworkCookie> CookieJar::allCookies() const {
    std::lock_guard lock(m_mutex);
    return m_store->liveCookies();
}

bool CookieJar::insert(const QNetworkCookie& cookie, const QUrl& origin) {
    std::vector<CookieChangeEvent> events;
    {
        std::lock_guard lock(m_mutex);
        storeWithinLimits(
            *m_store, [&] { return m_store->adopt(cookie, origin); }, events);
    }
    // No event means adopt left the jar unchanged, and then nobody is told and nothing is saved.
    if (events.empty())
        return false;
    afterChanges(events);
    return true;
}

bool CookieJar::remove(const QNetworkCookie& cookie) {
    std::optional<CookieChangeEvent> event;
    {
        std::lock_guard lock(m_mutex);
        event = m_store->take(cookie);
    }
    if (!event)
        return false;
    afterChanges({*event});
    return true;
}

void CookieJar::clear() {
    std::vector<CookieChangeEvent> events;
    {
        std::lock_guard lock(m_mutex);
        // The loop walks a list taken before any removal, so each take works on cookies that were
        // live at the start.
        for (const QNetworkCookie& cookie : m_store->liveCookies()) {
            if (auto event = m_store->take(cookie))
                events.push_back(*event);
        }
    }
    afterChanges(events);
}

int CookieJar::addListener(Listener listener) {
    std::lock_guard lock(m_mutex);
    m_listeners.emplace_back(m_nextListenerId, std::move(listener));
    return m_nextListenerId++;
}

void CookieJar::removeListener(int id) {
    std::lock_guard lock(m_mutex);
    std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
}

bool CookieJar::load(const QString& path) {
    const NetscapeFile file = readNetscapeFile(path);
    // An existing file that cannot be read fails before anything changes, the path included. A
    // missing file is accepted: the jar keeps its cookies and saves to that path.
    if (!file.readable && QFile::exists(path))
        return false;
    std::vector<CookieChangeEvent> events;
    {
        std::lock_guard lock(m_mutex);
        // Cookies the jar got before the file was read must reach the file too.
        if (!m_store->liveCookies().isEmpty())
            ++m_changes;
        m_storePath = path;
        for (const QNetworkCookie& cookie : file.cookies)
            storeWithinLimits(
                *m_store, [&] { return m_store->adopt(cookie, QUrl()); }, events);
    }
    afterChanges(events);
    // The save is scheduled even when the file added nothing, so cookies counted in m_changes
    // above still reach the file.
    scheduleSave();
    return true;
}

void CookieJar::setStorePath(const QString& path) {
    {
        std::lock_guard lock(m_mutex);
        m_storePath = path;
        ++m_changes;
    }
    scheduleSave();
}

QString CookieJar::storePath() const {
    std::lock_guard lock(m_mutex);
    return m_storePath;
}

bool CookieJar::flush() {
    return writePending();
}

// The result counts cookies that changed the jar, each once even if its adding evicted others, or
// -1 for an unreadable file. For example, 3 cookies where 2 are added, 1 is oversized and one
// eviction occurs give 2, with notKept also 2.
int CookieJar::importNetscape(const QString& path, int* notKept) {
    const NetscapeFile file = readNetscapeFile(path);
    if (!file.readable)
        return -1;
    std::vector<CookieChangeEvent> events;
    int changed = 0;
    int refused = 0;
    {
        std::lock_guard lock(m_mutex);
        for (const QNetworkCookie& cookie : file.cookies) {
            const std::size_t before = events.size();
            storeWithinLimits(
                *m_store, [&] { return m_store->adopt(cookie, QUrl()); }, events);
            changed += events.size() > before ? 1 : 0;
            refused += events.size() == before &&
                               cookie.name().size() + cookie.value().size() > kMaxCookieBytes
                           ? 1
                           : 0;
        }
    }
    const int evicted = int(std::count_if(events.begin(), events.end(), [](const auto& e) {
        return e.change == CookieChange::Removed;
    }));
    afterChanges(events);
    if (notKept)
        *notKept = refused + evicted;
    return changed;
}

void CookieJar::afterChanges(const std::vector<CookieChangeEvent>& events) {
    if (events.empty())
        return;
    // Listeners are copied under the lock and called outside it, so a listener may call back into
    // the jar without deadlocking on m_mutex.
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(m_mutex);
        ++m_changes;
        for (const auto& entry : m_listeners)
            listeners.push_back(entry.second);
    }
    for (const CookieChangeEvent& event : events) {
        for (const Listener& listener : listeners)
            listener(event.cookie, event.change);
    }
    scheduleSave();
}

void CookieJar::scheduleSave() {
    {
        std::lock_guard lock(m_mutex);
        // Nothing is scheduled without a store path or while the saved count already matches the
        // change count.
        if (m_storePath.isEmpty() || m_saved == m_changes)
            return;
    }
    m_saver->changed();
}

bool CookieJar::writePending() {
    // m_writeMutex keeps the saver, flush and the destructor from writing the file at once.
    std::lock_guard writing(m_writeMutex);
    QString path;
    QList<QNetworkCookie> cookies;
    quint64 changes = 0;
    {
        std::lock_guard lock(m_mutex);
        if (m_storePath.isEmpty())
            return false;
        if (m_saved == m_changes)
            return true;
        changes = m_changes;
        path = m_storePath;
        cookies = m_store->liveCookies();
    }
    // The file is written outside m_mutex from a snapshot. m_saved takes the snapshot's count, so
    // changes made during the write stay pending and are written later.
    if (!writeNetscapeFile(path, cookies))
        return false;
    std::lock_guard lock(m_mutex);
    m_saved = changes;
    return true;
}

} // namespace phodex
