// SPDX-License-Identifier: MIT
#pragma once

#include "core/siteops.h"

#include <QString>

// Topit: a user's albums, or one album.
namespace phodex {

class ListContext;
class PictureContext;

// The names the rows, the table and the dispatches know the operations by.
inline constexpr ListOp kTopitListAlbums{"TopitListAlbums"};
inline constexpr PictureOp kTopitListPhotos{"TopitListPhotos"};

// address: a user's address ("/user/<id>", its albums page by page) or one
// album's address.
void TopitListAlbums(ListContext& ctx, const QString& address);
void TopitListPhotos(PictureContext& ctx, int albumIndex);

} // namespace phodex
