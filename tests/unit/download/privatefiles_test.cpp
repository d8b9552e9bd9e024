// SPDX-License-Identifier: MIT
// Settings, logins and diagnostics are for the user alone; pictures and their
// text files are not.
#include "download/unicodefile.h"
#include "settings/record.h"
#include "settings/workfolder.h"
#include "support/testfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace phodex {
namespace {

// The modes hold whatever the user's umask is; the usual one is set so that
// the shared files show it.
class PrivateFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        savedMask = ::umask(022);
    }
    void TearDown() override { ::umask(savedMask); }

    QTemporaryDir root;
    mode_t savedMask = 0;
};

TEST_F(PrivateFiles, TheWorkFolderAndItsFilesAreTheUsersAlone) {
    const QString workDir = PickWorkFolder(root.path(), QStringLiteral("made/work"));
    ASSERT_FALSE(workDir.isEmpty());
    ASSERT_TRUE(SaveSettings(workDir, SettingsRecord{}));
    ASSERT_TRUE(WriteUnicodeFile(workDir + QStringLiteral("tb.txt"), QStringLiteral("page")));
    const QString album = root.filePath(QStringLiteral("album/"));
    ASSERT_TRUE(QDir().mkpath(album));
    ASSERT_TRUE(WriteUnicodeFile(album + QStringLiteral("相册描述.txt"), QStringLiteral("text")));

    const struct {
        const char* what;
        QString path;
        int mode;
    } cases[] = {
        {"work folder", workDir, 0700},
        {"the level made above it", root.filePath(QStringLiteral("made")), 0700},
        {"settings record", workDir + QStringLiteral("soft.dat"), 0600},
        {"diagnostic page", workDir + QStringLiteral("tb.txt"), 0600},
        {"album description", album + QStringLiteral("相册描述.txt"), 0644},
    };
    for (const auto& c : cases)
        EXPECT_EQ(test::ModeOf(c.path), c.mode) << c.what;
}

} // namespace
} // namespace phodex
