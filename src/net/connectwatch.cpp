// SPDX-License-Identifier: MIT
#include "net/connectwatch.h"

namespace phodex {

namespace {

ConnectWatcher& watcher() {
    static ConnectWatcher instance;
    return instance;
}

} // namespace

void setConnectWatcher(ConnectWatcher w) {
    watcher() = std::move(w);
}

void notifyConnectWatcher(const QHostAddress& peer, quint16 port) {
    if (const ConnectWatcher& w = watcher())
        w(peer, port);
}

} // namespace phodex
