// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <mutex>

// The one rule for every name the program gives a folder or a file: within
// its folder, no two names given in this run are alike (ignoring letter
// case, after cleaning and the 255-byte cut), and no name lands on something
// the program may not replace. A name that is taken gets a number.
namespace phodex {

// Who asks for a name: an album (or an address list), known by its owner
// tag across runs, in one download of it.
struct NameOwner {
    QByteArray tag;       // see OwnerTag; the same album has the same tag in every run
    quint64 download = 0; // from NewDownload(): this download of the album
    // The folder holds the marker of an earlier download: a regular file in it
    // that carries no tag at all is that download's picture, written before
    // files were tagged, and is taken over (tagged) to be replaced as it always
    // was. Only for picture names.
    bool adoptsUntagged = false;
};

class GivenNames {
public:
    // The names given in this run.
    static GivenNames& run();
    // A number for each download of an album.
    static quint64 NewDownload();

    // stem + ext, or stem + "(n)" + ext with the smallest n that is free, the
    // stem cut so that the name fits 255 bytes. A name is free when no other
    // album (or another picture of this download) was given it in this run,
    // and on disk there is nothing under it, or a regular file with the
    // owner's tag: an earlier copy of this album's file, which may be replaced.
    QString giveFile(const QString& folder, const QString& stem, const QString& ext,
                     const NameOwner& owner);
    // name, or name + " (n)", by the same rule; on disk a real folder may be
    // used again, while a file or a link under the name is passed over.
    QString giveFolder(const QString& parent, const QString& name, const NameOwner& owner);

private:
    struct Given {
        QByteArray tag;
        quint64 download = 0;
    };
    // The first number not yet tried for a stem in one download: a number
    // found taken stays taken while that download gives names.
    struct NextNumber {
        quint64 download = 0;
        unsigned number = 0;
    };
    struct Folder {
        QHash<QString, Given> names; // case-folded name -> who was given it
        QHash<QString, NextNumber> next;
    };
    enum class Kind { File, Folder };

    QString give(const QString& folder, const QString& stem, const QString& separator,
                 const QString& ext, const NameOwner& owner, Kind kind);

    std::mutex m_mutex;
    QHash<QString, Folder> m_folders;
};

} // namespace phodex
