// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QString>

#include <mutex>

namespace phodex {

// What the sites keep for the whole run, beyond one listing (a login window's
// page token, the answer to an album's password question), by a key each site
// family defines for itself; what one listing hands its downloads is in its
// Listing instead. The list job, the download job and the login windows use
// it from their own threads, so every access takes the lock.
class SiteValues {
public:
    // "" for a key never set.
    QString value(const QString& key) const;
    void setValue(const QString& key, const QString& value);

private:
    mutable std::mutex m_mutex;
    QHash<QString, QString> m_values;
};

} // namespace phodex
