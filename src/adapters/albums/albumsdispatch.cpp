// SPDX-License-Identifier: MIT
#include "adapters/albums/albumadapters.h"
#include "adapters/albums/albumshosts.h"
#include "adapters/albums/albumssubtypes.h"
#include "adapters/common/dispatchkit.h"
#include "core/catalogue.h"
#include "text/markers.h"

namespace phodex::dispatch {

// Claims an address only when it contains the ".pp.163.com" marker; the subtype argument is
// ignored. The family table lists this test on the first NetEase dispatch, ahead of the NetEase
// dispatch that has no test.
bool IsNeteasePhotoSets(const QString& address, SubType) {
    return address.contains(AlbumsHosts::neteasePpMarker());
}

void DispatchNeteasePhotoSets(ListContext& ctx, QString address) {
    // The PhotoSets subtype is recorded before the listing runs.
    SetSubType(ctx, NeteaseSubType::PhotoSets);
    RunList(ctx, kNeteasePpListAlbums, address);
}

void DispatchNetease(ListContext& ctx, QString address) {
    RunList(ctx, kNeteaseListAlbums, address);
}

// A user page without the "u/" part names the user only in its page.
void DispatchBaidu(ListContext& ctx, QString address) {
    QString user = address;
    if (!address.contains(QStringLiteral("u/"))) {
        std::optional<QString> page = ReadPage(address);
        // When the page cannot be read, nothing is listed and no subtype is recorded.
        if (!page)
            return;
        user = GetBetween(*page, QStringLiteral("/profile/"), QStringLiteral("\""), kConsume);
    }
    // The address, or the profile value read from the page, is cut down to the user name. For
    // example, "…/u/abc/?x=1" gives "abc": everything after "u/" is kept, then everything from the
    // first "/", "?", "#" or "&" is dropped.
    CutAfter(user, QStringLiteral("u/"));
    CutAtEach(user, {"/", "?", "#", "&"});
    RunList(ctx, kBaiduListAlbums, user);
    // Unlike the photo-set dispatch, the subtype is set only after the listing has run.
    SetSubType(ctx, BaiduSubType::Albums);
}

} // namespace phodex::dispatch
