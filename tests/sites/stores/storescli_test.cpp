// SPDX-License-Identifier: MIT
#include "sites/clirunner.h"
#include "storesite.h"
#include "support/siteoption.h"

namespace phodex::test {
namespace {

// phodex-cli as a user runs it, its requests sent to the fake shops.
class StoresCliTest : public StoreSiteTest {
protected:
    // Each shop's product page is served here, including a JD variant page that the JD item links
    // to.
    void SetUp() override {
        StoreSiteTest::SetUp();
        servePage("item.taobao.com", "/item.htm", Fixture("taobao/item.html"));
        servePage("detail.tmall.com", "/item.htm", Fixture("tmall/item.html"));
        servePage("detail.1688.com", "/offer/620300400.html", Fixture("1688/offer.html"));
        servePage("www.alibaba.com", "/product-detail/Flask_6001.html",
                  Fixture("alibaba/product.html"));
        servePage("www.aliexpress.com", "/item/3256800100.html",
                  Fixture("aliexpress/old-layout.html"));
        servePage("www.aliexpress.com", "/item/1005001.html",
                  Fixture("aliexpress/new-layout.html"));
        servePage("item.jd.com", "/100050001.html", Fixture("jd/item.html"));
        servePage("item.jd.com", "/100050002.html", Fixture("jd/variant.html"));
    }

    // The CLI runs against the fake shops, with workDir as its working directory.
    CliRun cli(const QStringList& arguments) { return RunCli(site, workDir.path(), arguments); }

    // The header given of the requests to the hosts of a picture domain.
    std::vector<std::string> pictureHeaders(const std::string& domain, const char* header) const {
        // Requests are matched by host suffix, so every subdomain of the picture domain counts.
        std::vector<std::string> values;
        for (const ReceivedRequest& r : site.requests()) {
            if (r.host.ends_with(domain))
                values.push_back(r.header(header));
        }
        return values;
    }
};

TEST_F(StoresCliTest, EachShopsProductDownloadsItsMainPicturesIntoTheShopsFolder) {
    const struct {
        QString address;
        std::string pictureDomain;
        QString shop;
        QStringList files;
    } cases[] = {
        {.address = u"https://item.taobao.com/item.htm?id=600900001"_s,
         .pictureDomain = ".alicdn.com",
         .shop = u"小红的店"_s,
         .files = {u"主图_001.jpg"_s, u"主图_002.jpg"_s, u"主图_004.jpg"_s}},
        {.address = u"https://detail.tmall.com/item.htm?id=610100002"_s,
         .pictureDomain = ".alicdn.com",
         .shop = u"陶瓷之家旗舰店"_s,
         .files = {u"主图_001.jpg"_s, u"主图_002.jpg"_s}},
        {.address = u"https://detail.1688.com/offer/620300400.html"_s,
         .pictureDomain = ".alicdn.com",
         .shop = u"义乌市好杯子厂"_s,
         .files = {u"主图_001.jpg"_s, u"主图_003.jpg"_s}},
        {.address = u"https://www.alibaba.com/product-detail/Flask_6001.html"_s,
         .pictureDomain = ".alicdn.com",
         .shop = u"Yongkang Cup Co., Ltd"_s,
         .files = {u"主图_001.jpg"_s, u"主图_002.jpg"_s, u"主图_003.jpg"_s}},
        {.address = u"https://www.aliexpress.com/item/3256800100.html"_s,
         .pictureDomain = ".alicdn.com",
         .shop = u"SoundGo Official Store"_s,
         .files = {u"主图_001.jpg"_s, u"主图_002.jpg"_s, u"主图_003.jpg"_s}},
        {.address = u"https://www.aliexpress.com/item/1005001.html"_s,
         .pictureDomain = ".alicdn.com",
         .shop = u"CaseWorld Store"_s,
         .files = {u"主图_000.jpg"_s, u"主图_001.jpg"_s, u"主图_002.jpg"_s}},
        {.address = u"https://item.jd.com/100050001.html"_s,
         .pictureDomain = ".360buyimg.com",
         .shop = u"京东"_s,
         .files = {u"亮黑色_主图_001.jpg"_s, u"亮黑色_主图_002.jpg"_s, u"淡金色_主图_001.jpg"_s,
                   u"淡金色_主图_003.jpg"_s}},
    };
    for (const auto& c : cases) {
        // Each case starts with an empty request log and its own save folder, so the Referer count
        // covers only its pictures.
        site.clearRequests();
        QTemporaryDir save;
        const CliRun run = cli({u"download"_s, c.address, u"--save"_s, save.path()});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QStringList files = FilesBelow(save.path());
        QStringList inShop;
        for (const QString& file : files) {
            // Every file, .korvo included, lies in the shop's folder.
            EXPECT_TRUE(file.startsWith(c.shop + u'/')) << file.toStdString();
            // Only the picture file names are compared. The .korvo file and the album folder are
            // left out.
            if (!file.endsWith(u".korvo"_s))
                inShop << file.section(u'/', -1);
        }
        EXPECT_EQ(inShop, c.files)
            << c.address.toStdString() << " " << files.join(u' ').toStdString();
        // Each picture is asked for with its product's page (a JD variant's
        // with the variant's page) as the Referer.
        const std::vector<std::string> referers = pictureHeaders(c.pictureDomain, "Referer");
        // Exactly one picture request is made for each saved file.
        EXPECT_EQ(referers.size(), size_t(c.files.size()));
        for (const std::string& referer : referers) {
            // The JD item's pictures from its other colour are asked for with the variant page as
            // Referer.
            const bool variantPage = referer == "https://item.jd.com/100050002.html";
            EXPECT_TRUE(referer == c.address.toStdString() || (c.shop == u"京东"_s && variantPage))
                << referer;
        }
    }
}

// The command line has no login menu: its login messages name what works
// there, in either language, where the window's name its menu.
TEST_F(StoresCliTest, LoginMessagesNameTheWindowOrACookiesFileNotALoginMenu) {
    // The 1688 offer page answers with its login page.
    servePage("detail.1688.com", "/offer/1.html", Fixture("1688/login.html"));
    const struct {
        const char* lang;
        QString address;
        QStringList told; // in this order on stderr
        QString menu;     // what the window's text says instead
    } cases[] = {
        {.lang = "zh",
         .address = u"https://detail.1688.com/offer/1.html"_s,
         .told =
             {u"1688要求先登录才能查看这个商品，请先在phodex窗口里登录一次"_s,
              u"没有获取到商品，请确认输入的是1688店铺或商品页的网址，必要时先在phodex窗口里"_s},
         .menu = u"登录菜单"_s},
        {.lang = "zh",
         .address = u"https://shop100200.taobao.com/"_s,
         .told = {u"没有获取到宝贝"_s},
         .menu = u"登录菜单"_s},
        {.lang = "en",
         .address = u"https://detail.1688.com/offer/1.html"_s,
         .told = {u"1688 wants you to log in to see this product. Please log in once from the "
                  u"phodex window"_s,
                  u"No products were found. Please check that the address is a 1688 shop"_s},
         .menu = u"Login menu"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.toStdString() + " " + c.lang);
        // Each case is listed in the chosen language, and a listing that finds nothing ends with
        // exit code 2.
        const CliRun run = cli({u"list"_s, c.address, u"--lang"_s, QLatin1String(c.lang)});
        EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
        qsizetype from = 0;
        for (const QString& text : c.told) {
            // The search starts after the previous message, so the messages must appear in this
            // order.
            const qsizetype at = run.err.indexOf(text, from);
            EXPECT_GE(at, from) << text.toStdString() << "\n" << run.err.toStdString();
            // On a miss, `from` stays put, so the next message is still looked for and a single
            // miss fails once.
            from = at < 0 ? from : at + text.size();
        }
        // Each told message points to --cookies FILE once, so the count equals the number of
        // messages.
        EXPECT_EQ(run.err.count(u"--cookies FILE"_s), c.told.size()) << run.err.toStdString();
        // The window's menu name never shows on the command line.
        EXPECT_FALSE(run.err.contains(c.menu)) << run.err.toStdString();
    }
}

TEST_F(StoresCliTest, ThePricePrefixFollowsTheIniFile) {
    // The ini lives in the working directory, where the CLI runs.
    QFile ini(workDir.filePath(u"下载器扩展设置.ini"_s));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The ini's 淘宝 section turns on the price in names and sets a price change of 5. It is written
    // as UTF-8 with CRLF line ends.
    ini.write(u"[淘宝]\r\n图片名中是否有价格=有\r\n价格增减=5\r\n"_s.toUtf8());
    ini.close();
    QTemporaryDir save;
    const CliRun run = cli({u"download"_s, u"https://item.taobao.com/item.htm?id=600900001"_s,
                            u"--save"_s, save.path()});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QStringList pictures;
    for (const QString& file : FilesBelow(save.path()))
        if (!file.endsWith(u".korvo"_s))
            pictures << file.section(u'/', -1);
    // Each name starts with 价格, then the price as changed by the ini with two decimals, then 元,
    // before the usual slot name.
    EXPECT_EQ(pictures, (QStringList{u"价格104.00元_主图_001.jpg"_s, u"价格104.00元_主图_002.jpg"_s,
                                     u"价格104.00元_主图_004.jpg"_s}));
}

TEST_F(StoresCliTest, TheDescriptionOnlyOptionDownloadsNoMainPicture) {
    // The settings command stores the option, so the later download runs with it on.
    const CliRun set =
        cli({u"settings"_s, SiteOption(Category::Shops), u"description-pictures-only=on"_s});
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    QTemporaryDir save;
    cli({u"download"_s, u"https://item.taobao.com/item.htm?id=600900001"_s, u"--save"_s,
         save.path()});
    // No picture under /imgextra/ is asked for, so no main picture is fetched.
    EXPECT_EQ(site.countOf("/imgextra/*"), 0);
}

} // namespace
} // namespace phodex::test
