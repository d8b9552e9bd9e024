// SPDX-License-Identifier: MIT
#include "net/placeguard.h"

#include "net/connectwatch.h"
#include "net/thismachine.h"

#include <QHostAddress>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace phodex {

namespace {

// Reads the port from the raw address, converting it from network byte order; families other than
// IPv4 and IPv6 give 0.
quint16 peerPort(const curl_sockaddr* address) {
    if (address->family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in*>(&address->addr)->sin_port);
    if (address->family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6*>(&address->addr)->sin6_port);
    return 0;
}

} // namespace

// Both hooks get this object as their data, so the guard must outlive the transfer. Clearing
// m_refused means refused() describes only the transfers after this install.
void PlaceGuard::install(CURL* handle, bool anyAddress) {
    m_anyAddress = anyAddress;
    m_refused.clear();
    curl_easy_setopt(handle, CURLOPT_OPENSOCKETFUNCTION, &PlaceGuard::onOpenSocket);
    curl_easy_setopt(handle, CURLOPT_OPENSOCKETDATA, this);
    curl_easy_setopt(handle, CURLOPT_PREREQFUNCTION, &PlaceGuard::beforeRequest);
    curl_easy_setopt(handle, CURLOPT_PREREQDATA, this);
}

// The watcher is consulted even when anyAddress is set, and it can refuse too. A peer refused by
// IsRefusedPeer never reaches the watcher, because of short-circuiting.
bool PlaceGuard::judge(const QHostAddress& peer, quint16 port) {
    // An address that cannot be read cannot be judged either.
    if ((!m_anyAddress && (peer.isNull() || IsRefusedPeer(peer))) ||
        !notifyConnectWatcher(peer, port)) {
        m_refused = peer.isNull() ? QStringLiteral("?") : peer.toString();
        return false;
    }
    return true;
}

curl_socket_t PlaceGuard::onOpenSocket(void* self, curlsocktype, curl_sockaddr* address) {
    auto* guard = static_cast<PlaceGuard*>(self);
    // Runs for each new connection; CURL_SOCKET_BAD makes libcurl fail the connect.
    if (!guard->judge(QHostAddress(&address->addr), peerPort(address)))
        return CURL_SOCKET_BAD;
    // Child programs started later must not inherit the connection.
    return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

// Runs before each request, including one on a reused connection, which onOpenSocket never sees.
int PlaceGuard::beforeRequest(void* self, char* peerIp, char*, int peerPort, int) {
    auto* guard = static_cast<PlaceGuard*>(self);
    const QHostAddress peer(QString::fromLatin1(peerIp));
    return guard->judge(peer, quint16(peerPort)) ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
}

} // namespace phodex
