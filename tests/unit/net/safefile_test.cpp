// SPDX-License-Identifier: MIT
// Files made where a link may have been planted: the link is replaced or
// refused, and what it points to is never written.
#include "net/partfile.h"
#include "net/safefile.h"
#include "support/testfiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace phodex {
namespace {

using test::ReadFile;
using test::WriteFile;

class SafeFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(elsewhere.isValid());
        WriteFile(target(), "target");
    }
    QString target() const { return elsewhere.filePath(QStringLiteral("target")); }
    QString plantLink(const QString& name) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(QFile::link(target(), path));
        return path;
    }
    void expectTargetIntact() {
        EXPECT_EQ(ReadFile(target()), "target");
        EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"target"});
    }

    QTemporaryDir dir;
    QTemporaryDir elsewhere;
};

TEST_F(SafeFile, AWriteReplacesALinkInsteadOfFollowingIt) {
    const QString path = plantLink(QStringLiteral("pic.korvo"));
    ASSERT_TRUE(WriteFileAside(path, "ours"));
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(ReadFile(path), "ours");
    expectTargetIntact();
    // Nothing is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"pic.korvo"});
}

TEST_F(SafeFile, AnAppendToALinkIsRefused) {
    const QString path = plantLink(QStringLiteral("Album.txt"));
    EXPECT_FALSE(AppendToFile(path, "line"));
    EXPECT_FALSE(OpenNoFollow(path) >= 0);
    expectTargetIntact();
}

TEST_F(SafeFile, APartFileLinkIsRemovedNeverOpened) {
    const QString final = dir.filePath(QStringLiteral("p.jpg"));
    plantLink(QFileInfo(partPathFor(final)).fileName());
    PartFile part(final);
    ASSERT_TRUE(part.open());
    ASSERT_TRUE(part.write("picture", 7));
    ASSERT_TRUE(part.commit());
    EXPECT_EQ(ReadFile(final), "picture");
    expectTargetIntact();
}

// Names alike up to the cut still have part files of their own.
TEST(PartFileName, NamesCutAlikeGetPartFilesOfTheirOwn) {
    const QString stem(250, u'n');
    const QString first = partPathFor(QStringLiteral("/d/") + stem + QStringLiteral("1.jpg"));
    const QString second = partPathFor(QStringLiteral("/d/") + stem + QStringLiteral("2.jpg"));
    EXPECT_NE(first, second);
    for (const QString& part : {first, second}) {
        EXPECT_TRUE(part.startsWith(QStringLiteral("/d/nnn"))) << part.toStdString();
        EXPECT_TRUE(part.endsWith(QStringLiteral(".part")));
        EXPECT_LE(QFileInfo(part).fileName().toUtf8().size(), 255);
    }
}

// The mark holds only while the file is as the program wrote it.
TEST_F(SafeFile, TheOwnerMarkFadesWhenTheFileIsChangedInPlace) {
    const QString path = dir.filePath(QStringLiteral("p.jpg"));
    const QByteArray owner = MakeOwnerTag(QStringLiteral("album"));
    ASSERT_TRUE(WriteFileAside(path, "picture", kSharedFileMode, owner));
    EXPECT_EQ(OwnerTag(path), owner);
    ASSERT_TRUE(AppendToFile(path, " more", owner));
    EXPECT_EQ(OwnerTag(path), owner);

    QFile edit(path);
    ASSERT_TRUE(edit.open(QIODevice::WriteOnly)); // truncates in place: the mark stays
    ASSERT_EQ(edit.write("the user's"), 10);
    edit.close();
    EXPECT_EQ(OwnerTag(path), QByteArray());
    EXPECT_EQ(OwnerTag(plantLink(QStringLiteral("link.jpg"))), QByteArray());
}

} // namespace
} // namespace phodex
