// SPDX-License-Identifier: MIT
#pragma once

#include "net/pagetext.h"

#include <QString>

// What the Renren operations share.
namespace phodex {

class PictureContext;
struct AlbumInfo;

constexpr int kRenrenTextFlags = kTextInflate | kTextUtf8;

// An address on the photo host.
QString RenrenPhoto(const QString& path);
// base and rest joined by exactly one "/": the album keys of the layouts end
// with or without one.
QString JoinPath(const QString& base, const QString& rest);
// The password question of an encrypted album, asked once per album: the
// first picture form asks it as the album's walk starts (an answer given to
// an earlier walk is forgotten); the fallback forms, which read the same album
// after it, take that answer instead of asking again. True unless the user
// said No (or the job stopped). Yes opens the login window at loginPage first.
enum class EarlierAnswer { Forget, Take };
bool AskForAlbumPassword(PictureContext& ctx, int albumIndex, const QString& loginPage,
                         EarlierAnswer earlier);
// The name an album page gives its album, cleaned; "" when it gives none.
QString AlbumPageName(QString page);

} // namespace phodex
