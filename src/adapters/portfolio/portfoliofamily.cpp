// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/portfolio/portfolioadapters.h"
#include "adapters/portfolio/portfoliohosts.h"
#include "adapters/portfolio/portfoliosubtypes.h"
#include "core/catalogue.h"
#include "core/sitetable.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace phodex {

namespace {

// A category served by one row and one dispatch.
SiteRow OneRow(Category listType, const char* site, const char* albumIs, ListOp list,
               PictureOp picture, QString login = {}) {
    return {.listType = listType,
            .categoryDefault = true,
            .site = site,
            .albumIs = albumIs,
            .listOps = {list},
            .pictureOps = {picture},
            .login = std::move(login)};
}

QString MokoLoginPage(const LoginRequest&) {
    // The page to return to, its colon written as %3A.
    const QString home = Https(PortfolioHosts::mokoHost()).replace(u':', QStringLiteral("%3A"));
    return Https(PortfolioHosts::mokoHost(),
                 QStringLiteral("/jsps/common/login.jsp?tourl=") + home);
}

std::vector<SiteRow> PortfolioRows() {
    return {
        OneRow(Category::Moko, "Moko", "a post", "MokoListAlbums", "MokoListPhotos",
               QStringLiteral("美空")),
        {.listType = Category::Babytree,
         .subTypes = {BabytreeSubType::Albums},
         .site = "Babytree",
         .albumIs = "an album of a user",
         .listOps = {"BabytreeListAlbums"},
         .pictureOps = {"BabytreeListPhotos"}},
        {.listType = Category::Babytree,
         .subTypes = {BabytreeSubType::Fallback},
         .categoryDefault = true,
         .site = "Babytree",
         .albumIs = "an album of the fallback page",
         .listOps = {"BabytreeListAlbumsFallback"},
         .pictureOps = {"BabytreeListPhotosFallback"}},
        OneRow(Category::Pconline, "PConline", "a photo list", "PconlineListAlbums",
               "PconlineListPhotos"),
        OneRow(Category::Hupu, "Hupu", "an album", "HupuListAlbums", "HupuListPhotos",
               QStringLiteral("虎扑")),
        OneRow(Category::Lofter, "LOFTER", "a blog's posts", "LofterListAlbums",
               "LofterListPhotos"),
        OneRow(Category::Topit, "Topit", "an album", "TopitListAlbums", "TopitListPhotos"),
    };
}

} // namespace

SiteFamily PortfolioFamily() {
    using namespace dispatch;
    return SiteFamily{
        .name = "portfolio",
        .rows = PortfolioRows(),
        .dispatches =
            {
                {.listType = Category::Moko, .run = DispatchMoko},
                {.listType = Category::Babytree, .run = DispatchBabytree},
                {.listType = Category::Pconline, .run = DispatchPconline},
                {.listType = Category::Hupu, .run = DispatchHupu},
                {.listType = Category::Lofter, .run = DispatchLofter},
                {.listType = Category::Topit, .run = DispatchTopit},
            },
        .lists = {{"PconlineListAlbums", PconlineListAlbums},
                  {"HupuListAlbums", HupuListAlbums},
                  {"TopitListAlbums", TopitListAlbums},
                  {"MokoListAlbums", MokoListAlbums},
                  {"LofterListAlbums", LofterListAlbums},
                  {"BabytreeListAlbums", BabytreeListAlbums},
                  {"BabytreeListAlbumsFallback", BabytreeListAlbumsFallback}},
        .pictures = {{"PconlineListPhotos", PconlineListPhotos},
                     {"HupuListPhotos", HupuListPhotos},
                     {"TopitListPhotos", TopitListPhotos},
                     {"MokoListPhotos", MokoListPhotos},
                     {"LofterListPhotos", LofterListPhotos},
                     {"BabytreeListPhotos", BabytreeListPhotos},
                     {"BabytreeListPhotosFallback", BabytreeListPhotosFallback}},
        .hostNames = {PortfolioHosts::mokoHost(), PortfolioHosts::pconlinePhotoHost(),
                      PortfolioHosts::hupuPassportHost(), PortfolioHosts::hupuMemberHost(),
                      PortfolioHosts::topitHost(), PortfolioHosts::lofterHomeHost(),
                      PortfolioHosts::babytreeHost(), PortfolioHosts::babytreeHomeHost()},
        .markers =
            {{.category = Category::Moko, .text = PortfolioHosts::mokoMarker(), .rank = 170},
             {.category = Category::Babytree,
              .text = PortfolioHosts::babytreeMarker(),
              .rank = 180},
             {.category = Category::Pconline,
              .text = PortfolioHosts::pconlineMarker(),
              .rank = 190},
             {.category = Category::Hupu, .text = PortfolioHosts::hupuMarker(), .rank = 200},
             {.category = Category::Lofter, .text = PortfolioHosts::lofterMarker(), .rank = 280},
             {.category = Category::Topit, .text = PortfolioHosts::topitMarker(), .rank = 290}},
        .loginItems = {{.commandId = 32793,
                        .caption = QT_TRANSLATE_NOOP("phodex::LoginItems", "美空"),
                        .window = LoginWindow::Site,
                        .menuPosition = 90,
                        .firstPage = MokoLoginPage},
                       {.commandId = 32815,
                        .caption = QT_TRANSLATE_NOOP("phodex::LoginItems", "虎扑"),
                        .window = LoginWindow::Site,
                        .menuPosition = 120,
                        .firstPage =
                            [](const LoginRequest&) {
                                return Https(PortfolioHosts::hupuPassportHost(),
                                             QStringLiteral("/login"));
                            }}},
        // Topit answers a missing original with a small stand-in picture; the
        // addresses its picture operation makes are on its picture hosts.
        .placeholders = {{.markers = {PortfolioHosts::topitMarker(),
                                      PortfolioHosts::topitPictureMarker()},
                          .maxBytes = 600}},
        .categories = {{.category = Category::Moko,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "美空")},
                       {.category = Category::Babytree,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "宝宝树")},
                       {.category = Category::Pconline,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "太平洋电脑网")},
                       {.category = Category::Hupu,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "虎扑")},
                       {.category = Category::Lofter,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "LOFTER")},
                       {.category = Category::Topit,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "Topit")}},
    };
}

} // namespace phodex
