// SPDX-License-Identifier: MIT
#pragma once

#include "core/jobstate.h"
#include "core/seams/jobobserver.h"
#include "jobs/jobthread.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <system_error>

namespace phodex {

// Asks the job that holds state to stop: its state and its stop flag, both
// lock-free, so a signal handler may call it. Nothing happens while no job
// holds the state.
void RequestJobStop(std::atomic<JobState>& state, std::atomic<bool>& stopFlag);

// The life of one job: taking the state from idle, the thread the body runs
// on with the stop flag ending its fetches and waits, and handing the state
// back. The state and the flag belong to the session: whoever may stop the
// job reads them there, and two jobs of one kind share them.
class JobSlotCore {
public:
    JobSlotCore(std::atomic<JobState>& state, std::atomic<bool>& stopFlag, JobObserver& observer,
                JobKind kind);
    // Asks a running job to stop and waits for its thread.
    ~JobSlotCore();
    JobSlotCore(const JobSlotCore&) = delete;
    JobSlotCore& operator=(const JobSlotCore&) = delete;

    // Idle -> running, shown to no one yet; false when a job holds the state.
    // The flag left up by the last job's stop comes down; a stop asked for
    // from now on stays.
    bool claim();
    // Gives a claim back before anything was shown (no thread could be made).
    void unclaim();
    // Runs body on the slot's thread, once the previous one has ended; false,
    // with error set, when no thread could be made. The slot must be claimed.
    bool start(std::function<void()> body, std::error_code& error);
    // Runs body on the calling thread, stoppable the same way.
    void run(const std::function<void()>& body);
    void requestStop() { RequestJobStop(m_state, m_stopFlag); }
    bool stopRequested() const { return m_state.load() == JobState::StopRequested; }
    void showRunning() { m_observer.jobStateChanged(m_kind, JobState::Running); }
    // Back to idle, then lastWords, then the idle state is shown: whoever
    // reacts to either may start the next job at once.
    void release(const std::function<void()>& lastWords = {});
    // Waits until the slot's thread has ended.
    void wait() { m_thread.join(); }

private:
    std::atomic<JobState>& m_state;
    std::atomic<bool>& m_stopFlag;
    JobObserver& m_observer;
    const JobKind m_kind;
    JobThread m_thread;
};

// A job slot that also keeps the result of the last job, readable from any
// thread.
template <class Result> class JobSlot : public JobSlotCore {
public:
    using JobSlotCore::JobSlotCore;

    // Stores result, then releases the state.
    void release(Result result, const std::function<void()>& lastWords = {}) {
        {
            std::lock_guard lock(m_mutex);
            m_result = std::move(result);
        }
        JobSlotCore::release(lastWords);
    }
    Result lastResult() const {
        std::lock_guard lock(m_mutex);
        return m_result;
    }

private:
    mutable std::mutex m_mutex;
    Result m_result;
};

} // namespace phodex
