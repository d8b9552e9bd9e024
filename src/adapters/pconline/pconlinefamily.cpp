// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/common/dispatchkit.h"
#include "adapters/pconline/pconlineadapters.h"
#include "adapters/pconline/pconlinehosts.h"
#include "core/catalogue.h"
#include "core/sitetable.h"
#include "text/markers.h"

#include <QCoreApplication>

// PConline: a member's photo lists, or one photo list from its first page.
namespace phodex {

namespace {

using namespace dispatch;

// Brings each address form to one photo-list address with "_dk1stp_" where the page part goes. A
// numbered page "_p<n>_", with n from 1 to 99, is rewritten, so "..._p4_n15.html" becomes
// "..._dk1stp_n15.html". A "myphoto." page gets "_dk1stp_n15" inserted before ".html". Any other
// address is reduced to the segment after ".cn/" and rebuilt as that member's
// "myphoto_dk1stp_n15.html" on the photo host.
void DispatchPconline(ListContext& ctx, QString address) {
    if (address.contains(QStringLiteral("_p"))) {
        // Any page of a photo list is listed from its first page.
        for (int n = 1; n <= 99; ++n) {
            const QString page = QStringLiteral("_p%1_").arg(n);
            // The lowest matching number wins, and every occurrence of that pattern is replaced.
            // An address holding "_p" but no numbered page part goes on unchanged.
            if (address.contains(page)) {
                address.replace(page, QStringLiteral("_dk1stp_"));
                break;
            }
        }
    } else if (address.contains(QStringLiteral("myphoto."))) {
        address.replace(QStringLiteral(".html"), QStringLiteral("_dk1stp_n15.html"));
    } else {
        CutAfter(address, QStringLiteral(".cn/"));
        CutAt(address, QStringLiteral("/"));
        address = Https(PconlineHosts::pconlinePhotoHost(),
                        QStringLiteral("/%1/myphoto_dk1stp_n15.html").arg(address));
    }
    RunList(ctx, kPconlineListAlbums, address);
}

} // namespace

// One category-default row serves every PConline listing, since the dispatch records no variant.
SiteFamily PconlineFamily() {
    return SiteFamily{
        .name = "pconline",
        .rows = {{.listType = Category::Pconline,
                  .categoryDefault = true,
                  .site = "PConline",
                  // An album here: a photo list.
                  .listOps = {kPconlineListAlbums},
                  .pictureOps = {kPconlineListPhotos}}},
        .dispatches = {{.listType = Category::Pconline, .run = DispatchPconline}},
        .lists = {{kPconlineListAlbums, PconlineListAlbums}},
        .pictures = {{kPconlineListPhotos, PconlineListPhotos}},
        .hostNames = {PconlineHosts::pconlinePhotoHost()},
        .markers = {{.category = Category::Pconline,
                     .text = PconlineHosts::pconlineMarker(),
                     .rank = 190}},
        .categories = {{.category = Category::Pconline,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "太平洋电脑网")}},
    };
}

} // namespace phodex
