// SPDX-License-Identifier: MIT
#pragma once

#include "core/siteops.h"

#include <QString>

// Babytree: a user's albums, from the home pages or the older user pages.
namespace phodex {

class ListContext;
class PictureContext;

// The names the rows, the table and the dispatches know the operations by.
inline constexpr ListOp kBabytreeListAlbums{"BabytreeListAlbums"};
inline constexpr ListOp kBabytreeListAlbumsFallback{"BabytreeListAlbumsFallback"};
inline constexpr PictureOp kBabytreeListPhotos{"BabytreeListPhotos"};
inline constexpr PictureOp kBabytreeListPhotosFallback{"BabytreeListPhotosFallback"};

// user: the Babytree user the dispatch took from the address. The first form
// reads the users' home pages and leaves the user in the first text slot;
// the fallback reads the older user pages.
void BabytreeListAlbums(ListContext& ctx, const QString& user);
void BabytreeListAlbumsFallback(ListContext& ctx, const QString& user);
void BabytreeListPhotos(PictureContext& ctx, int albumIndex);
void BabytreeListPhotosFallback(PictureContext& ctx, int albumIndex);

} // namespace phodex
