// SPDX-License-Identifier: MIT
#pragma once

#include "core/downlist.h"
#include "core/jobcontext.h"
#include "core/subtype.h"
#include "download/givennames.h"
#include "download/naming.h"

#include <QString>
#include <QStringList>

#include <mutex>

namespace phodex {

// The download job as its picture operations see it: the picture intake.
// Lives for one job; beginAlbum starts each album.
class DownloadJobContext final : public PictureContext {
public:
    // The job's copies: the listing, settings, and the base path (the save
    // folder with the listing's owner and sub folders, ending with "/").
    DownloadJobContext(const JobEnv& env, Listing listing, SettingsRecord settings,
                       ExtensionSettings extension, QString basePath);
    // A context of its own for one album, with the copies `job` took (the
    // listing as the job started with it); env may pass the album's lines and
    // questions on differently.
    DownloadJobContext(const DownloadJobContext& job, const JobEnv& env);

    void beginAlbum(int albumIndex);
    void addPicture(QString& url, const QString& title, const QString& headers, int albumIndex,
                    const std::optional<QString>& extraText = std::nullopt) override;
    int listedCount() const override { return int(m_list.urls.size()); }
    bool writeAlbumText(const QString& name, const QString& text) override;

    // The current album's pictures: the job hands them to the download manager.
    const CDownList& downList() const { return m_list; }
    CDownList& downList() { return m_list; }
    // Whose names the current album's files get (the name rule).
    const NameOwner& nameOwner() const { return m_owner; }

    // The folder pictures are going to, safe to read from any thread (the
    // window's Open button).
    QString currentFolder() const;

private:
    NamingContext namingFor(const AlbumInfo& album) const;
    void openAlbumFolder(const NamingContext& naming);
    QString fileNameFor(const QString& url, const QString& title, const NamingContext& naming,
                        const std::optional<QString>& extraText) const;
    bool skipsAsDownloadedBefore(const QString& url);
    void appendTitle(const QString& albumName, const QString& title);

    CDownList m_list; // on the job thread only; see CDownList
    const QString m_basePath;
    QString m_rememberedFirst; // the marker's address for the current album
    NameOwner m_owner;         // the current album, in this download of it
    QString m_titleFile;       // the current album's title file, named with its first picture
    mutable std::mutex m_folderMutex;
    QString m_folderCopy;
};

} // namespace phodex
