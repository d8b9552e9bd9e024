// SPDX-License-Identifier: MIT
#pragma once

#include "net/pacer.h"
#include "support/fakesite.h"

#include <atomic>

// The loopback site a target's requests go to. Every host's ports 80 and 443
// lead to it; a connection anywhere else on this machine or its network is a
// finding, whatever the engine's own judgement said; an address on the
// internet that a page names is refused, never connected to.
namespace phodex::fuzz {

void RouteEngineToFuzzSite(const test::FakeSite& site);

// Pauses cost nothing, and keep nothing: a run may ask for millions.
class NoWaitPacer final : public Pacer {
public:
    void sleepMs(qint64 ms) override { m_now += ms; }
    qint64 nowMs() override { return m_now; }
    quint32 random(quint32 bound) override { return bound == 0 ? 0 : ++m_seed % bound; }

private:
    std::atomic<qint64> m_now{1'600'000'000'000};
    std::atomic<quint32> m_seed{0};
};

} // namespace phodex::fuzz
