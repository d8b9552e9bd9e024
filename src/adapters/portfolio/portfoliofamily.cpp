// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/portfolio/portfolioadapters.h"
#include "adapters/portfolio/portfoliohosts.h"
#include "adapters/portfolio/portfoliosubtypes.h"
#include "core/catalogue.h"
#include "core/sitetable.h"

#include <QCoreApplication>

namespace phodex {

namespace {

// A category served by one row and one dispatch.
SiteRow OneRow(Category listType, const char* site, ListOp list, PictureOp picture) {
    // A row with no sub-types that is the category's default, so its one list operation and one
    // picture operation serve every address of the category.
    return {.listType = listType,
            .categoryDefault = true,
            .site = site,
            .listOps = {list},
            .pictureOps = {picture}};
}

// The tourl query names the home page to come back to. Every colon of that address becomes %3A, so
// the scheme's colon is not left bare inside the query value; its slashes are kept as they are.
QString MokoLoginPage(const LoginRequest&) {
    // The page to return to, its colon written as %3A.
    const QString home = Https(PortfolioHosts::mokoHost()).replace(u':', QStringLiteral("%3A"));
    return Https(PortfolioHosts::mokoHost(),
                 QStringLiteral("/jsps/common/login.jsp?tourl=") + home);
}

// The two Babytree rows differ by sub-type. DispatchBabytree sets Albums or Fallback on the
// listing, and that value decides whether kBabytreeListPhotos or kBabytreeListPhotosFallback lists
// an album's pictures. Only the fallback row is the category default. Every other site has a
// single row built by OneRow.
std::vector<SiteRow> PortfolioRows() {
    return {
        // An album here: a post.
        OneRow(Category::Moko, "Moko", kMokoListAlbums, kMokoListPhotos),
        {.listType = Category::Babytree,
         .subTypes = {BabytreeSubType::Albums},
         .site = "Babytree",
         // An album here: an album of a user.
         .listOps = {kBabytreeListAlbums},
         .pictureOps = {kBabytreeListPhotos}},
        {.listType = Category::Babytree,
         .subTypes = {BabytreeSubType::Fallback},
         .categoryDefault = true,
         .site = "Babytree",
         // An album here: an album of the fallback page.
         .listOps = {kBabytreeListAlbumsFallback},
         .pictureOps = {kBabytreeListPhotosFallback}},
        // An album here: a photo list.
        OneRow(Category::Pconline, "PConline", kPconlineListAlbums, kPconlineListPhotos),
        OneRow(Category::Hupu, "Hupu", kHupuListAlbums, kHupuListPhotos),
        // An album here: a blog's posts.
        OneRow(Category::Lofter, "LOFTER", kLofterListAlbums, kLofterListPhotos),
        OneRow(Category::Topit, "Topit", kTopitListAlbums, kTopitListPhotos),
    };
}

} // namespace

// Gathers the six sites' parts in one place: one dispatch per category, and the tables that map
// each operation name to its function. It also holds the hosts requests go to, the address markers
// that pick a category, the Moko and Hupu login menu items, the Topit small-picture rule and the
// category captions.
SiteFamily PortfolioFamily() {
    using namespace dispatch;
    // Each ListOp and PictureOp that PortfolioRows names appears once in .lists or .pictures,
    // paired with the function of the same name, so every row's operation finds its function. A
    // new operation needs its name in the header, in a row and in one of these tables.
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
        .lists = {{kPconlineListAlbums, PconlineListAlbums},
                  {kHupuListAlbums, HupuListAlbums},
                  {kTopitListAlbums, TopitListAlbums},
                  {kMokoListAlbums, MokoListAlbums},
                  {kLofterListAlbums, LofterListAlbums},
                  {kBabytreeListAlbums, BabytreeListAlbums},
                  {kBabytreeListAlbumsFallback, BabytreeListAlbumsFallback}},
        .pictures = {{kPconlineListPhotos, PconlineListPhotos},
                     {kHupuListPhotos, HupuListPhotos},
                     {kTopitListPhotos, TopitListPhotos},
                     {kMokoListPhotos, MokoListPhotos},
                     {kLofterListPhotos, LofterListPhotos},
                     {kBabytreeListPhotos, BabytreeListPhotos},
                     {kBabytreeListPhotosFallback, BabytreeListPhotosFallback}},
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
                                // Hupu's login window opens the passport host's /login page
                                // whatever was typed; the request is not read.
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
