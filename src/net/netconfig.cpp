// SPDX-License-Identifier: MIT
#include "net/appliednetconfig.h"
#include "net/connectpolicy.h"
#include "net/curlhandle.h"

#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <curl/curl.h>
#include <mutex>

namespace phodex {

namespace {

// Guards only g_applied. Readers copy the shared_ptr under it, so a config replaced by
// setNetConfig stays alive for anyone still holding the old one.
std::mutex g_mutex;
// Starts as a default AppliedNetConfig, so appliedNetConfig never hands out null, even before
// setNetConfig has run.
std::shared_ptr<const AppliedNetConfig> g_applied = std::make_shared<AppliedNetConfig>();
// Relaxed ordering is enough because the counter publishes no other data; it is a running total
// only.
std::atomic<qint64> g_newConnections{0};

// libcurl's built-in default for CURLINFO_CAINFO or CURLINFO_CAPATH.
QString curlDefault(CURLINFO what) {
    // A throwaway easy handle is made only to ask libcurl for its default path and is cleaned up
    // at once. The result is "" when the handle cannot be made, the query fails or no default is
    // known.
    ensureCurlGlobalInit();
    CURL* probe = curl_easy_init();
    char* path = nullptr;
    const bool known = probe && curl_easy_getinfo(probe, what, &path) == CURLE_OK && path;
    const QString value = known ? QString::fromLocal8Bit(path) : QString();
    curl_easy_cleanup(probe);
    return value;
}

// An unreadable file and an empty one both give an empty array, and useExtraAuthorities reports
// both as unreadable.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool useExtraAuthorities(const QString& caFile, AppliedNetConfig& applied, QString* error) {
    const QByteArray extra = readAll(caFile);
    if (extra.isEmpty()) {
        if (error)
            *error = QStringLiteral("cannot read the CA file %1").arg(caFile);
        return false;
    }
    // This is only a marker check: any file containing one PEM header passes, whatever the
    // certificates inside are worth.
    if (!extra.contains("-----BEGIN CERTIFICATE-----")) {
        if (error)
            *error = QStringLiteral("no PEM certificate in %1").arg(caFile);
        return false;
    }
    // With a default CA folder present, caFile names the user's file directly and no bundle copy
    // is made.
    const QString systemFolder = curlDefault(CURLINFO_CAPATH);
    if (!systemFolder.isEmpty() && QFileInfo(systemFolder).isDir()) {
        applied.caFile = QFileInfo(caFile).absoluteFilePath();
        return true;
    }
    // Otherwise the copy holds libcurl's default bundle followed by the extra certificates; the
    // newline keeps the first extra header off the bundle's last line. An unreadable default
    // bundle leaves only the extra ones.
    auto copy = std::make_shared<QTemporaryFile>();
    if (!copy->open() || copy->write(readAll(curlDefault(CURLINFO_CAINFO)) + '\n' + extra) < 0 ||
        !copy->flush()) {
        if (error)
            *error = QStringLiteral("cannot write a temporary file: %1").arg(copy->errorString());
        return false;
    }
    // Holding the shared_ptr keeps the temporary file on disk for as long as any holder of this
    // config lives.
    applied.caBundleCopy = copy;
    applied.caFile = copy->fileName();
    return true;
}

} // namespace

bool setNetConfig(const NetConfig& config, QString* error) {
    auto applied = std::make_shared<AppliedNetConfig>();
    applied->config = config;
    // Every check runs on a private copy before the lock, so a bad rule or CA file returns with
    // g_applied untouched.
    for (const QString& rule : config.connectTo) {
        if (!ConnectToFields(rule)) {
            if (error)
                *error = QStringLiteral("bad connect-to rule: %1").arg(rule);
            return false;
        }
    }
    if (!config.caFile.isEmpty() && !useExtraAuthorities(config.caFile, *applied, error))
        return false;
    std::lock_guard lock(g_mutex);
    g_applied = std::move(applied);
    return true;
}

NetConfig netConfig() {
    return appliedNetConfig()->config;
}

std::shared_ptr<const AppliedNetConfig> appliedNetConfig() {
    std::lock_guard lock(g_mutex);
    return g_applied;
}

// Zero and negative counts are ignored.
void addNewConnections(long count) {
    if (count > 0)
        g_newConnections.fetch_add(count, std::memory_order_relaxed);
}

qint64 newConnectionCount() {
    return g_newConnections.load(std::memory_order_relaxed);
}

} // namespace phodex
