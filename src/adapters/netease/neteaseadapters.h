// SPDX-License-Identifier: MIT
#pragma once

#include "core/siteops.h"

#include <QString>

// NetEase: the photo albums of an owner, and the photo sets.
namespace phodex {

class ListContext;
class PictureContext;

// The names the rows, the table and the dispatches know the operations by.
inline constexpr ListOp kNeteaseListAlbums{"NeteaseListAlbums"};
inline constexpr ListOp kNeteasePpListAlbums{"NeteasePpListAlbums"};
inline constexpr PictureOp kNeteaseListPhotos{"NeteaseListPhotos"};
inline constexpr PictureOp kNeteasePpListPhotos{"NeteasePpListPhotos"};

// address: an album or home page of the owner; leaves the owner's name in
// the third text slot for the picture operation.
void NeteaseListAlbums(ListContext& ctx, const QString& address);
// The key is the album's picture script, or its id when the album is not
// public (the user is then offered the login).
void NeteaseListPhotos(PictureContext& ctx, int albumIndex);

// address: the owner's photo-set page; each set it links to is an album.
void NeteasePpListAlbums(ListContext& ctx, const QString& address);
// One page per set: the set's picture list.
void NeteasePpListPhotos(PictureContext& ctx, int albumIndex);

} // namespace phodex
