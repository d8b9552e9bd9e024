// SPDX-License-Identifier: MIT
#include "net/failure.h"

#include "net/fetch.h"
#include "net/netlog.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace phodex {

namespace {

// Kept per thread: parallel workers do not overwrite each other's reasons, and each reader sees
// only its own thread's.
thread_local QString t_lastFailure;
thread_local QString t_lastWriteFailure;
thread_local QString t_lastRefusedPlace;

} // namespace

void noteFailure(const QString& url, const QString& reason) {
    qCDebug(lcNet).noquote() << url << reason;
    // Overwritten on every call and never cleared.
    t_lastFailure = reason;
}

QString LastFetchFailure() {
    return t_lastFailure;
}

void noteWriteFailure(const QString& path, const QString& cause) {
    noteFailure(path, cause);
    // Holds the folder, not the file. Example: "/data/a/b.jpg" gives "/data/a: <cause>".
    t_lastWriteFailure = QStringLiteral("%1: %2").arg(QFileInfo(path).absolutePath(), cause);
}

QString LastWriteFailure() {
    return t_lastWriteFailure;
}

void clearWriteFailure() {
    t_lastWriteFailure.clear();
}

QString RefusedPlaceText(const QString& peer) {
    return QCoreApplication::translate("phodex::Net", "拒绝连接本机或内网地址 %1").arg(peer);
}

void noteRefusedPlace(const QString& peer) {
    t_lastRefusedPlace = peer;
}

QString LastRefusedPlace() {
    return t_lastRefusedPlace;
}

void clearRefusedPlace() {
    t_lastRefusedPlace.clear();
}

} // namespace phodex
