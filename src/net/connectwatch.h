// SPDX-License-Identifier: MIT
#pragma once

#include <QHostAddress>

#include <functional>

// Every connection the engine opens or reuses, before anything is sent on it:
// for harnesses that check where the engine went, and that keep it from
// going anywhere but where they allow.
namespace phodex {

// False refuses the connection, as a refused place is refused.
using ConnectWatcher = std::function<bool(const QHostAddress& peer, quint16 port)>;

// Called on the fetching thread; empty: none, every connection the engine's
// own judgement allows goes ahead. Set before requests run, not while they do.
void setConnectWatcher(ConnectWatcher watcher);
bool notifyConnectWatcher(const QHostAddress& peer, quint16 port);

} // namespace phodex
