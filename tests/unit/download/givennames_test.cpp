// SPDX-License-Identifier: MIT
// The name rule: every name given in a folder is unique in this run, ignoring
// letter case, within 255 bytes, and never lands on what is not the owner's.
#include "download/givennames.h"
#include "net/safefile.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace phodex {
using namespace Qt::StringLiterals;
namespace {

class NameRule : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString folder() const { return dir.path() + u'/'; }
    static NameOwner album(const char* name) {
        return NameOwner{MakeOwnerTag(QString::fromLatin1(name)), GivenNames::NewDownload()};
    }
    // A file the owner wrote in an earlier run: it carries the owner's tag.
    void writeTagged(const QString& name, const NameOwner& owner) {
        const int fd = ::open(QFile::encodeName(folder() + name).constData(),
                              O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(SetOwnerTag(fd, owner.tag));
        ::close(fd);
    }

    QTemporaryDir dir;
    GivenNames& names = GivenNames::run();
};

TEST_F(NameRule, NamesCountUpIgnoringLetterCase) {
    const NameOwner owner = album("a");
    EXPECT_EQ(names.giveFile(folder(), "a", ".jpg", owner), "a.jpg");
    EXPECT_EQ(names.giveFile(folder(), "A", ".JPG", owner), "A(1).JPG");
    EXPECT_EQ(names.giveFile(folder(), "a", ".jpg", owner), "a(2).jpg");
    EXPECT_EQ(names.giveFile(folder(), "b", ".png", owner), "b.png");
    EXPECT_EQ(names.giveFile(folder(), "b", ".jpg", owner), "b.jpg");
    // A name that looks numbered takes its own place; the count goes round it.
    EXPECT_EQ(names.giveFile(folder(), "a(3)", ".jpg", owner), "a(3).jpg");
    EXPECT_EQ(names.giveFile(folder(), "a", ".jpg", owner), "a(4).jpg");
    // Another folder has names of its own.
    EXPECT_EQ(names.giveFile(folder() + "sub/", "a", ".jpg", owner), "a.jpg");
}

// Cut to 255 bytes, two long names are alike; the number still fits behind
// the cut stem, and the extension stays.
TEST_F(NameRule, TheNumberStaysWithinTheByteLimit) {
    const NameOwner owner = album("a");
    const QString stem = QString(251, u'相'); // 753 bytes
    const QString first = names.giveFile(folder(), stem + u'x', ".jpg", owner);
    const QString second = names.giveFile(folder(), stem + u'y', ".jpg", owner);
    EXPECT_EQ(first, QString(83, u'相') + ".jpg"); // 249 + 4 bytes
    EXPECT_EQ(second, QString(82, u'相') + "(1).jpg");
    EXPECT_EQ(first.toUtf8().size(), 253);
    EXPECT_EQ(second.toUtf8().size(), 253);

    // At exactly 255 bytes, with one-byte characters.
    const QString ascii = QString(300, u'n');
    EXPECT_EQ(names.giveFile(folder(), ascii, ".jpeg", owner), QString(250, u'n') + ".jpeg");
    const QString numbered = names.giveFile(folder(), ascii, ".jpeg", owner);
    EXPECT_EQ(numbered, QString(247, u'n') + "(1).jpeg");
    EXPECT_EQ(numbered.toUtf8().size(), 255);
    const QString folderName = names.giveFolder(folder(), ascii, owner);
    EXPECT_EQ(folderName, QString(255, u'n'));
    EXPECT_EQ(names.giveFolder(folder(), ascii, owner), QString(251, u'n') + " (1)");
    // Every such name can be made.
    for (const QString& name : {first, second, numbered}) {
        QFile file(folder() + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    }
}

// Albums sharing a folder never share a name; a later download of the same
// album gets its earlier names back, to replace its earlier copies.
TEST_F(NameRule, OnlyALaterDownloadOfTheSameAlbumGetsANameAgain) {
    const NameOwner one = album("one");
    const NameOwner other = album("other");
    EXPECT_EQ(names.giveFile(folder(), "p", ".jpg", one), "p.jpg");
    EXPECT_EQ(names.giveFile(folder(), "p", ".jpg", one), "p(1).jpg");
    EXPECT_EQ(names.giveFile(folder(), "p", ".jpg", other), "p(2).jpg");
    const NameOwner again{one.tag, GivenNames::NewDownload()};
    EXPECT_EQ(names.giveFile(folder(), "p", ".jpg", again), "p.jpg");
    EXPECT_EQ(names.giveFile(folder(), "p", ".jpg", again), "p(1).jpg");
    EXPECT_EQ(names.giveFile(folder(), "p", ".jpg", again), "p(3).jpg");

    EXPECT_EQ(names.giveFolder(folder(), "same", one), "same");
    EXPECT_EQ(names.giveFolder(folder(), "Same", other), "Same (1)");
    EXPECT_EQ(names.giveFolder(folder(), "same", again), "same");
}

// What lies on disk: the user's files and links are passed over; a file with
// the owner's tag is its earlier copy; a real folder may be filled again.
TEST_F(NameRule, OnDiskOnlyTheOwnersOwnFilesAreGivenAgain) {
    const NameOwner owner = album("owner");
    test::WriteFile(folder() + "notes.txt", "the user's");
    ASSERT_TRUE(QFile::link(folder() + "notes.txt", folder() + "link.jpg"));
    writeTagged("mine.jpg", owner);
    writeTagged("theirs.jpg", album("another"));
    ASSERT_TRUE(QDir(folder()).mkdir("Album"));
    ASSERT_TRUE(QFile::link(folder() + "Album", folder() + "Linked"));

    EXPECT_EQ(names.giveFile(folder(), "notes", ".txt", owner), "notes(1).txt");
    EXPECT_EQ(names.giveFile(folder(), "link", ".jpg", owner), "link(1).jpg");
    EXPECT_EQ(names.giveFile(folder(), "mine", ".jpg", owner), "mine.jpg");
    EXPECT_EQ(names.giveFile(folder(), "theirs", ".jpg", owner), "theirs(1).jpg");
    EXPECT_EQ(names.giveFile(folder(), "Album", "", owner), "Album(1)");
    EXPECT_EQ(names.giveFolder(folder(), "Album", owner), "Album");
    EXPECT_EQ(names.giveFolder(folder(), "Linked", owner), "Linked (1)");
    EXPECT_EQ(names.giveFolder(folder(), "notes.txt", owner), "notes.txt (1)");
}

} // namespace
} // namespace phodex
