// SPDX-License-Identifier: MIT
#include "download/naming.h"

#include "core/installedsites.h"
#include "download/picturetype.h"
#include "download/sanitizename.h"
#include "text/componentlimit.h"
#include "text/escapes.h"

namespace phodex {
namespace {

void ReplaceEscape(QString& name, char code, const QString& value) {
    name.replace(QStringLiteral("?") + QLatin1Char(code), value);
}

QString Number(int value) {
    return QString::asprintf("%d", value);
}
QString Number4(int value) {
    return QString::asprintf("%04d", value);
}

// The name before prefix, suffix and escapes: the title, the address's last
// part or the sequence number, by the profile's naming mode.
PictureName BaseName(const QString& url, const QString& title, const NamingContext& album,
                     int seq) {
    // Picks the base by the profile's naming mode; only the sequence-number fallback marks the
    // name as numbered, since seq differs for each picture of the album.
    switch (album.profile.nameBase) {
    case NameBase::Description: {
        QString name = title;
        SanitizeName(name, kNoFallbackNumber, false);
        // A title that cleans down to nothing gives way to the album name.
        return {name.isEmpty() ? album.albumName : name, false};
    }
    case NameBase::Address:
        // Needs a '/' after the first character; "a/b/x.jpg" gives "x.jpg", while an address with
        // no such slash falls through to the sequence number.
        if (url.indexOf(u'/', 1) >= 0) {
            return {url.mid(url.lastIndexOf(u'/') + 1), false};
        }
        break;
    default:
        break;
    }
    return {Number(seq), true};
}

void ReplacePictureEscapes(PictureName& picture, const NamingContext& album, int seq,
                           const std::optional<QString>& extraText) {
    QString& name = picture.name;
    // Escapes count albums from 1: listIndex 0 gives "1" for ?3 and "0001" for ?9.
    const int position = album.listIndex + 1;
    ReplaceEscape(name, '1', album.albumName);
    // Checked before the replacement, which removes the escape; a name carrying ?2 is unique
    // through the sequence number like the numbered fallback.
    if (name.contains(u"?2")) {
        picture.numbered = true;
    }
    ReplaceEscape(name, '2', Number(seq));
    ReplaceEscape(name, '3', Number(position));
    ReplaceEscape(name, '4', Number(album.reverseIndex));
    ReplaceEscape(name, '5', Number(album.createdStamp));
    ReplaceEscape(name, '6', Number(album.selectedCount));
    ReplaceEscape(name, '7', Number(album.albumCount));
    ReplaceEscape(name, '8', album.ownerFolder);
    ReplaceEscape(name, '9', Number4(position));
    ReplaceEscape(name, 'A', Number4(seq));
    // Without extraText any "?B" is left in the text for the later steps.
    if (extraText) {
        ReplaceEscape(name, 'B', *extraText);
    }
}

void ReplaceFolderEscapes(QString& name, const NamingContext& album) {
    const int position = album.listIndex + 1;
    ReplaceEscape(name, '1', album.albumName);
    ReplaceEscape(name, '3', Number(position));
    // Folder ?4 counts down from the album count: with 10 albums the first gives 10 and the last
    // 1.
    ReplaceEscape(name, '4', Number(album.albumCount - album.listIndex));
    // ?5 is filled only where the category names folders by album info; elsewhere it stays as
    // typed.
    if (const CategoryInfo* info = InstalledCategory(album.listType);
        info && info->infoNamesFolders)
        ReplaceEscape(name, '5', album.albumInfo);
    ReplaceEscape(name, '9', Number4(position));
}

} // namespace

PictureName MakePictureName(const QString& url, const QString& title, const NamingContext& album,
                            int seq, const std::optional<QString>& extraText) {
    const NamingProfile& profile = album.profile;
    // The order matters: escapes in the prefix and suffix are filled too, and the replacement
    // pairs then also act on the filled-in values, before cleaning and the byte cut.
    PictureName picture = BaseName(url, title, album, seq);
    picture.name = profile.filePrefix + picture.name + profile.fileSuffix;
    ReplacePictureEscapes(picture, album, seq, extraText);
    ApplyReplacePairs(picture.name, profile.replaceFrom, profile.replaceTo);
    SanitizeName(picture.name, kNoFallbackNumber, true);
    picture.name = FitPictureName(picture.name);
    return picture;
}

QString MakeAlbumFolder(const NamingContext& album) {
    const NamingProfile& profile = album.profile;
    // Outside the per-album mode only prefix and suffix make the name, so with both empty it is
    // empty.
    QString name = profile.folderMode == FolderMode::PerAlbum ? album.albumName : QString();
    name = profile.folderPrefix + name + profile.folderSuffix;
    ReplaceFolderEscapes(name, album);
    SanitizeName(name, 0, false);
    return CutToBytes(name);
}

void ApplyReplacePairs(QString& text, const QString& from, const QString& to) {
    // An empty search text would match between every two characters.
    if (!from.isEmpty()) {
        ReplaceList(text, from, to);
    }
}

QString FitPictureName(const QString& name) {
    QString stem = name;
    const QString ext = SplitPictureExtension(stem);
    const qsizetype extBytes = Utf8Length(ext);
    // For a name without a known extension, ext is the default ".jpg", so 4 bytes are kept free
    // for the extension added later.
    if (Utf8Length(stem) + extBytes <= kMaxComponentBytes) {
        return name;
    }
    const QString cut = CutToBytes(stem, kMaxComponentBytes - extBytes);
    // Only a known extension was split off name and is put back; e.g. a 300-byte stem with ".png"
    // becomes 251 bytes plus ".png".
    return HasKnownExtension(name) ? cut + ext : cut;
}

} // namespace phodex
