// SPDX-License-Identifier: MIT
#include "adapters/common/dispatchkit.h"
#include "adapters/sina/sinaadapters.h"
#include "adapters/sina/sinahosts.h"
#include "adapters/sina/sinasubtypes.h"
#include "adapters/weibo/sinalogin.h"
#include "core/catalogue.h"
#include "core/sitetable.h"

#include <QCoreApplication>

// Sina: a blog's article pages ("/s/"), else the photo blog.
namespace phodex {

namespace {

using namespace dispatch;

// The sub type is ignored; any address containing "/s/" is taken for a blog article page.
bool IsSinaBlogArticle(const QString& address, SubType) {
    return address.contains(QStringLiteral("/s/"));
}

void DispatchSinaBlog(ListContext& ctx, QString address) {
    SetSubType(ctx, SinaSubType::BlogArticles);
    // The list address is cut at its last "_": ".../articlelist_1_0_1.html" gives
    // ".../articlelist_1_0", whose page 2 is then "..._2.html". Without "_" the address is empty,
    // and SinaBlogListArticles returns at once.
    const qsizetype underscore = address.lastIndexOf(QLatin1Char('_'));
    RunList(ctx, kSinaBlogListArticles, underscore < 0 ? QString() : address.left(underscore));
    // kSinaLoginEmpty is handed to InformIfEmpty once the listing has run.
    InformIfEmpty(ctx, kSinaLoginEmpty);
}

void DispatchSinaPhoto(ListContext& ctx, QString address) {
    SetSubType(ctx, SinaSubType::PhotoAlbums);
    // The photo blog gets the address unchanged.
    RunList(ctx, kSinaPhotoListAlbums, address);
    InformIfEmpty(ctx, kSinaLoginEmpty);
}

} // namespace

// Each row pairs one sub type with its list and picture operations. Only the blog dispatch has a
// claims test; the photo dispatch has none. The lists and pictures maps bind the operation names
// to the functions above.
SiteFamily SinaFamily() {
    return SiteFamily{
        .name = "sina",
        .rows =
            {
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
            },
        .dispatches =
            {
                {.listType = Category::Sina, .claims = IsSinaBlogArticle, .run = DispatchSinaBlog},
                {.listType = Category::Sina, .run = DispatchSinaPhoto},
            },
        .lists = {{kSinaPhotoListAlbums, SinaPhotoListAlbums},
                  {kSinaBlogListArticles, SinaBlogListArticles}},
        .pictures = {{kSinaPhotoListPhotos, SinaPhotoListPhotos},
                     {kSinaBlogListPhotos, SinaBlogListPhotos}},
        .hostNames = {SinaHosts::sinaPhotoBlogHost()},
        .markers = {{.category = Category::Sina, .text = SinaHosts::sinaMarker(), .rank = 40}},
        .categories = {{.category = Category::Sina,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "新浪相册/新浪微博")}},
    };
}

} // namespace phodex
