// SPDX-License-Identifier: MIT
#include "windowfixture.h"

namespace phodex::test {
namespace {

// An index past the built-in categories, so the test category cannot clash with the program's own
// ones.
constexpr Category kManyListType = categoryAt(kCategoryCount + 2);
constexpr ListOp kManyListOp = "ManyListAlbums";
constexpr int kManyAlbums = 10000;

// Ten thousand albums arrive one by one from the list job's thread; the grid
// takes them in batches and stays usable.
TEST_F(WindowTest, TenThousandAlbumsFillTheGrid) {
    AddTestCategory(table, SiteRow{.listType = kManyListType,
                                   .subTypes = {},
                                   .categoryDefault = true,
                                   .site = QStringLiteral("Many albums"),
                                   .listOps = {kManyListOp},
                                   .pictureOps = {}});
    // addAlbum returning false ends the loop, so a stopped job does not go on through all 10000
    // albums.
    table.setList(kManyListOp, [](ListContext& ctx, const QString&) {
        for (int i = 0; i < kManyAlbums; ++i) {
            AlbumInfo album;
            album.name = QStringLiteral("相册%1").arg(i);
            album.key = QString::number(i);
            // i % 50 keeps counts from 0 to 49; the last album, 9999, gets 49, shown as "  49".
            album.photoCount = i % 50;
            if (!ctx.addAlbum(album))
                return;
        }
    });
    StartWindow();
    SelectCategory(kManyListType);
    TypeAddress(QStringLiteral("http://many.example/"));
    Button(Control::GetList)->click();
    // The wait allows 60 seconds, as 10000 albums reach the grid in batches.
    ASSERT_TRUE(WaitFor(
        [this] {
            return session.listState.load() == JobState::Idle &&
                   GroupCaption() == QStringLiteral("相册列表(共10000个)") &&
                   CategoryBox()->isEnabled();
        },
        60000));
    ASSERT_EQ(Model().rowCount(), kManyAlbums);
    // The last row's number is 10000, five digits, past the four-digit padding of smaller numbers.
    EXPECT_EQ(
        Model().rowTexts(kManyAlbums - 1).mid(0, 3),
        (QStringList{QStringLiteral("10000"), QStringLiteral("相册9999"), QStringLiteral("  49")}));
    // Select-all toggles: the first click ticks all 10000 albums and the second clears them.
    Button(Control::SelectAll)->click();
    EXPECT_EQ(window->tickedAlbums().size(), size_t(kManyAlbums));
    Button(Control::SelectAll)->click();
    EXPECT_TRUE(window->tickedAlbums().empty());
}

} // namespace
} // namespace phodex::test
