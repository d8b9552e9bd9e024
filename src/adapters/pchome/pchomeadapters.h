// SPDX-License-Identifier: MIT
#pragma once

#include "core/siteops.h"

#include <QString>

// PChome: a user's photo albums.
namespace phodex {

class ListContext;
class PictureContext;

// The names the rows, the table and the dispatches know the operations by.
inline constexpr ListOp kPchomeListAlbums{"PchomeListAlbums"};
inline constexpr PictureOp kPchomeListPhotos{"PchomeListPhotos"};

// user: the PChome user name, which the dispatch also made the owner folder.
void PchomeListAlbums(ListContext& ctx, const QString& user);
void PchomeListPhotos(PictureContext& ctx, int albumIndex);

} // namespace phodex
