// SPDX-License-Identifier: MIT
#pragma once

#include "core/siteops.h"

#include <QString>

// PConline: a member's photo lists.
namespace phodex {

class ListContext;
class PictureContext;

// The names the rows, the table and the dispatches know the operations by.
inline constexpr ListOp kPconlineListAlbums{"PconlineListAlbums"};
inline constexpr PictureOp kPconlineListPhotos{"PconlineListPhotos"};

// address: a photo list address whose page part the dispatch made
// "_dk1stp_".
void PconlineListAlbums(ListContext& ctx, const QString& address);
void PconlineListPhotos(PictureContext& ctx, int albumIndex);

} // namespace phodex
