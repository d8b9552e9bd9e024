// SPDX-License-Identifier: MIT
#include "jobs/jobslot.h"

#include "net/cancel.h"

namespace phodex {

void RequestJobStop(std::atomic<JobState>& state, std::atomic<bool>& stopFlag) {
    JobState running = JobState::Running;
    // On failure compare_exchange loads the current state into running, so this second test raises
    // the flag again for a repeated stop. An idle state leaves the flag alone.
    if (state.compare_exchange_strong(running, JobState::StopRequested) ||
        running == JobState::StopRequested)
        stopFlag = true;
}

JobSlotCore::JobSlotCore(std::atomic<JobState>& state, std::atomic<bool>& stopFlag,
                         JobObserver& observer, JobKind kind)
    : m_state(state), m_stopFlag(stopFlag), m_observer(observer), m_kind(kind) {}

JobSlotCore::~JobSlotCore() {
    // This is harmless when no job runs: requestStop changes nothing on an idle state, and the
    // join only waits for a thread that exists.
    requestStop();
    m_thread.join();
}

bool JobSlotCore::claim() {
    JobState idle = JobState::Idle;
    if (!m_state.compare_exchange_strong(idle, JobState::Running))
        return false;
    // The flag comes down only after Running is won. A stop that lands between the exchange and
    // this store has already turned the state to StopRequested.
    m_stopFlag = false;
    // A stop asked for between the two steps above must not be lost.
    if (stopRequested())
        m_stopFlag = true;
    return true;
}

void JobSlotCore::unclaim() {
    m_state = JobState::Idle;
}

bool JobSlotCore::start(std::function<void()> body, std::error_code& error) {
    return m_thread.start([this, body = std::move(body)] { run(body); }, error);
}

void JobSlotCore::run(const std::function<void()>& body) {
    // The scope lasts exactly as long as the body's call, so fetches and waits inside the body see
    // m_stopFlag.
    const CancelScope stoppable(&m_stopFlag);
    body();
}

void JobSlotCore::release(const std::function<void()>& lastWords) {
    // The state goes idle before lastWords and the notice, so code that reacts to either can claim
    // the slot again.
    m_state = JobState::Idle;
    if (lastWords)
        lastWords();
    m_observer.jobStateChanged(m_kind, JobState::Idle);
}

} // namespace phodex
