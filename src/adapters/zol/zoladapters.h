// SPDX-License-Identifier: MIT
#pragma once

#include "core/siteops.h"

#include <QString>

// ZOL: a user's photo albums, and the product pages.
namespace phodex {

class ListContext;
class PictureContext;

// The names the rows, the table and the dispatches know the operations by.
inline constexpr ListOp kZolListAlbums{"ZolListAlbums"};
inline constexpr ListOp kZolProductList{"ZolProductList"};
inline constexpr PictureOp kZolListPhotos{"ZolListPhotos"};
inline constexpr PictureOp kZolProductPhotos{"ZolProductPhotos"};

// user: the ZOL user name the dispatch took from the address.
void ZolListAlbums(ListContext& ctx, const QString& user);
// Needs nothing but the album key the listing stored.
void ZolListPhotos(PictureContext& ctx, int albumIndex);
// address: a ZOL product page; its text is kept in the session for ZolProductPhotos.
void ZolProductList(ListContext& ctx, const QString& address);
void ZolProductPhotos(PictureContext& ctx, int albumIndex);

} // namespace phodex
