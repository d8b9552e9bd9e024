// SPDX-License-Identifier: MIT
#include "adapters/qzone/qqcommon.h"
#include "adapters/common/adapterkit.h"
#include "adapters/qzone/qzonehosts.h"

namespace phodex {

QString QzoneUserHome(const QString& qq) {
    // The QQ number follows the user host address directly.
    return Https(QzoneHosts::userHost()) + qq;
}

QString QzoneProxyAddress(const QString& host, const QString& path) {
    // For example, host h and path /a give .../proxy/domain/h/a.
    return Https(QzoneHosts::proxyHost(), QStringLiteral("/proxy/domain/")) + host + path;
}

} // namespace phodex
