// SPDX-License-Identifier: MIT
#include "adapters/jd/jdadapters.h"
#include "sites/stores/storesite.h"

#include <QFile>

namespace phodex::test {
namespace {

// The listing files these products under the JD category.
constexpr Category kJd = Category::Jd;
const std::string kHost = "item.jd.com";
const QString kProduct = u"https://item.jd.com/100050001.html"_s;
// These are the expected large-picture addresses. kGold3 keeps https and its own image host, so
// the scheme and host come from the page, not from a fixed base.
const QString kBlack1 = u"http://img14.360buyimg.com/n12/jfs/t1/100/black1.jpg"_s;
const QString kCommon = u"http://img14.360buyimg.com/n12/jfs/t1/100/common.jpg"_s;
const QString kGold1 = u"http://img14.360buyimg.com/n12/jfs/t1/200/gold1.jpg"_s;
const QString kGold3 = u"https://img30.360buyimg.com/n12/jfs/t1/200/gold3.jpg"_s;

class JdTest : public StoreSiteTest {
protected:
    void SetUp() override {
        StoreSiteTest::SetUp();
        // The item page names both variants, itself and 100050002. variant.html holds the second
        // variant's pictures.
        servePage(kHost, "/100050001.html", Fixture("jd/item.html"));
        servePage(kHost, "/100050002.html", Fixture("jd/variant.html"));
    }

    void listAndPictures(const QString& address) {
        // The listing must produce exactly one album, which the picture stage then reads at index
        // 0.
        dispatch(kJd, address);
        ASSERT_EQ(session.albums.snapshot().size(), 1u);
        // After clearing, the checks see only the picture stage's page fetches and no listing
        // fetch.
        site.clearRequests();
        pictures(kJd, JdListPhotos, 0);
    }

    // The recorded pause lengths, in milliseconds, in the order they were taken.
    QList<qint64> waits() const { return pauses.sleeps(); }
};

TEST_F(JdTest, AProductPageIsOneAlbumInTheJdFolder) {
    dispatch(kJd, kProduct);
    const auto albums = session.albums.snapshot();
    ASSERT_EQ(albums.size(), 1u);
    EXPECT_EQ(albums[0].name, u"小米 Xiaomi 手环8 亮黑色"_s);
    EXPECT_EQ(albums[0].key, kProduct);
    EXPECT_EQ(listing.ownerFolder, u"京东"_s);
    ASSERT_EQ(site.requests().size(), 1u);
    // The listing asks for the page once, with this exact Accept-Encoding value, trailing
    // semicolon included.
    EXPECT_EQ(site.requests()[0].header("Accept-Encoding"), "gzip, deflate;");
}

TEST_F(JdTest, TheNameIsFoundInEachOfThePagesLayouts) {
    const struct {
        std::string page;
        QString name;
    } cases[] = {
        {.page = "<div class=\"sku-name\">手环</div>", .name = u"手环"_s},
        {.page = "<div class=sku-name><img src=\"a.png\"><b>新品</b>耳机</DIV></div>",
         .name = u"耳机"_s},
        {.page = "<ul><li class=\"item ellipsis\" title=\"充电宝\">充电宝</li></ul>",
         .name = u"充电宝"_s},
        {.page = "<div id=\"product-intro\"><h1>键盘</h1></div>", .name = u"键盘"_s},
    };
    for (const auto& c : cases) {
        // Each page is wrapped and padded with 200 spaces around the layout under test.
        servePage(kHost, "/5.html",
                  "<html><body>" + c.page + std::string(200, ' ') + "</body></html>");
        dispatch(kJd, u"https://item.jd.com/5.html"_s);
        EXPECT_EQ(albumNames(), QStringList{c.name}) << c.page;
    }
    // A page that matches none of the layouts lists no album and shows a message instead.
    servePage(kHost, "/5.html", "<html><body>" + std::string(300, ' ') + "</body></html>");
    dispatch(kJd, u"https://item.jd.com/5.html"_s);
    EXPECT_TRUE(albumNames().isEmpty());
    EXPECT_FALSE(prompt.informations().isEmpty());
}

TEST_F(JdTest, EveryVariantsPicturesOnceEachPausingAfterEachVariantPage) {
    listAndPictures(kProduct);

    // The product is the first variant: its page is the one read when
    // listing; the other variant's page is read, then a pause. The picture
    // both variants show is kept once.
    EXPECT_EQ(targetsAsked(kHost), (std::vector<std::string>{"/100050002.html"}));
    // One pause of 2000 ms, taken after the one variant page that was read.
    EXPECT_EQ(waits(), (QList<qint64>{2000}));
    EXPECT_EQ(urls(), (QStringList{kBlack1, kCommon, kGold1, kGold3}));
    // Each name is the variant's name, a fixed label, and the picture's three-digit place in that
    // variant's list. The shared picture is dropped from the second variant, but its place is
    // still counted, so the numbers read 001 and 003.
    EXPECT_EQ(names(), (QStringList{u"亮黑色_主图_001.jpg"_s, u"亮黑色_主图_002.jpg"_s,
                                    u"淡金色_主图_001.jpg"_s, u"淡金色_主图_003.jpg"_s}));
    // Each picture is sent with the page it came from as its Referer.
    EXPECT_EQ(downList.headers, (QStringList{u"Referer: https://item.jd.com/100050001.html"_s,
                                             u"Referer: https://item.jd.com/100050001.html"_s,
                                             u"Referer: https://item.jd.com/100050002.html"_s,
                                             u"Referer: https://item.jd.com/100050002.html"_s}));
}

// None of the variants is the product entered: each is read, and the
// product's own pictures come last, sent with its own address.
TEST_F(JdTest, AProductNotAmongItsVariantsComesLast) {
    // The product address now serves item.html, which names variants 100050001 and 100050002. Both
    // of those serve variant.html.
    servePage(kHost, "/100050009.html", Fixture("jd/item.html"));
    servePage(kHost, "/100050001.html", Fixture("jd/variant.html"));
    const QString address = u"https://item.jd.com/100050009.html"_s;
    listAndPictures(address);

    EXPECT_EQ(targetsAsked(kHost),
              (std::vector<std::string>{"/100050001.html", "/100050002.html"}));
    // A pause of 2000 ms follows each of the two variant pages.
    EXPECT_EQ(waits(), (QList<qint64>{2000, 2000}));
    // The pictures are dropped as duplicates by address. The second variant adds nothing new, and
    // of the product's own two pictures only kBlack1 is new.
    EXPECT_EQ(urls(), (QStringList{kGold1, kCommon, kGold3, kBlack1}));
    ASSERT_EQ(downList.headers.size(), 4);
    EXPECT_EQ(downList.headers[3], u"Referer: "_s + address);
    // The product's own pictures are named without a variant name.
    EXPECT_EQ(names()[3], u"主图_001.jpg"_s);
}

TEST_F(JdTest, AVariantPageThatCannotBeReadIsPassedOver) {
    // The variant page's connection drops partway through its body. The walk skips it and keeps
    // the product's own pictures. It may ask more than once, so the count only has a lower bound.
    site.route("GET", kHost, "/100050002.html", site.resetMidBody());
    listAndPictures(kProduct);
    EXPECT_EQ(urls(), (QStringList{kBlack1, kCommon}));
    EXPECT_GE(site.countOf("/100050002.html"), 1);
}

TEST_F(JdTest, WithoutTheVariantWalkOnlyTheListedPageIsRead) {
    // With the walk turned off, no page is fetched at all: the pictures come from the page the
    // listing already read.
    extension.set(kJdVariantPictures, u"0"_s);
    listAndPictures(kProduct);
    EXPECT_TRUE(site.requests().empty());
    EXPECT_EQ(urls(), (QStringList{kBlack1, kCommon}));
    EXPECT_EQ(names(), (QStringList{u"主图_001.jpg"_s, u"主图_002.jpg"_s}));
    EXPECT_EQ(downList.headers,
              (QStringList{u"Referer: "_s + kProduct, u"Referer: "_s + kProduct}));
}

// Lists of the thumbnail list's own class run all over a product page
// (navigation, recommendations): the thumbnails are the list of their block,
// on pages that quote their attributes and on those that do not.
TEST_F(JdTest, TheThumbnailsAreTheListInTheirBlockNotTheFirstListOfItsClass) {
    const struct {
        const char* layout;
        std::string fixture;
    } cases[] = {
        {.layout = "quoted", .fixture = "jd/item.html"},
        {.layout = "unquoted", .fixture = "jd/item-unquoted.html"},
    };
    // The variant walk is off, so each case reads only its own page's thumbnail block.
    extension.set(kJdVariantPictures, u"0"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        // Each layout is served at the same path and listed afresh.
        servePage(kHost, "/100050003.html", Fixture(c.fixture));
        listAndPictures(u"https://item.jd.com/100050003.html"_s);
        EXPECT_EQ(urls(), (QStringList{kBlack1, kCommon}));
        EXPECT_EQ(names(), (QStringList{u"主图_001.jpg"_s, u"主图_002.jpg"_s}));
    }
}

// A stub that sends the browser on: the product is listed from the page it
// names, and its pictures come from that page too.
TEST_F(JdTest, AStubPagesTargetGivesTheNameAndThePictures) {
    servePage(kHost, "/100050000.html", Fixture("jd/stub.html"));
    const QString address = u"https://item.jd.com/100050000.html"_s;
    // Listing the stub asks for the stub, then for the page it points to, and takes the name from
    // that page.
    dispatch(kJd, address);
    EXPECT_EQ(albumNames(), QStringList{u"小米 Xiaomi 手环8 亮黑色"_s});
    EXPECT_EQ(targetsAsked(kHost),
              (std::vector<std::string>{"/100050000.html", "/100050001.html"}));
    QFile log(workDir.filePath(u"log2.err"_s));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The listing leaves log2.err in the work folder, starting with the UTF-16 little-endian
    // byte-order mark.
    EXPECT_TRUE(log.readAll().startsWith("\xff\xfe"));

    extension.set(kJdVariantPictures, u"0"_s);
    site.clearRequests();
    // With the walk off, the pictures come from the stub's target page.
    pictures(kJd, JdListPhotos, 0);
    EXPECT_EQ(urls(), (QStringList{kBlack1, kCommon}));
}

TEST_F(JdTest, TheDescriptionOnlyOptionListsNoMainPicture) {
    // With the description-only option, no main picture is listed and no variant page is fetched.
    setOption(kJd, kOptionDescriptionPicturesOnly, true);
    listAndPictures(kProduct);
    EXPECT_TRUE(urls().isEmpty());
    EXPECT_TRUE(site.requests().empty());
}

TEST_F(JdTest, ThumbnailAddressesBecomeTheLargePictures) {
    const struct {
        const char* thumbnail;
        QString url;
    } cases[] = {
        {"//img10.360buyimg.com/n5/jfs/t1/a.jpg", u"http://img10.360buyimg.com/n12/jfs/t1/a.jpg"_s},
        {"'//img10.360buyimg.com/n9/s75x75_jfs/t1/b.jpg'",
         u"http://img10.360buyimg.com/n12/jfs/t1/b.jpg"_s},
        {"\"https://img10.360buyimg.com/n1/s50x64_jfs/c.jpg!cc_50x64.jpg\"",
         u"https://img10.360buyimg.com/n1/jfs/c.jpg"_s},
        {"//img10.360buyimg.com/n5/s54x54_g15/d.jpg",
         u"http://img10.360buyimg.com/n12/g15/d.jpg"_s},
        {"\\n//img10.360buyimg.com/n5/e.jpg", u"http://img10.360buyimg.com/n12/e.jpg"_s},
    };
    extension.set(kJdVariantPictures, u"0"_s);
    for (const auto& c : cases) {
        // The first "lh" list is navigation outside the thumbnail block, so its picture is never
        // taken. The second item, with no dot in its address, yields nothing.
        servePage(kHost, "/6.html",
                  std::string("<div class=\"sku-name\">x</div><ul class=\"lh\"><li><img "
                              "src=//img10.360buyimg.com/n5/nav.png></li></ul><div "
                              "class=\"spec-items\"><ul class=\"lh\"><li><img src=") +
                      c.thumbnail + " width=\"54\"></li><li><img src=nodot ></li></ul></div>" +
                      std::string(200, ' '));
        dispatch(kJd, u"https://item.jd.com/6.html"_s);
        pictures(kJd, JdListPhotos, 0);
        EXPECT_EQ(urls(), QStringList{c.url}) << c.thumbnail;
    }
}

} // namespace
} // namespace phodex::test
