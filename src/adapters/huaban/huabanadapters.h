// SPDX-License-Identifier: MIT
#pragma once

#include "core/siteops.h"

#include <QString>

// Huaban: one board, its pins read from the site's API host page by page.
namespace phodex {

class ListContext;
class PictureContext;

// The names the rows, the table and the dispatches know the operations by.
inline constexpr ListOp kHuabanListBoards{"HuabanListBoards"};
inline constexpr PictureOp kHuabanListPhotos{"HuabanListPhotos"};

// address: a board's address ("/boards/<id>"). Leaves the site's address
// up to "boards/" in the third text slot.
void HuabanListBoards(ListContext& ctx, const QString& address);
// Keeps the id of the last pin read in the second text slot.
void HuabanListPhotos(PictureContext& ctx, int albumIndex);

} // namespace phodex
