// SPDX-License-Identifier: MIT
#pragma once

#include "core/siteops.h"

#include <QString>

// Moko: an owner's posts, or one post list.
namespace phodex {

class ListContext;
class PictureContext;

// The names the rows, the table and the dispatches know the operations by.
inline constexpr ListOp kMokoListAlbums{"MokoListAlbums"};
inline constexpr PictureOp kMokoListPhotos{"MokoListPhotos"};

// address: a post list ("/category/..." or "/new/...", read alone) or an
// owner's page, whose post lists are read one after the other.
void MokoListAlbums(ListContext& ctx, const QString& address);
void MokoListPhotos(PictureContext& ctx, int albumIndex);

} // namespace phodex
