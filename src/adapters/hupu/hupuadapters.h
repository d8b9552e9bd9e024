// SPDX-License-Identifier: MIT
#pragma once

#include "core/siteops.h"

#include <QString>

// Hupu: a member's albums, or one album.
namespace phodex {

class ListContext;
class PictureContext;

// The names the rows, the table and the dispatches know the operations by.
inline constexpr ListOp kHupuListAlbums{"HupuListAlbums"};
inline constexpr PictureOp kHupuListPhotos{"HupuListPhotos"};

// address: a member's address (its albums, page by page) or one album's
// address (".../photo/a<id>..."); either way the member becomes the owner.
void HupuListAlbums(ListContext& ctx, const QString& address);
// Needs the album path the listing stored as the key.
void HupuListPhotos(PictureContext& ctx, int albumIndex);

} // namespace phodex
