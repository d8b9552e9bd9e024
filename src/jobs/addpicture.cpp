// SPDX-License-Identifier: MIT
#include "jobs/addpicture.h"

#include "core/seams/jobobserver.h"
#include "core/webaddress.h"
#include "download/picturetype.h"
#include "download/unicodefile.h"
#include "download/worker.h"
#include "jobs/downloadjobfolder.h"
#include "jobs/downloadjobmarker.h"
#include "settings/makefolder.h"
#include "text/componentlimit.h"

#include <QCoreApplication>

namespace phodex {

// m_folderCopy starts as the base path, so currentFolder has an answer before the first album
// opens a folder.
DownloadJobContext::DownloadJobContext(const JobEnv& env, Listing listing, SettingsRecord settings,
                                       ExtensionSettings extension, QString basePath)
    : PictureContext(env, std::move(listing), std::move(settings), std::move(extension)),
      m_basePath(std::move(basePath)), m_folderCopy(m_basePath) {
    m_list.folder = m_basePath;
}

// Takes over only the job's copies; the per-album state starts empty, so one album's context never
// shares pictures or folder with another.
DownloadJobContext::DownloadJobContext(const DownloadJobContext& job, const JobEnv& env)
    : DownloadJobContext(env, job.listing(), job.settings(), job.extension(), job.m_basePath) {}

// Resets all per-album state; it must precede the album's first addPicture, because that call
// opens the folder only while the URL list is empty.
void DownloadJobContext::beginAlbum(int albumIndex) {
    m_list.clearPictures();
    m_albumFinished = false;
    m_list.folder = m_basePath;
    m_rememberedFirst.clear();
    // Each album gets a fresh owner tag and a new naming download, which the list passes on to its
    // requests and name rule.
    m_owner = NameOwner{AlbumOwnerTag(listType(), album(albumIndex)), GivenNames::NewDownload()};
    m_list.ownerTag = m_owner.tag;
    m_list.nameDownload = m_owner.download;
    m_titleFile.clear();
    // Only the shared copy needs the lock; the other members are used on the job thread alone.
    std::lock_guard lock(m_folderMutex);
    m_folderCopy = m_basePath;
}

bool DownloadJobContext::writeAlbumText(const QString& name, const QString& text) {
    // Before the first picture the album has no folder of its own yet.
    if (m_list.urls.isEmpty())
        return false;
    QString stem = name;
    const qsizetype dot = stem.lastIndexOf(u'.');
    // The requirement dot > 0 keeps a leading-dot name whole: "info.txt" gives "info" and ".txt",
    // while ".txt" stays a stem with no extension.
    const QString ext = dot > 0 ? stem.mid(dot) : QString();
    stem.truncate(stem.size() - ext.size());
    return WriteUnicodeFile(GiveAlbumFile(m_list.folder, stem, ext, m_owner), text, m_owner.tag);
}

QString DownloadJobContext::currentFolder() const {
    std::lock_guard lock(m_folderMutex);
    return m_folderCopy;
}

NamingContext DownloadJobContext::namingFor(const AlbumInfo& album) const {
    NamingContext naming;
    naming.profile = profile();
    naming.listType = listType();
    naming.albumName = album.name;
    naming.albumInfo = album.info;
    naming.listIndex = album.listIndex;
    naming.reverseIndex = album.reverseIndex;
    naming.createdStamp = album.createdStamp;
    // The counts come from the session's album list as it is now, not from this context.
    naming.albumCount = session().albums.count();
    naming.selectedCount = session().albums.selectedCount();
    naming.ownerFolder = listing().ownerFolder;
    return naming;
}

// The album's first picture makes its folder. The folder is always built from
// the job's base path, so a fallback operation that starts the album again
// does not nest it twice.
void DownloadJobContext::openAlbumFolder(const NamingContext& naming) {
    // An empty album name puts the pictures straight into the base path, with no sub folder.
    const QString album = MakeAlbumFolder(naming);
    m_list.folder =
        album.isEmpty()
            ? m_basePath
            : m_basePath + GivenNames::run().giveFolder(m_basePath, album, m_owner) + u'/';
    MakeFolderPath(m_list.folder);
    TouchFolder(m_list.folder);
    // The marker left by an earlier download of this folder; it drives skipsAsDownloadedBefore and
    // the adoption of untagged names.
    m_rememberedFirst = ReadAlbumMarker(m_list.folder);
    std::lock_guard lock(m_folderMutex);
    m_folderCopy = m_list.folder;
}

QString DownloadJobContext::fileNameFor(const QString& url, const QString& title,
                                        const NamingContext& naming,
                                        const std::optional<QString>& extraText) const {
    // The picture number is 1-based and computed before the append, so the first picture gets 1
    // and the fifth gets 5.
    const PictureName picture =
        MakePictureName(url, title, naming, int(m_list.names.size()) + 1, extraText);
    QString stem = FitPictureName(picture.name);
    const QString ext = SplitPictureExtension(stem);
    NameOwner pictureOwner = m_owner;
    // Untagged files may be adopted only when the folder held a marker from an earlier download.
    pictureOwner.adoptsUntagged = !m_rememberedFirst.isEmpty();
    return GivenNames::run().giveFile(m_list.folder, stem, ext, pictureOwner);
}

// Everything from the picture that began the album's last download on was
// downloaded before: the album ends here.
bool DownloadJobContext::skipsAsDownloadedBefore(const QString& url) {
    // Ends the album only when skip-previous is on, a marker was read, and this URL's primary
    // address equals it. Pictures listed before it stay in the list.
    if (!profile().HasOption(kOptionSkipPrevious) || m_rememberedFirst.isEmpty() ||
        m_rememberedFirst != PrimaryAddress(url))
        return false;
    m_albumFinished = true;
    return true;
}

void DownloadJobContext::addPicture(QString& url, const QString& title, const QString& headers,
                                    int albumIndex, const std::optional<QString>& extraText) {
    // Where the picture may be fetched from is judged by the engine when it
    // connects, for the address and its fallback alike.
    url = WithWebScheme(url);
    const NamingContext naming = namingFor(album(albumIndex));
    // The first picture of an album opens its folder; later ones reuse m_list.folder.
    if (m_list.urls.isEmpty())
        openAlbumFolder(naming);
    const QString name = fileNameFor(url, title, naming, extraText);
    if (skipsAsDownloadedBefore(url))
        return;
    // The three lists grow together, so index i names the same picture in urls, names and headers.
    m_list.urls.append(url);
    m_list.names.append(name);
    m_list.headers.append(headers);
    env.observer.detailLine(QCoreApplication::translate("phodex::Jobs", "已获取到%1张图片信息")
                                .arg(m_list.urls.size()));
    if (profile().HasOption(kOptionTitleFile))
        appendTitle(naming.albumName, title);
}

void DownloadJobContext::appendTitle(const QString& albumName, const QString& title) {
    // One line per picture, so that line n names picture n.
    QString line = title;
    // Carriage returns and line feeds become spaces, so a multi-line title cannot shift the
    // numbering of later lines.
    line.replace(u'\r', u' ').replace(u'\n', u' ');
    const bool first = m_titleFile.isEmpty();
    // The title file is named once, with the album's first titled picture; later calls append to
    // it.
    if (first)
        m_titleFile = GiveAlbumFile(m_list.folder, albumName, QStringLiteral(".txt"), m_owner);
    AppendTitleLine(m_titleFile, line, first, m_owner.tag);
}

} // namespace phodex
