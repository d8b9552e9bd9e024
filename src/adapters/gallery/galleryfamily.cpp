// SPDX-License-Identifier: MIT
#include "adapters/gallery/galleryadapters.h"
#include "adapters/gallery/galleryhosts.h"
#include "adapters/gallery/gallerysubtypes.h"
#include "core/catalogue.h"
#include "core/sitetable.h"

#include <QCoreApplication>

namespace phodex {

namespace {

SiteRow ZolProductRow(Category listType) {
    return {.listType = listType,
            .subTypes = {ZolSubType::Product},
            .site = "ZOL product page",
            .albumIs = "one product (its pictures)",
            .listOps = {"ZolProductList"},
            .pictureOps = {"ZolProductPhotos"}};
}

std::vector<SiteRow> GalleryRows() {
    return {
        {.listType = Category::Sina,
         .subTypes = {SinaSubType::PhotoAlbums},
         .site = "Sina photo blog",
         .albumIs = "a category",
         .listOps = {"SinaPhotoListAlbums"},
         .pictureOps = {"SinaPhotoListPhotos"}},
        {.listType = Category::Sina,
         .subTypes = {SinaSubType::BlogArticles},
         .site = "Sina blog",
         .albumIs = "one article (its pictures)",
         .listOps = {"SinaBlogListArticles"},
         .pictureOps = {"SinaBlogListPhotos"}},
        {.listType = Category::Poco,
         .categoryDefault = true,
         .site = "POCO",
         .albumIs = "a work (photo set)",
         .listOps = {"PocoListAlbums"},
         .pictureOps = {"PocoListPhotos"}},
        {.listType = Category::Home51,
         .categoryDefault = true,
         .site = "Home51",
         .albumIs = "an album",
         .listOps = {"Home51ListAlbums"},
         .pictureOps = {"Home51ListPhotos"}},
        ZolProductRow(Category::Zol),
        {.listType = Category::Zol,
         .categoryDefault = true,
         .site = "ZOL photo",
         .albumIs = "an album",
         .listOps = {"ZolListAlbums"},
         .pictureOps = {"ZolListPhotos"}},
        {.listType = Category::PchomeDouban,
         .subTypes = {PchomeDoubanSubType::PchomeAlbums},
         .site = "PChome photo",
         .albumIs = "an album",
         .listOps = {"PchomeListAlbums"},
         .pictureOps = {"PchomeListPhotos"}},
        ZolProductRow(Category::Jd),
    };
}

} // namespace

SiteFamily GalleryFamily() {
    using namespace dispatch;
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
        .lists = {{"ZolListAlbums", ZolListAlbums},
                  {"ZolProductList", ZolProductList},
                  {"PchomeListAlbums", PchomeListAlbums},
                  {"Home51ListAlbums", Home51ListAlbums},
                  {"SinaPhotoListAlbums", SinaPhotoListAlbums},
                  {"SinaBlogListArticles", SinaBlogListArticles},
                  {"PocoListAlbums", PocoListAlbums}},
        .pictures = {{"ZolListPhotos", ZolListPhotos},
                     {"ZolProductPhotos", ZolProductPhotos},
                     {"PchomeListPhotos", PchomeListPhotos},
                     {"Home51ListPhotos", Home51ListPhotos},
                     {"SinaPhotoListPhotos", SinaPhotoListPhotos},
                     {"SinaBlogListPhotos", SinaBlogListPhotos},
                     {"PocoListPhotos", PocoListPhotos}},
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
