// SPDX-License-Identifier: MIT
#pragma once

#include "core/siteops.h"

#include <QString>

// Sina: the photo blog's categories, and a blog's articles.
namespace phodex {

class ListContext;
class PictureContext;

// The names the rows, the table and the dispatches know the operations by.
inline constexpr ListOp kSinaPhotoListAlbums{"SinaPhotoListAlbums"};
inline constexpr ListOp kSinaBlogListArticles{"SinaBlogListArticles"};
inline constexpr PictureOp kSinaPhotoListPhotos{"SinaPhotoListPhotos"};
inline constexpr PictureOp kSinaBlogListPhotos{"SinaBlogListPhotos"};

// address: a page of the photo blog that links to the owner's article list.
void SinaPhotoListAlbums(ListContext& ctx, const QString& address);
// Needs nothing but the category address the listing stored.
void SinaPhotoListPhotos(PictureContext& ctx, int albumIndex);
// address: the article list address up to its last "_" (the page number).
void SinaBlogListArticles(ListContext& ctx, const QString& address);
// One picture per article: the first of its text.
void SinaBlogListPhotos(PictureContext& ctx, int albumIndex);

} // namespace phodex
