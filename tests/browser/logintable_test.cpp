// SPDX-License-Identifier: MIT
// The login menu's items and the pages their windows open first.
#include "adapters/qzone/qzonesubtypes.h"
#include "browser/logintable.h"
#include "core/catalogue.h"
#include "support/testtls.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace phodex {
namespace {

QString PageFor(int commandId, const QString& typed, QqSubType subType = QqSubType::QzoneAlbums) {
    const LoginItem* item = FindLoginItem(commandId);
    if (!item) {
        ADD_FAILURE() << "no login item " << commandId;
        return {};
    }
    return LoginInitialPage(*item,
                            LoginRequest{typed, subType, QStringLiteral("https://home.test/")});
}

TEST(LoginTable, QqItemOpensTheSpaceOfATypedQqNumber) {
    struct Case {
        const char* typed;
        QqSubType subType; // the sub-type box's choice
        const char* page;
    } cases[] = {
        {"12345", QqSubType::QzoneAlbums, "https://user.qzone.qq.com/12345"},
        {" 12345 ", QqSubType::QzoneAlbums, "https://user.qzone.qq.com/12345"},
        {"12345", QqSubType::QqGroupAlbums, "https://user.qzone.qq.com/"},
        {"12345a", QqSubType::QzoneAlbums, "https://user.qzone.qq.com/"},
        {"", QqSubType::QzoneAlbums, "https://qzone.qq.com/"},
        {"   ", QqSubType::TencentWeiboAlbums, "https://qzone.qq.com/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageFor(32781, QString::fromLatin1(c.typed), c.subType),
                  QString::fromLatin1(c.page))
            << c.typed << " / " << qqSubTypeEntry(c.subType);
}

TEST(LoginTable, BrowserItemsPreferTheTypedAddress) {
    const QString typed = QStringLiteral(" https://x.yupoo.com/albums/1 ");
    for (int id : {32790, 32792, 32813, 32817})
        EXPECT_EQ(PageFor(id, typed), typed.trimmed()) << id;
    EXPECT_EQ(PageFor(32790, QString()), QString()); // 微商相册 opens what was typed, even nothing
    EXPECT_EQ(PageFor(32792, QString()), QStringLiteral("https://www.yupoo.com/account/login/"));
    EXPECT_EQ(PageFor(32813, QString()), QStringLiteral("https://huaban.com/"));
    EXPECT_EQ(PageFor(32817, QString()), QStringLiteral("https://www.instagram.com/"));
}

TEST(LoginTable, SiteItemsOpenTheirLoginPagesWhateverWasTyped) {
    const QString typed = QStringLiteral("https://www.moko.cc/post/1.html");
    EXPECT_EQ(
        PageFor(32793, typed),
        QStringLiteral("https://www.moko.cc/jsps/common/login.jsp?tourl=https%3A//www.moko.cc/"));
    EXPECT_EQ(PageFor(32794, typed), QStringLiteral("https://weibo.com/login.php"));
    EXPECT_EQ(PageFor(32803, typed), QStringLiteral("https://login.taobao.com/member/login.jhtml"));
    EXPECT_EQ(PageFor(32815, typed), QStringLiteral("https://passport.hupu.com/login"));
    EXPECT_EQ(PageFor(32795, typed), QStringLiteral("https://home.test/"));
}

TEST(LoginTable, EveryItemHasItsWindowAndAPageTheTestSitesCanServe) {
    int browserWindows = 0;
    for (const LoginItem& item : LoginItems()) {
        EXPECT_EQ(FindLoginItem(item.commandId), &item);
        browserWindows += item.window == LoginWindow::Browser;
        const QUrl page(PageFor(item.commandId, QString()));
        // 微商相册 opens the typed address, the custom login the product's home page.
        if (item.commandId == 32790 || item.commandId == 32795)
            continue;
        EXPECT_EQ(page.scheme(), QStringLiteral("https")) << item.commandId;
        EXPECT_TRUE(test::testCertificateCovers(page.host())) << qPrintable(page.host());
    }
    EXPECT_EQ(LoginItems().size(), 13u);
    EXPECT_EQ(browserWindows, 4);
    EXPECT_EQ(FindLoginItem(32796), nullptr); // "登录方式1" is a switch, no login
}

// The families' items and the custom login make up the menu in this order.
TEST(LoginTable, TheMenuListsTheItemsInTheirOrder) {
    const struct {
        int commandId;
        const char* caption;
        LoginWindow window;
    } expected[] = {
        {32781, "QQ空间/QQ群", LoginWindow::Site},
        {32794, "新浪微博（登录时勾上下次自动登录）", LoginWindow::Site},
        {32789, "百度", LoginWindow::Site},
        {32790, "微商相册", LoginWindow::Browser},
        {32813, "花瓣网", LoginWindow::Browser},
        {32792, "又拍（下载器没弹窗提示你登录，就不要在这里登录）", LoginWindow::Browser},
        {32817, "Instagram", LoginWindow::Browser},
        {32791, "人人", LoginWindow::Site},
        {32793, "美空", LoginWindow::Site},
        {32803, "淘宝（强烈建议用小号登录）", LoginWindow::Site},
        {32782, "腾讯微博（登录时勾上下次自动登录）", LoginWindow::Site},
        {32815, "虎扑", LoginWindow::Site},
        {32795, "自定义登录", LoginWindow::Site},
    };
    ASSERT_EQ(LoginItems().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const LoginItem& item = LoginItems()[i];
        EXPECT_EQ(item.commandId, expected[i].commandId) << i;
        EXPECT_STREQ(item.caption, expected[i].caption) << i;
        EXPECT_EQ(item.window, expected[i].window) << i;
    }
}

} // namespace
} // namespace phodex
