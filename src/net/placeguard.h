// SPDX-License-Identifier: MIT
#pragma once

#include <QHostAddress>
#include <QString>

#include <curl/curl.h>

namespace phodex {

// Judges every address a transfer opens a connection to, before a byte goes
// out: this machine and its network are refused unless the user chose the
// place (see connectpolicy.h). A connection kept from an earlier transfer is
// judged again before the request goes out on it: the earlier transfer may
// have been allowed a place that this one is not.
class PlaceGuard {
public:
    // `anyAddress`: the user chose this place, nothing is refused.
    void install(CURL* handle, bool anyAddress);
    // The address refused during the transfer, "" when none was.
    const QString& refused() const { return m_refused; }

private:
    static curl_socket_t onOpenSocket(void* self, curlsocktype purpose, curl_sockaddr* address);
    static int beforeRequest(void* self, char* peerIp, char* localIp, int peerPort, int localPort);
    // True when the transfer may go on with this peer.
    bool judge(const QHostAddress& peer, quint16 port);

    bool m_anyAddress = false;
    QString m_refused;
};

} // namespace phodex
