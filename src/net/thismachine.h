// SPDX-License-Identifier: MIT
#pragma once

#include <QHostAddress>

// The places a page from a web site has no business sending the program to:
// the services of the user's own machine and of the network it sits in.
// Judged on the address actually connected to, never on how an address is
// spelled, so that a name resolving to one of them is caught too.
namespace phodex {

// Loopback, unspecified, private (10/8, 172.16/12, 192.168/16), shared
// (100.64/10), link-local (169.254/16, fe80::/10), ULA (fc00::/7), multicast,
// broadcast and reserved addresses; an IPv4 address mapped into IPv6 counts
// as itself.
bool IsLocalNetworkAddress(const QHostAddress& address);

// One of the addresses of this machine's own interfaces (its public address
// included), as the system lists them now.
bool IsOwnInterfaceAddress(const QHostAddress& address);

// Either of the above: a connection there is refused unless the user asked for it.
inline bool IsRefusedPeer(const QHostAddress& address) {
    return IsLocalNetworkAddress(address) || IsOwnInterfaceAddress(address);
}

} // namespace phodex
