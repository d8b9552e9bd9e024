// SPDX-License-Identifier: MIT
#include "net/connectwatch.h"

namespace phodex {

namespace {

ConnectWatcher& watcher() {
    // The watcher is a function-local static, so it exists once it is first used by either
    // function.
    static ConnectWatcher instance;
    return instance;
}

} // namespace

void setConnectWatcher(ConnectWatcher w) {
    watcher() = std::move(w);
}

bool notifyConnectWatcher(const QHostAddress& peer, quint16 port) {
    const ConnectWatcher& w = watcher();
    // With no watcher set, every connection goes ahead.
    return !w || w(peer, port);
}

} // namespace phodex
