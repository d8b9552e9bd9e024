// SPDX-License-Identifier: MIT
// The work the options do after an album: list file, format fix, order fix,
// and how the options are switched.
#include "adapters/yupoo/yupoooption.h"
#include "download/postprocess.h"
#include "download/postprocessoptions.h"
#include "settings/record.h"
#include "support/testfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace phodex {
namespace {

using test::ReadFile;
using test::WriteFile;

// Each test gets a fresh temporary folder, and the list's folder is set to its path with a
// trailing slash, so the code under test can build file paths by plain concatenation with a name.
class PostProcess : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        list.folder = dir.path() + u'/';
    }
    QTemporaryDir dir;
    CDownList list;
};

TEST_F(PostProcess, ListFileHoldsTheAddressesInGbkWithCrLf) {
    // The third entry holds a CR LF of its own, so it comes out as two lines of the file; each
    // address then ends in CR LF.
    list.urls << QStringLiteral("http://a.example.com/1.jpg")
              << QStringLiteral("http://a.example.com/相册/2.jpg")
              << QStringLiteral("http://a.example.com/3.jpg\r\nhttp://b.example.com/3.jpg");
    const QString path = list.folder + QStringLiteral("相册.lst");
    ASSERT_TRUE(WriteDownloadList(path, list.urls));
    // The folder name in the second address must come out in the GBK code page the test names, not
    // as UTF-8 bytes.
    const QByteArray expected = QByteArray("http://a.example.com/1.jpg\r\n"
                                           "http://a.example.com/\xcf\xe0\xb2\xe1/2.jpg\r\n"
                                           "http://a.example.com/3.jpg\r\n"
                                           "http://b.example.com/3.jpg\r\n");
    EXPECT_EQ(ReadFile(path), expected);
    // Written again, the file is replaced, not extended.
    ASSERT_TRUE(WriteDownloadList(path, QStringList{QStringLiteral("http://x/1.jpg")}));
    EXPECT_EQ(ReadFile(path), QByteArray("http://x/1.jpg\r\n"));
}

// A missing parent folder is not created; the write reports false instead.
TEST_F(PostProcess, ListFileThatCannotBeMadeReportsFalse) {
    EXPECT_FALSE(WriteDownloadList(list.folder + QStringLiteral("no/such/folder/a.lst"),
                                   QStringList{QStringLiteral("http://x/1.jpg")}));
}

// A missing file is skipped but still takes its minute, so later entries keep the spacing they
// would have had.
TEST_F(PostProcess, OrderFixDatesPicturesAMinuteApartInListOrder) {
    list.names << QStringLiteral("a.jpg") << QStringLiteral("missing.jpg")
               << QStringLiteral("c.jpg");
    WriteFile(list.folder + QStringLiteral("a.jpg"), "a");
    WriteFile(list.folder + QStringLiteral("c.jpg"), "c");
    // A fixed time keeps the expected seconds exact; only offsets from it matter.
    const qint64 now = 1'700'000'000;
    FixPictureOrder(list, now);
    const QFileInfo a(list.folder + QStringLiteral("a.jpg"));
    const QFileInfo c(list.folder + QStringLiteral("c.jpg"));
    // Trace: a is first and gets now; missing.jpg would get now - 60; c gets now - 120. Entries
    // earlier in the list get later times.
    EXPECT_EQ(a.lastModified().toSecsSinceEpoch(), now);
    EXPECT_EQ(c.lastModified().toSecsSinceEpoch(), now - 120); // the missing one used its minute
    EXPECT_EQ(c.lastRead().toSecsSinceEpoch(), now - 120);
    EXPECT_FALSE(QFile::exists(list.folder + QStringLiteral("missing.jpg")));
}

// The extension is chosen from the bytes, not from the name, and the entry in list.names is
// updated to match the new file name.
TEST_F(PostProcess, FormatFixRenamesByContentAndUpdatesTheNames) {
    const QByteArray jpeg("\xFF\xD8\xFF\xE0 jpeg", 9);
    const QByteArray unknown("plain text");
    WriteFile(list.folder + QStringLiteral("1.gif"), jpeg);
    WriteFile(list.folder + QStringLiteral("2.jpg"), unknown);
    list.names << QStringLiteral("1.gif") << QStringLiteral("2.jpg") << QStringLiteral("3.png");
    // 1.gif holds JPEG data and becomes 1.jpg. 2.jpg's text is of no known type and stays put.
    // 3.png has no file, and its name is left as it is.
    FixPictureFormats(list);
    EXPECT_EQ(list.names, (QStringList{QStringLiteral("1.jpg"), QStringLiteral("2.jpg"),
                                       QStringLiteral("3.png")}));
    EXPECT_EQ(ReadFile(list.folder + QStringLiteral("1.jpg")), jpeg);
    EXPECT_FALSE(QFile::exists(list.folder + QStringLiteral("1.gif")));

    // With a default extension, a video takes it; content of no known type
    // stays as it was named.
    const QByteArray video("\0\0\0\x18"
                           "ftypmp42 video",
                           18);
    WriteFile(list.folder + QStringLiteral("4.jpg"), video);
    list.names << QStringLiteral("4.jpg");
    // The second argument is the extension given to recognised video content, so 4.jpg becomes
    // 4.mp4. The entries already fixed are not changed again.
    FixPictureFormats(list, QStringLiteral(".mp4"));
    EXPECT_EQ(list.names, (QStringList{QStringLiteral("1.jpg"), QStringLiteral("2.jpg"),
                                       QStringLiteral("3.png"), QStringLiteral("4.mp4")}));
    EXPECT_EQ(ReadFile(list.folder + QStringLiteral("2.jpg")), unknown);
    EXPECT_EQ(ReadFile(list.folder + QStringLiteral("4.mp4")), video);
}

// Flipping one of the two shop options clears the other, and flipping a set option clears it. Any
// other pair of flags is toggled on its own, leaving the rest of the mask as it was.
TEST(OptionToggles, ShopOptionsExcludeEachOther) {
    const struct {
        std::uint16_t before, flipped, after;
    } cases[] = {
        {kOptionMainPicturesOnly, kOptionDescriptionPicturesOnly, kOptionDescriptionPicturesOnly},
        {kOptionDescriptionPicturesOnly, kOptionMainPicturesOnly, kOptionMainPicturesOnly},
        {kOptionMainPicturesOnly, kOptionMainPicturesOnly, 0},
        {kOptionDescriptionPicturesOnly | kOptionOpenFolder, kOptionDescriptionPicturesOnly,
         kOptionOpenFolder},
        {kOptionOpenFolder, kOptionListOnly, kOptionOpenFolder | kOptionListOnly},
        {kOptionOpenFolder | kOptionListOnly, kOptionListOnly, kOptionOpenFolder},
        {kOptionMainPicturesOnly, kOptionFixFormat, kOptionMainPicturesOnly | kOptionFixFormat},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToggleOption(c.before, c.flipped), c.after)
            << std::hex << c.before << " flip " << c.flipped;
    }
}

// The shop options are offered only for Shops and Jd, and the Yupoo option only for Yupoo.
// Skipping earlier downloads is offered for every category.
TEST(OptionToggles, ShopAndYupooOptionsAreOfferedOnlyForTheirSites) {
    for (int index = 0; index < kCategoryCount; ++index) {
        const Category listType = categoryAt(index);
        const bool shop = listType == Category::Shops || listType == Category::Jd;
        EXPECT_EQ(IsOptionOffered(kOptionMainPicturesOnly, listType), shop) << index;
        EXPECT_EQ(IsOptionOffered(kOptionDescriptionPicturesOnly, listType), shop) << index;
        EXPECT_EQ(IsOptionOffered(kOptionYupooLarge, listType), listType == Category::Yupoo)
            << index;
        EXPECT_TRUE(IsOptionOffered(kOptionSkipPrevious, listType));
    }
}

// No two menu items may share a flag, and together the flags must make up exactly 0x01FF. So every
// bit in that mask has one item, and no item has a bit outside it.
TEST(OptionToggles, EveryOptionHasOneMenuItem) {
    std::uint16_t seen = 0;
    for (const OptionItem& item : OptionItems()) {
        EXPECT_EQ(seen & item.flag, 0) << item.menuId;
        seen |= item.flag;
    }
    EXPECT_EQ(seen, 0x01FF);
}

} // namespace
} // namespace phodex
