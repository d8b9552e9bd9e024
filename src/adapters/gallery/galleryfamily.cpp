// SPDX-License-Identifier: MIT
#include "adapters/gallery/galleryadapters.h"
#include "adapters/gallery/galleryhosts.h"
#include "adapters/gallery/gallerysubtypes.h"
#include "core/catalogue.h"
#include "core/sitetable.h"

#include <QCoreApplication>

namespace phodex {

namespace {

// One row shape for ZOL product pages, built once for the ZOL category and once for the JD
// category, so a product page lists the same way under either; the subtype marks it as a product
// listing rather than a photo album listing.
SiteRow ZolProductRow(Category listType) {
    return {.listType = listType,
            .subTypes = {ZolSubType::Product},
            .site = "ZOL product page",
            // An album here: one product (its pictures).
            .listOps = {kZolProductList},
            .pictureOps = {kZolProductPhotos}};
}

// The two Sina rows share a category and differ only by subtype: photo-blog categories versus blog
// articles. POCO, Home51 and the ZOL photo row are their categories' defaults and carry no
// subtype. ZOL has two rows, the product row and the default photo row, and the product row is
// also repeated for JD at the end.
std::vector<SiteRow> GalleryRows() {
    return {
        {.listType = Category::Sina,
         .subTypes = {SinaSubType::PhotoAlbums},
         .site = "Sina photo blog",
         // An album here: a category.
         .listOps = {kSinaPhotoListAlbums},
         .pictureOps = {kSinaPhotoListPhotos}},
        {.listType = Category::Sina,
         .subTypes = {SinaSubType::BlogArticles},
         .site = "Sina blog",
         // An album here: one article (its pictures).
         .listOps = {kSinaBlogListArticles},
         .pictureOps = {kSinaBlogListPhotos}},
        {.listType = Category::Poco,
         .categoryDefault = true,
         .site = "POCO",
         // An album here: a work (photo set).
         .listOps = {kPocoListAlbums},
         .pictureOps = {kPocoListPhotos}},
        {.listType = Category::Home51,
         .categoryDefault = true,
         .site = "Home51",
         .listOps = {kHome51ListAlbums},
         .pictureOps = {kHome51ListPhotos}},
        ZolProductRow(Category::Zol),
        {.listType = Category::Zol,
         .categoryDefault = true,
         .site = "ZOL photo",
         .listOps = {kZolListAlbums},
         .pictureOps = {kZolListPhotos}},
        {.listType = Category::PchomeDouban,
         .subTypes = {PchomeDoubanSubType::PchomeAlbums},
         .site = "PChome photo",
         .listOps = {kPchomeListAlbums},
         .pictureOps = {kPchomeListPhotos}},
        ZolProductRow(Category::Jd),
    };
}

} // namespace

// Joins rows, dispatches, operations, host names, markers and category captions into one family.
// Where a category has two dispatches, the one with a claims test comes first and the one without
// comes second: a Sina address with "/s/" is claimed by the blog-article test, and a ZOL address
// on the product host by the product test.
SiteFamily GalleryFamily() {
    using namespace dispatch;
    // JD gets only a product-page dispatch, reached through the ZOL marker that is filed under the
    // JD category. Ranks here run 40, 70, 90, 100 and 220. Of the five categories given captions,
    // only Home51 changes the naming profile on first run: pictures are named by number. JD is
    // given no caption in this family.
    return SiteFamily{
        .name = "gallery",
        .rows = GalleryRows(),
        .dispatches =
            {
                {.listType = Category::Sina, .claims = IsSinaBlogArticle, .run = DispatchSinaBlog},
                {.listType = Category::Sina, .run = DispatchSinaPhoto},
                {.listType = Category::Poco, .run = DispatchPoco},
                {.listType = Category::Home51, .run = DispatchHome51},
                {.listType = Category::Zol, .claims = IsZolProduct, .run = DispatchZolProduct},
                {.listType = Category::Zol, .run = DispatchZol},
                {.listType = Category::PchomeDouban, .run = DispatchPchome},
                {.listType = Category::Jd, .claims = IsZolProduct, .run = DispatchZolProduct},
            },
        .lists = {{kZolListAlbums, ZolListAlbums},
                  {kZolProductList, ZolProductList},
                  {kPchomeListAlbums, PchomeListAlbums},
                  {kHome51ListAlbums, Home51ListAlbums},
                  {kSinaPhotoListAlbums, SinaPhotoListAlbums},
                  {kSinaBlogListArticles, SinaBlogListArticles},
                  {kPocoListAlbums, PocoListAlbums}},
        .pictures = {{kZolListPhotos, ZolListPhotos},
                     {kZolProductPhotos, ZolProductPhotos},
                     {kPchomeListPhotos, PchomeListPhotos},
                     {kHome51ListPhotos, Home51ListPhotos},
                     {kSinaPhotoListPhotos, SinaPhotoListPhotos},
                     {kSinaBlogListPhotos, SinaBlogListPhotos},
                     {kPocoListPhotos, PocoListPhotos}},
        .hostNames = {GalleryHosts::zolProductHost(), GalleryHosts::zolPhotoHost(),
                      GalleryHosts::pchomePhotoHost(), GalleryHosts::home51Host(),
                      GalleryHosts::sinaPhotoBlogHost(), GalleryHosts::pocoHost()},
        // ZOL sits between the two JD markers, so that ZOL product pages land
        // with the JD products.
        .markers = {{.category = Category::Sina, .text = GalleryHosts::sinaMarker(), .rank = 40},
                    {.category = Category::Poco, .text = GalleryHosts::pocoMarker(), .rank = 70},
                    {.category = Category::Home51,
                     .text = GalleryHosts::home51Marker(),
                     .rank = 90},
                    {.category = Category::PchomeDouban,
                     .text = GalleryHosts::pchomeMarker(),
                     .rank = 100},
                    {.category = Category::Jd, .text = GalleryHosts::zolMarker(), .rank = 220}},
        .categories = {{.category = Category::Sina,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "新浪相册/新浪微博")},
                       {.category = Category::Poco,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "POCO")},
                       {.category = Category::Home51,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "51相册"),
                        .firstRun = [](NamingProfile& profile,
                                       DownloadParams&) { profile.nameBase = NameBase::Number; }},
                       {.category = Category::Zol,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "中关村在线(ZOL)")},
                       {.category = Category::PchomeDouban,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "PChome/豆瓣")}},
    };
}

} // namespace phodex
