// SPDX-License-Identifier: MIT
#include "support/doubles/recordingobserver.h"

namespace phodex {

// Every event line is appended under this one lock, so lines from several job threads land whole
// and in the order the lock was taken.
void RecordingJobObserver::record(const QString& line) {
    std::lock_guard lock(m_mutex);
    m_events.append(line);
}

void RecordingJobObserver::albumsCleared() {
    record(QStringLiteral("cleared"));
}

// The line and the index are stored under one lock so events() and addedIndices() agree; the
// callback runs after the lock is released, so it may call back into this observer without
// deadlocking on the non-recursive mutex.
void RecordingJobObserver::albumAdded(int index) {
    {
        std::lock_guard lock(m_mutex);
        m_events.append(QStringLiteral("added:%1").arg(index));
        m_added.push_back(index);
    }
    if (onAlbumAdded)
        onAlbumAdded(index);
}

void RecordingJobObserver::albumsRefilled() {
    record(QStringLiteral("refilled"));
}
void RecordingJobObserver::allAlbumsSelected() {
    record(QStringLiteral("selectall"));
}
void RecordingJobObserver::albumCaption(const QString& text) {
    record("caption:" + text);
}
void RecordingJobObserver::statusLine(const QString& text) {
    record("status:" + text);
}
void RecordingJobObserver::detailLine(const QString& text) {
    record("detail:" + text);
}

// Any kind other than List is written as "download", and the state as its integer value, as
// "state:list:0"; the callback runs after the line is stored and outside the lock.
void RecordingJobObserver::jobStateChanged(JobKind kind, JobState state) {
    const char* name = kind == JobKind::List ? "list" : "download";
    record(QStringLiteral("state:%1:%2").arg(QLatin1String(name)).arg(int(state)));
    if (onStateChanged)
        onStateChanged(kind, state);
}

void RecordingJobObserver::albumStarted(int position, int count, const QString& name) {
    record(QStringLiteral("album:%1/%2:%3").arg(position).arg(count).arg(name));
}

// The bytes are stored under the lock first and the text line afterwards through record(), taking
// the same lock twice in turn rather than nested.
void RecordingJobObserver::progress(int done, int total, qint64 bytes) {
    {
        std::lock_guard lock(m_mutex);
        m_bytes.push_back(bytes);
    }
    record(QStringLiteral("progress:%1/%2").arg(done).arg(total));
}

void RecordingJobObserver::addressRecorded(const QString& text) {
    record("recorded:" + text);
}

QStringList RecordingJobObserver::events() const {
    std::lock_guard lock(m_mutex);
    return m_events;
}

// Keeps only lines that start with prefix and strips it, so "status:" turns "status:done" into
// "done"; an empty prefix returns every line.
QStringList RecordingJobObserver::eventsWith(const QString& prefix) const {
    std::lock_guard lock(m_mutex);
    QStringList found;
    for (const QString& line : m_events) {
        if (line.startsWith(prefix))
            found.append(line.mid(prefix.size()));
    }
    return found;
}

// Like the other getters it returns a copy made under the lock, so a test can read while a job
// still calls in.
std::vector<int> RecordingJobObserver::addedIndices() const {
    std::lock_guard lock(m_mutex);
    return m_added;
}

std::vector<qint64> RecordingJobObserver::progressBytes() const {
    std::lock_guard lock(m_mutex);
    return m_bytes;
}

} // namespace phodex
