// SPDX-License-Identifier: MIT
#pragma once

#include <QHostAddress>

#include <functional>

// Every connection the engine opens, as it opens it: for diagnostics, and
// for harnesses that check where the engine went.
namespace phodex {

using ConnectWatcher = std::function<void(const QHostAddress& peer, quint16 port)>;

// Called on the fetching thread for each new connection; empty: none.
// Set before requests run, not while they do.
void setConnectWatcher(ConnectWatcher watcher);
void notifyConnectWatcher(const QHostAddress& peer, quint16 port);

} // namespace phodex
