// SPDX-License-Identifier: MIT
#include "core/album.h"

#include <algorithm>

namespace phodex {

namespace {

// The name's first kAlbumNameMaxChars characters, never half a surrogate pair.
QString CutAlbumName(const QString& name) {
    QString cut = name.left(kAlbumNameMaxChars);
    if (cut.size() == kAlbumNameMaxChars && cut.back().isHighSurrogate())
        cut.chop(1);
    return cut;
}

} // namespace

// The first of name, "name (1)", "name (2)" ... that no stored album has.
QString CAlbumList::uniqueName(const QString& name) {
    if (!m_names.contains(name))
        return name;
    unsigned& number = m_nextNumber[name];
    for (number = std::max(number, 1u);; ++number) {
        const QString candidate = QStringLiteral("%1 (%2)").arg(name).arg(number);
        if (!m_names.contains(candidate))
            return candidate;
    }
}

int CAlbumList::Add(const AlbumInfo& info) {
    AlbumInfo album = info;
    album.thumbIndex = -1;
    album.name = CutAlbumName(album.name);
    std::lock_guard lock(m_mutex);
    album.listIndex = int(m_albums.size());
    album.name = uniqueName(album.name);
    m_names.insert(album.name);
    m_albums.push_back(std::move(album));
    return int(m_albums.size());
}

AlbumInfo CAlbumList::At(int index) const {
    std::lock_guard lock(m_mutex);
    if (index < 0 || index >= int(m_albums.size()))
        return {};
    return m_albums[size_t(index)];
}

int CAlbumList::count() const {
    std::lock_guard lock(m_mutex);
    return int(m_albums.size());
}

std::vector<AlbumInfo> CAlbumList::snapshot() const {
    std::lock_guard lock(m_mutex);
    return m_albums;
}

void CAlbumList::clear() {
    std::lock_guard lock(m_mutex);
    m_albums.clear();
    m_names.clear();
    m_nextNumber.clear();
    m_selectedCount = 0;
}

void CAlbumList::setThumbIndex(int index, int thumbIndex) {
    std::lock_guard lock(m_mutex);
    if (index >= 0 && index < int(m_albums.size()))
        m_albums[size_t(index)].thumbIndex = thumbIndex;
}

void CAlbumList::setName(int index, const QString& name) {
    std::lock_guard lock(m_mutex);
    if (index < 0 || index >= int(m_albums.size()))
        return;
    // A new name is made unique as a new album's is; the old one stays
    // reserved, so that no later album takes the name its folder may have.
    AlbumInfo& album = m_albums[size_t(index)];
    const QString cut = CutAlbumName(name);
    if (cut == album.name)
        return;
    album.name = uniqueName(cut);
    m_names.insert(album.name);
}

int CAlbumList::selectedCount() const {
    std::lock_guard lock(m_mutex);
    return m_selectedCount;
}

void CAlbumList::setSelectedCount(int count) {
    std::lock_guard lock(m_mutex);
    m_selectedCount = count;
}

} // namespace phodex
