// SPDX-License-Identifier: MIT
#pragma once

#include "core/siteops.h"

#include <QString>

// LOFTER: a blog's posts.
namespace phodex {

class ListContext;
class PictureContext;

// The names the rows, the table and the dispatches know the operations by.
inline constexpr ListOp kLofterListAlbums{"LofterListAlbums"};
inline constexpr PictureOp kLofterListPhotos{"LofterListPhotos"};

// address: the blog's address, ending with "/". Leaves the blog id in the
// first text slot.
void LofterListAlbums(ListContext& ctx, const QString& address);
// One picture per post: the post's first.
void LofterListPhotos(PictureContext& ctx, int albumIndex);

} // namespace phodex
