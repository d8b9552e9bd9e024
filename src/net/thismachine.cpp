// SPDX-License-Identifier: MIT
#include "net/thismachine.h"

#include <QList>

#include <chrono>
#include <ifaddrs.h>
#include <mutex>
#include <utility>

namespace phodex {

namespace {

using Subnet = std::pair<QHostAddress, int>;

// The list is built once on the first call, under C++'s thread-safe static initialisation, and
// shared afterwards.
const QList<Subnet>& refusedSubnets() {
    static const QList<Subnet> subnets = [] {
        QList<Subnet> list;
        // Each entry pairs a network address with its prefix length, the form isInSubnet takes.
        for (const char* text :
             {"0.0.0.0/8", "10.0.0.0/8", "100.64.0.0/10", "127.0.0.0/8", "169.254.0.0/16",
              "172.16.0.0/12", "192.0.0.0/24", "192.168.0.0/16", "198.18.0.0/15", "224.0.0.0/4",
              "240.0.0.0/4", "::/128", "::1/128", "fc00::/7", "fe80::/10", "fec0::/10", "ff00::/8"})
            list.append(QHostAddress::parseSubnet(QString::fromLatin1(text)));
        return list;
    }();
    return subnets;
}

// An IPv4 address mapped into IPv6 (::ffff:a.b.c.d) reaches the IPv4 one.
QHostAddress unmapped(const QHostAddress& address) {
    // A plain IPv4 address also converts successfully and comes back unchanged. An IPv6 address
    // that is not mapped stays as it is.
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    return mapped ? QHostAddress(v4) : address;
}

// The interface list changes rarely; asking the system for every new
// connection would cost more than the connection's own checks.
class InterfaceAddresses {
public:
    // Under the mutex, the list is read again when it was never read or is more than 30 seconds
    // old. The lookup then runs on that snapshot.
    bool contains(const QHostAddress& address) {
        std::lock_guard lock(m_mutex);
        const auto now = std::chrono::steady_clock::now();
        if (!m_read || now - m_readAt > std::chrono::seconds(30)) {
            m_addresses = readInterfaces();
            m_readAt = now;
            m_read = true;
        }
        return m_addresses.contains(address);
    }

private:
    // Only entries with an IPv4 or IPv6 address are kept. Clearing the scope id lets
    // "fe80::1%eth0" compare equal to "fe80::1", as IsOwnInterfaceAddress also clears it.
    static QList<QHostAddress> readInterfaces() {
        QList<QHostAddress> addresses;
        ifaddrs* list = nullptr;
        if (getifaddrs(&list) != 0)
            return addresses;
        for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
            if (!entry->ifa_addr)
                continue;
            const int family = entry->ifa_addr->sa_family;
            if (family != AF_INET && family != AF_INET6)
                continue;
            QHostAddress address(entry->ifa_addr);
            address.setScopeId(QString());
            addresses.append(address);
        }
        freeifaddrs(list);
        return addresses;
    }

    std::mutex m_mutex;
    QList<QHostAddress> m_addresses;
    std::chrono::steady_clock::time_point m_readAt;
    bool m_read = false;
};

} // namespace

bool IsLocalNetworkAddress(const QHostAddress& address) {
    const QHostAddress plain = unmapped(address);
    if (plain.isNull())
        return false;
    if (plain.protocol() == QAbstractSocket::IPv4Protocol && plain.toIPv4Address() == 0xFFFFFFFFu)
        return true;
    for (const Subnet& subnet : refusedSubnets()) {
        if (plain.isInSubnet(subnet))
            return true;
    }
    return false;
}

bool IsOwnInterfaceAddress(const QHostAddress& address) {
    // One cache serves every caller and thread, and its mutex orders them.
    static InterfaceAddresses interfaces;
    QHostAddress plain = unmapped(address);
    // The scope id is removed to match the stored list, which holds addresses without one.
    plain.setScopeId(QString());
    return !plain.isNull() && interfaces.contains(plain);
}

} // namespace phodex
