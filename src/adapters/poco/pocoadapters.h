// SPDX-License-Identifier: MIT
#pragma once

#include "core/siteops.h"

#include <QString>

// POCO: a user's works.
namespace phodex {

class ListContext;
class PictureContext;

// The names the rows, the table and the dispatches know the operations by.
inline constexpr ListOp kPocoListAlbums{"PocoListAlbums"};
inline constexpr PictureOp kPocoListPhotos{"PocoListPhotos"};

// userId: the POCO user id the dispatch took from the address.
void PocoListAlbums(ListContext& ctx, const QString& userId);
// Needs the user id the listing left in the session.
void PocoListPhotos(PictureContext& ctx, int albumIndex);

} // namespace phodex
