// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/common/dispatchkit.h"
#include "adapters/moko/mokoadapters.h"
#include "adapters/moko/mokohosts.h"
#include "core/catalogue.h"
#include "core/sitetable.h"
#include "text/markers.h"

#include <QCoreApplication>

// Moko: an owner's posts, from any of the owner's pages, or one post list.
namespace phodex {

namespace {

using namespace dispatch;

QString MokoLoginPage(const LoginRequest&) {
    // The page to return to, its colon written as %3A.
    const QString home = Https(MokoHosts::mokoHost()).replace(u':', QStringLiteral("%3A"));
    return Https(MokoHosts::mokoHost(), QStringLiteral("/jsps/common/login.jsp?tourl=") + home);
}

void DispatchMoko(ListContext& ctx, QString address) {
    if (!address.contains(QStringLiteral("/post"))) {
        CutAfter(address, MokoHosts::mokoMarker() + QLatin1Char('/'));
        CutAt(address, QStringLiteral("/"));
        address = Https(MokoHosts::mokoHost(), QStringLiteral("/post/%1/list.html").arg(address));
    }
    RunList(ctx, kMokoListAlbums, address);
}

} // namespace

// Besides the row, marker and category, the family adds a login item under command 32793 at menu
// position 90. It opens a site window whose first page comes from MokoLoginPage.
SiteFamily MokoFamily() {
    return SiteFamily{
        .name = "moko",
        .rows = {{.listType = Category::Moko,
                  .categoryDefault = true,
                  .site = "Moko",
                  // An album here: a post.
                  .listOps = {kMokoListAlbums},
                  .pictureOps = {kMokoListPhotos}}},
        .dispatches = {{.listType = Category::Moko, .run = DispatchMoko}},
        .lists = {{kMokoListAlbums, MokoListAlbums}},
        .pictures = {{kMokoListPhotos, MokoListPhotos}},
        .hostNames = {MokoHosts::mokoHost()},
        .markers = {{.category = Category::Moko, .text = MokoHosts::mokoMarker(), .rank = 170}},
        .loginItems = {{.commandId = 32793,
                        .caption = QT_TRANSLATE_NOOP("phodex::LoginItems", "美空"),
                        .window = LoginWindow::Site,
                        .menuPosition = 90,
                        .firstPage = MokoLoginPage}},
        .categories = {{.category = Category::Moko,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "美空")}},
    };
}

} // namespace phodex
