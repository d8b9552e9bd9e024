// SPDX-License-Identifier: MIT
#include "adapters/qzone/shuoshuo.h"

#include "adapters/common/adapterkit.h"
#include "adapters/qzone/qzonehosts.h"

namespace phodex {

// The pseudo-album of post pictures. Its key is the proxied posts service address with the owner
// as uin and hostUin, and PostsPageAddress appends the paging to it. QzoneListPhotos recognizes it
// by this cover and QzoneListPhotosV2 skips it. A photoCount of -1 means unknown, so the listed
// count never ends its listing.
AlbumInfo ShuoshuoAlbum(const QString& qqNumber) {
    AlbumInfo album;
    album.name = QStringLiteral("说说里的图片");
    album.key =
        Https(QzoneHosts::proxyHost(),
              QStringLiteral("/proxy/domain/%1/cgi-bin/emotion_cgi_msglist_v6"
                             "?uin=%2&inCharset=utf-8&outCharset=utf-8&hostUin=%2&notice=0&sort=0")
                  .arg(QzoneHosts::postsHost(), qqNumber));
    album.cover = QString::fromUtf16(kShuoshuoCover);
    album.photoCount = -1;
    return album;
}

} // namespace phodex
