// SPDX-License-Identifier: MIT
#include "windowfixture.h"

#include "adapters/qzone/qzonehosts.h"
#include "adapters/qzone/qzonesubtypes.h"
#include "adapters/weibo/weibohosts.h"
#include "adapters/yupoo/yupoohosts.h"
#include "adapters/zol/zolhosts.h"
#include "core/catalogue.h"

#include <QClipboard>
#include <QGuiApplication>

#include <optional>

namespace phodex::test {
namespace {

QString Https(const QString& host, const char* path = "/1") {
    return QStringLiteral("https://") + host + QLatin1String(path);
}

// Typing an address picks the category and the QQ sub-type, and the category
// box shows the sub-type box only for the QQ category.
TEST_F(WindowTest, TypedAddressesSwitchCategoryAndSubType) {
    StartWindow();
    const struct {
        QString address;
        Category category;
        std::optional<QqSubType> subType; // the sub-type box's choice; nullopt: the box is hidden
    } cases[] = {
        {Https(QzoneHosts::qqGroupHost()), Category::Qq, QqSubType::QqGroupAlbums},
        {Https(QzoneHosts::tencentWeiboHost()), Category::Qq, QqSubType::TencentWeiboAlbums},
        {Https(QzoneHosts::userHost(), "/12345"), Category::Qq, QqSubType::QzoneAlbums},
        {QStringLiteral("12345"), Category::Qq, QqSubType::QzoneAlbums},
        {QStringLiteral("https://www.") + YupooHosts::yupooMarker(), Category::Yupoo, std::nullopt},
        {QStringLiteral("67890"), Category::Yupoo, std::nullopt},
        {QStringLiteral("https://example.org/x"), Category::Yupoo, std::nullopt},
        {QStringLiteral("https://item.") + ZolHosts::zolMarker() + QStringLiteral("/1.html"),
         Category::Jd, std::nullopt},
        {QStringLiteral("https://") + WeiboHosts::weiboMarker() + QStringLiteral("u/1"),
         Category::Sina, std::nullopt},
        {Https(QzoneHosts::qqGroupHost()), Category::Qq, QqSubType::QqGroupAlbums},
    };
    // The cases run in order on one window, each address typed over the one before. Rows without a
    // site marker ("67890" and the example.org address) expect the category the row before them
    // set, so their outcome depends on this order. The last row repeats the first, checking that a
    // return to the Qq category after rows that hid the sub-type box shows the box again with the
    // group sub-type chosen.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        TypeAddress(c.address);
        // The box's index and the window's listType are checked apart, so the shown category and
        // the one a job would use must agree.
        EXPECT_EQ(CategoryBox()->currentIndex(), categoryIndex(c.category));
        EXPECT_EQ(window->listType(), c.category);
        EXPECT_EQ(SubTypeBox()->isVisible(), c.subType.has_value());
        if (c.subType) {
            EXPECT_EQ(SubTypeBox()->currentIndex(), qqSubTypeEntry(*c.subType));
        }
    }
}

TEST_F(WindowTest, CategoryChosenByHandStaysForAddressesWithoutMarkers) {
    StartWindow();
    // Picking a category by hand hides the sub-type box, since only the Qq category shows it.
    SelectCategory(Category::Zol);
    EXPECT_EQ(window->listType(), Category::Zol);
    EXPECT_FALSE(SubTypeBox()->isVisible());
    // Even with "zol" in its path, this address has no marker and is expected to leave the
    // hand-picked category as it is.
    TypeAddress(QStringLiteral("https://example.org/zol"));
    EXPECT_EQ(window->listType(), Category::Zol);

    // A category the site table adds is kept the same way.
    SelectCategory(kPhotoSiteListType);
    // The test site's own address keeps the category the site table added, as a marker-less
    // address keeps a built-in one.
    TypeAddress(TestSiteAddress("tester"));
    EXPECT_EQ(window->listType(), kPhotoSiteListType);
    EXPECT_EQ(CategoryBox()->currentIndex(), categoryIndex(kPhotoSiteListType));
    // A marked address still overrides a hand choice: it switches to Qq and picks the group
    // sub-type.
    TypeAddress(Https(QzoneHosts::qqGroupHost()));
    EXPECT_EQ(window->listType(), Category::Qq);
    EXPECT_EQ(SubTypeBox()->currentIndex(), qqSubTypeEntry(QqSubType::QqGroupAlbums));
}

TEST_F(WindowTest, ClipboardTextBelow200CharactersBecomesTheAddress) {
    // Set before StartWindow, so the window reads the clipboard while it starts.
    setup.readClipboard = true;
    // 199 and 200 sit on each side of the limit: 199 characters become the address, 200 leave it
    // empty.
    for (int length : {199, 200}) {
        SCOPED_TRACE(length);
        const QString text(length, QLatin1Char('7'));
        QGuiApplication::clipboard()->setText(text);
        session.ready = false;
        StartWindow();
        EXPECT_EQ(Address()->currentText(), length < 200 ? text : QString());
        // The window is destroyed so that the next length starts a new window, which reads the
        // clipboard again.
        window.reset();
    }
}

} // namespace
} // namespace phodex::test
