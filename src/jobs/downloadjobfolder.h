// SPDX-License-Identifier: MIT
#pragma once

#include "core/album.h"
#include "download/givennames.h"
#include "settings/category.h"

#include <QByteArray>
#include <QString>

// The files the download job keeps beside an album's pictures.
namespace phodex {

// Sets the folder's access and modification times to now.
bool TouchFolder(const QString& path);

// Makes the owner's folder levels ("name/" or "name/sub/", from the site)
// below the save folder, each given by the name rule, and appends them to
// path. Returns "" on success, else the level that could not be made.
QString MakeOwnerFolders(QString& path, const QString& levels, QString* cause);

// What marks the album's files as its own in every run: the site and the
// album's key (its name when it has none).
QByteArray AlbumOwnerTag(Category listType, const AlbumInfo& album);

// folder + the album name + ext ("%s%s.txt", "%s%s.lst"), given by the name
// rule: shortened to the file system's limit, numbered when taken.
QString GiveAlbumFile(const QString& folder, const QString& albumName, const QString& ext,
                      const NameOwner& owner);

// Adds one line (text and CR LF, UTF-16LE) to the title file; `first` starts
// the file anew with a byte order mark and the owner's tag. Later lines are
// refused when the file has become a link.
bool AppendTitleLine(const QString& path, const QString& text, bool first, const QByteArray& tag);

} // namespace phodex
