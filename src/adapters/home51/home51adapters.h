// SPDX-License-Identifier: MIT
#pragma once

#include "core/siteops.h"

#include <QString>

// Home51 (51.com): a user's albums.
namespace phodex {

class ListContext;
class PictureContext;

// The names the rows, the table and the dispatches know the operations by.
inline constexpr ListOp kHome51ListAlbums{"Home51ListAlbums"};
inline constexpr PictureOp kHome51ListPhotos{"Home51ListPhotos"};

// user: the Home51 user name, which the dispatch also made the owner folder.
void Home51ListAlbums(ListContext& ctx, const QString& user);
// Needs the user name the listing left in the session.
void Home51ListPhotos(PictureContext& ctx, int albumIndex);

} // namespace phodex
