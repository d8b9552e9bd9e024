// SPDX-License-Identifier: MIT
#include "adapters/qzone/tencentweibo.h"
#include "adapters/common/adapterkit.h"
#include "adapters/qzone/qzonehosts.h"

#include "adapters/qzone/qqcommon.h"

namespace phodex {

QString TencentWeiboHeaders() {
    return GzipHeader() + QStringLiteral("\r\nReferer: ") +
           Https(QzoneHosts::tencentWeiboApiHost(), QStringLiteral("/proxy.html"));
}

// query goes right after "?" and rest goes last, so both must already be escaped. The API host's
// own root address is also passed as the apiHost value, escaped by QueryValue.
QString TencentWeiboAlbumService(const QString& query, const QString& rest) {
    const QString api = Https(QzoneHosts::tencentWeiboApiHost(), QString());
    return api + QStringLiteral("/asyn/gettopicalbum.php?") + query +
           QStringLiteral("&apiType=14&apiHost=") + QueryValue(api) + rest;
}

} // namespace phodex
