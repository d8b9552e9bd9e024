// SPDX-License-Identifier: MIT
// What a site names never costs the user a file: albums that end up with one
// name, long names alike after the cut, the user's own files and planted
// links, each downloaded by the job over the loopback site.
#include "downloadjobfixture.h"

#include "jobs/downloadjobmarker.h"
#include "net/partfile.h"

#include <algorithm>
#include <map>

namespace phodex::test {
namespace {

using namespace Qt::StringLiterals;

const QString kLong = QString(100, u'相'); // 300 bytes: cut alike to 255

// One scenario: albums as (name, pictures) pairs, the naming profile to use, what to plant below
// the owner's folder before the download, and the exact files that must hold each picture
// afterwards.
struct NameCase {
    const char* what;
    std::vector<std::pair<std::string, std::vector<TestPicture>>> albums = {};
    // Defaults give one folder per album, pictures named by their description and no options.
    FolderMode folderMode = FolderMode::PerAlbum;
    NameBase nameBase = NameBase::Description;
    std::uint16_t options = 0;
    bool renameAlike = false; // the picture operation renames every album to "same"
    bool ownerLinked = false; // a link stands where the owner's folder "tester" would go
    std::vector<std::string> gifs =
        {}; // pictures the site serves as GIF (the format fix renames them)
    // Paths below the owner's folder, made before the download.
    // A folder holding the marker of a download made before files were tagged.
    QString earlierMarker = {};
    std::vector<QString> userFiles = {}; // holding "the user's <path>"
    std::vector<QString> replaced = {};  // of those, the ones the download may replace
    std::vector<QString> links = {};     // links to a file outside the save folder
    std::vector<QString> partLinks = {}; // a link where the part file of this path would go
    // Path below the owner's folder (or beside it, "../") -> the picture it must hold.
    std::map<QString, std::string> pictures = {};
    std::vector<QString> textFiles = {}; // further files the job must have written
};

const NameCase kCases[] = {
    {.what = "albums renamed alike by their picture operation",
     .albums = {{"a", {{"1.jpg", "p"}}}, {"b", {{"2.jpg", "p"}}}},
     .renameAlike = true,
     .pictures = {{"same/p.jpg", "1.jpg"}, {"same (1)/p.jpg", "2.jpg"}}},
    {.what = "album names alike once cut to 255 bytes",
     .albums = {{(kLong + u"甲"_s).toStdString(), {{"1.jpg", "p"}}},
                {(kLong + u"乙"_s).toStdString(), {{"2.jpg", "p"}}}},
     .pictures = {{QString(85, u'相') + "/p.jpg", "1.jpg"},
                  {QString(83, u'相') + " (1)/p.jpg", "2.jpg"}}},
    {.what = "numbered pictures of two albums in one folder",
     .albums = {{"a", {{"1.jpg", "x"}}}, {"b", {{"2.jpg", "y"}}}},
     .folderMode = FolderMode::None,
     .nameBase = NameBase::Number,
     .pictures = {{"1.jpg", "1.jpg"}, {"1(1).jpg", "2.jpg"}}},
    {.what = "the user's file under a picture's name",
     .albums = {{"Album", {{"1.jpg", "p"}}}},
     .userFiles = {"Album/p.jpg", "Album/p(1).jpg"},
     .pictures = {{"Album/p(2).jpg", "1.jpg"}}},
    {.what = "an album folder an earlier version made: its untagged pictures are replaced",
     .albums = {{"Album", {{"1.jpg", "p"}, {"2.jpg", "q"}}}},
     .earlierMarker = "Album",
     .userFiles = {"Album/p.jpg", "Album/q.jpg"},
     .replaced = {"Album/p.jpg", "Album/q.jpg"},
     .pictures = {{"Album/p.jpg", "1.jpg"}, {"Album/q.jpg", "2.jpg"}}},
    {.what = "the title file under the name of the user's notes",
     .albums = {{"notes", {{"1.jpg", "p"}}}},
     .folderMode = FolderMode::None,
     .options = kOptionTitleFile,
     .userFiles = {"notes.txt"},
     .pictures = {{"p.jpg", "1.jpg"}},
     .textFiles = {"notes(1).txt", "pic.korvo"}},
    {.what = "links planted under the picture, marker and title file names",
     .albums = {{"Album", {{"1.jpg", "p"}, {"2.jpg", "q"}}}},
     .options = kOptionTitleFile,
     .links = {"Album/p.jpg", "Album/pic.korvo", "Album/Album.txt"},
     .pictures = {{"Album/p(1).jpg", "1.jpg"}, {"Album/q.jpg", "2.jpg"}},
     .textFiles = {"Album/pic.korvo", "Album/Album(1).txt"}},
    {.what = "a link planted under the owner's folder name",
     .albums = {{"Album", {{"1.jpg", "p"}}}},
     .ownerLinked = true,
     .pictures = {{"../tester (1)/Album/p.jpg", "1.jpg"}}},
    {.what = "the format fix renaming onto the user's file",
     .albums = {{"Album", {{"1.jpg", "p"}, {"2.jpg", "q"}}}},
     .options = kOptionFixFormat,
     .gifs = {"1.jpg", "2.jpg"},
     .userFiles = {"Album/p.gif"},
     .pictures = {{"Album/p(1).gif", "1.jpg"}, {"Album/q.gif", "2.jpg"}}},
    {.what = "a link planted under the part file's name",
     .albums = {{"Album", {{"1.jpg", "p"}}}},
     .partLinks = {"Album/p.jpg"},
     .pictures = {{"Album/p.jpg", "1.jpg"}}},
    {.what = "picture names alike in their first 250 bytes",
     .albums = {{"Album",
                 {{"1.jpg", std::string(250, 'n') + "1"}, {"2.jpg", std::string(250, 'n') + "2"}}}},
     .pictures = {{"Album/" + QString(250, u'n') + "1.jpg", "1.jpg"},
                  {"Album/" + QString(250, u'n') + "2.jpg", "2.jpg"}}},
};

// The case runs through the download fixture. outside is a temporary folder beyond the save folder
// holding the one file every planted link points at, so the test can see whether anything was
// written through a link.
class NameRuleJob : public DownloadJobTest, public ::testing::WithParamInterface<NameCase> {
protected:
    // The owner's folder is "tester" under the save folder, with a trailing slash so case paths
    // can be appended.
    QString owner() const { return saveDir.path() + QStringLiteral("/tester/"); }
    void plant(const NameCase& c) {
        ASSERT_TRUE(outside.isValid());
        WriteFile(target(), "target");
        if (c.ownerLinked) {
            // With the owner folder name taken by a link to a file, the download must choose
            // "tester (1)" beside it.
            ASSERT_TRUE(QFile::link(target(), saveDir.filePath(QStringLiteral("tester"))));
        }
        for (const QString& path : c.userFiles) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(owner() + path).path()));
            WriteFile(owner() + path, "the user's " + path.toUtf8());
        }
        if (!c.earlierMarker.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(owner() + c.earlierMarker));
            // A marker naming an old picture address marks the folder as one an earlier download
            // made, whose untagged pictures may be replaced.
            ASSERT_TRUE(WriteAlbumMarker(owner() + c.earlierMarker + u'/',
                                         QStringLiteral("http://img.example.com/old.jpg")));
        }
        for (const QString& path : c.links) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(owner() + path).path()));
            ASSERT_TRUE(QFile::link(target(), owner() + path)) << path.toStdString();
        }
        for (const QString& path : c.partLinks) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(owner() + path).path()));
            // The link goes where the download would first write this picture's part file, not at
            // the picture's own path.
            ASSERT_TRUE(QFile::link(target(), partPathFor(owner() + path)));
        }
    }
    QString target() const { return outside.filePath(QStringLiteral("target")); }

    QTemporaryDir outside;
};

TEST_P(NameRuleJob, EveryPictureIsKeptAndNothingElseIsReplaced) {
    const NameCase& c = GetParam();
    // Five threads let several pictures of a case be saved at once, so clashing names are chosen
    // while other downloads run.
    session.updateSettings([&](SettingsRecord& record) {
        NamingProfile& profile = record.profileFor(kPhotoSiteListType);
        profile.folderMode = c.folderMode;
        profile.nameBase = c.nameBase;
        profile.optionFlags = c.options;
        record.downloadFor(kPhotoSiteListType).threads = 5;
        return true;
    });
    ServeOwner(c.albums);
    // These pictures come back as GIF bodies, "GIF89a " plus their name, which the format fix then
    // renames to .gif.
    for (const std::string& gif : c.gifs) {
        site.get("/p/" + gif, [gif](const httplib::Request&, httplib::Response& res) {
            res.set_content("GIF89a " + gif, "image/gif");
        });
    }
    if (c.renameAlike) {
        // Every album is renamed to "same" before its photos are listed, so each album is named
        // alike only once the download has begun.
        table.setPicture(kPhotoSitePictureOp, [](PictureContext& ctx, int index) {
            ctx.session().albums.setName(index, QStringLiteral("same"));
            PhotoSiteListPhotos(ctx, index, QStringLiteral("/album/"));
        });
    }
    // Planting comes before listing so every planted file and link exists when the job picks
    // names.
    plant(c);
    ListOwner();
    std::vector<int> all;
    for (size_t i = 0; i < c.albums.size(); ++i)
        all.push_back(int(i));

    const DownloadJobResult result = Download(all);
    // Each expected picture is counted as saved, so no picture was lost to a clash.
    EXPECT_EQ(result.saved, int(c.pictures.size()));
    for (const auto& [path, picture] : c.pictures)
        EXPECT_EQ(ReadFile(QDir::cleanPath(owner() + path)),
                  QByteArray::fromStdString(std::count(c.gifs.begin(), c.gifs.end(), picture)
                                                ? "GIF89a " + picture
                                                : PictureBytes(picture)))
            << path.toStdString();
    // User files that the case does not list as replaceable must keep their original content.
    for (const QString& path : c.userFiles) {
        if (std::find(c.replaced.begin(), c.replaced.end(), path) == c.replaced.end()) {
            EXPECT_EQ(ReadFile(owner() + path), "the user's " + path.toUtf8())
                << path.toStdString();
        }
    }
    EXPECT_EQ(ReadFile(target()), "target");
    // The target is unchanged and stays the only file outside, so nothing was written through any
    // planted link.
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files), QStringList{"target"});
    for (const QString& path : c.textFiles) {
        const QFileInfo info(owner() + path);
        // Text files the job wrote must be real files; a symbolic link at that path would mean a
        // planted link was reused.
        EXPECT_TRUE(info.isFile() && !info.isSymLink()) << path.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NameRuleJob, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<NameCase>& info) {
                             // Cases are named by array index because the descriptions contain
                             // spaces and punctuation that test names cannot hold.
                             return "case" + std::to_string(info.index);
                         });

} // namespace
} // namespace phodex::test
