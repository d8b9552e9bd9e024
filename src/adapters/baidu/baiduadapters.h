// SPDX-License-Identifier: MIT
#pragma once

#include "core/siteops.h"

#include <QString>

// Baidu photo albums: a user's albums.
namespace phodex {

class ListContext;
class PictureContext;

// The names the rows, the table and the dispatches know the operations by.
inline constexpr ListOp kBaiduListAlbums{"BaiduListAlbums"};
inline constexpr PictureOp kBaiduListPhotos{"BaiduListPhotos"};

// user: the user name the dispatch took from the address; they become the
// owner.
void BaiduListAlbums(ListContext& ctx, const QString& user);
// A private album offers the login once, then is read again.
void BaiduListPhotos(PictureContext& ctx, int albumIndex);

} // namespace phodex
