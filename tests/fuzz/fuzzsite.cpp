// SPDX-License-Identifier: MIT
#include "fuzzsite.h"

#include "fuzzinput.h"
#include "net/connectwatch.h"
#include "net/netconfig.h"
#include "net/thismachine.h"
#include "support/testtls.h"

#include <cstdio>

namespace phodex::fuzz {

void RouteEngineToFuzzSite(const test::FakeSite& site) {
    NetConfig config;
    config.connectTo = site.connectToRules();
    config.caFile = test::testCaFile();
    config.proxy = QString();
    QString error;
    if (!setNetConfig(config, &error)) {
        std::fprintf(stderr, "cannot route the engine: %s\n", qPrintable(error));
        Fail("no route to the fake site");
    }
    const quint16 http = quint16(site.httpPort());
    const quint16 https = quint16(site.httpsPort());
    setConnectWatcher([http, https](const QHostAddress& peer, quint16 port) {
        if (IsRefusedPeer(peer) && port != http && port != https) {
            std::fprintf(stderr, "a connection to %s port %u\n", qPrintable(peer.toString()),
                         unsigned(port));
            Fail("a connection to this machine outside the fake site");
        }
        // A page may name any address on the internet; a fuzzing run, like
        // every test, connects only to the loopback site.
        return peer.isLoopback();
    });
}

} // namespace phodex::fuzz
