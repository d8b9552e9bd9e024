// SPDX-License-Identifier: MIT
#include "adapters/common/storekit.h"
#include "adapters/stores/storeadapters.h"
#include "core/jobcontext.h"
#include "core/seams/userprompt.h"
#include "net/fetch.h"
#include "net/pagetext.h"
#include "text/markers.h"

#include <QCoreApplication>

namespace phodex {

namespace {

// Unlike the Sina flags, there is no UTF-8 flag here.
constexpr int kAlibabaTextFlags = kTextInflate; // the pages are GBK
// Shown when neither shop marker is found and the page is not a login page.
constexpr char kNoShop[] = QT_TRANSLATE_NOOP(
    "phodex::Sites", "没有找到这个商品的店铺名，网页的格式可能已经改变，无法获取这个商品");
// The first text asks for a login through the login menu; the second names the phodex window and
// the --cookies import. informLogin gets both.
constexpr LoginMessage kLoginWanted{
    QT_TRANSLATE_NOOP("phodex::Sites",
                      "1688要求先登录才能查看这个商品，请先在登录菜单里登录，再获取一次"),
    QT_TRANSLATE_NOOP("phodex::Sites",
                      "1688要求先登录才能查看这个商品，请先在phodex窗口里登录一次，或用 --cookies "
                      "FILE 导入浏览器导出的cookies.txt，再获取一次")};

// The product page; "" when it could not be read.
QString ReadProductPage(const QString& address, const QString& headers) {
    return ReadStorePage(address, headers, kAlibabaTextFlags);
}

// Drops everything up to the first `">`, so `x" class="y">Shop` gives "Shop".
QString AfterTagEnd(QString value) {
    SkipTo(value, QStringLiteral("\">"));
    return value;
}

// The kept page of the product, else the page read again.
QString PageForPictures(PictureContext& ctx, const AlbumInfo& album, const QString& headers) {
    // AddProduct is handed the page during listing; the page is read again only when no page is
    // kept for this album's key.
    const QString kept = KeptProductPage(ctx.listing(), album.key);
    return kept.isEmpty() ? ReadProductPage(album.key, headers) : kept;
}

} // namespace

void Alibaba1688ListProducts(ListContext& ctx, const QString& address) {
    // Forgetting first keeps an earlier product's page from serving this one, including when the
    // address is then turned away.
    ForgetProductPage(ctx.listing());
    // The address must contain ".com/offer" past its first character.
    if (address.indexOf(QStringLiteral(".com/offer")) < 1)
        return;
    QString page =
        ReadProductPage(address, StoreHeaders() + QStringLiteral("\r\n") + RefererLine(address));
    // Only a page that was read can lack the shop's name; the dispatch tells
    // of a product that was not found.
    if (page.isEmpty())
        return;
    // The shop name is read from the "_compname" element, then from the hidden "chinaname" one.
    QString owner =
        AfterTagEnd(GetBetween(page, QStringLiteral("_compname\">"), QStringLiteral("</")));
    if (owner.isEmpty())
        owner = AfterTagEnd(
            GetBetween(page, QStringLiteral("chinaname hidden\""), QStringLiteral("</")));
    if (owner.isEmpty()) {
        // A page holding the login prompt text gets the login message instead of the missing-shop
        // one.
        if (page.contains(QStringLiteral("淘宝会员（仅限会员名）请在此登录")))
            ctx.env.prompt.informLogin(kLoginWanted);
        else
            ctx.env.prompt.information(QCoreApplication::translate("phodex::Sites", kNoShop));
        return;
    }
    QString text = page;
    // The name is the title of the first "box-img" element, with its click-to-enlarge prefix
    // removed.
    SkipTo(text, QStringLiteral("class=\"box-img"));
    QString name = GetBetween(text, QStringLiteral("title=\""), QStringLiteral("\""), kConsume);
    name.remove(QStringLiteral("点击查看大图："));
    AddProduct(ctx, address, name, owner, page);
}

void Alibaba1688ListPhotos(PictureContext& ctx, int albumIndex) {
    const AlbumInfo album = ctx.album(albumIndex);
    const QString text = PageForPictures(ctx, album, StoreHeaders());
    if (text.isEmpty())
        return;
    // A page without "data-tfs-url" past its first character is reported, not walked.
    if (text.indexOf(QStringLiteral("data-tfs-url=\"")) < 1) {
        ReportUnreadablePage(ctx, text, 2);
        return;
    }
    // When this holds, the main pictures are not walked.
    if (DescriptionPicturesOnly(ctx))
        return;
    // Addresses are split on "original" fields where the page has them, else on CSS image urls.
    const QString separator = text.contains(QStringLiteral("\"original\":\""))
                                  ? QStringLiteral("\"original\":\"")
                                  : QStringLiteral("image:url(");
    WalkMainPictures(ctx, text,
                     {.separator = separator,
                      .addressOf =
                          [](const QString& part) {
                              // An empty slot keeps its number.
                              const QString address = TextBefore(part, QStringLiteral("\""));
                              // Six characters or fewer count as no address: "x.jpg" gives an
                              // empty slot.
                              return address.size() > 6 ? address : QString();
                          },
                      .titlePrefix = QString(),
                      .headers = RefererLine(album.key)},
                     albumIndex);
}

void AlibabaListProducts(ListContext& ctx, const QString& address) {
    ForgetProductPage(ctx.listing());
    // The address must contain "product-detail" past its first character.
    if (address.indexOf(QStringLiteral("product-detail")) < 1)
        return;
    QString page =
        ReadProductPage(address, StoreHeaders() + QStringLiteral("\r\n") + RefererLine(address));
    if (page.isEmpty())
        return;
    QString text = page;
    // kConsume advances text past the title, so the company name is looked for only after it.
    const QString name = GetBetween(text, QStringLiteral("ma-title-text\" title=\""),
                                    QStringLiteral("\">"), kConsume);
    SkipTo(text, QStringLiteral("company-name\">"));
    QString owner = GetBetween(text, QStringLiteral("text\">"), QStringLiteral("</"));
    // The shop's name written straight into its element: looked for on the
    // whole page, as the text above is already past it.
    if (owner.isEmpty())
        owner = GetBetween(page, QStringLiteral("company-name\">"), QStringLiteral("</"));
    if (owner.isEmpty()) {
        ctx.env.prompt.information(QCoreApplication::translate("phodex::Sites", kNoShop));
        return;
    }
    AddProduct(ctx, address, name, owner, page);
}

void AlibabaListPhotos(PictureContext& ctx, int albumIndex) {
    const AlbumInfo album = ctx.album(albumIndex);
    // This layout's page is read with only a Referer line, without the store headers 1688 uses.
    const QString text = PageForPictures(ctx, album, RefererLine(album.key));
    if (text.isEmpty() || DescriptionPicturesOnly(ctx))
        return;
    WalkMainPictures(ctx, text,
                     {.separator = QStringLiteral("class=\"thumb\""),
                      .addressOf =
                          [](QString part) {
                              QString address = GetBetween(part, QStringLiteral("src=\""),
                                                           QStringLiteral("\""), kConsume);
                              // "<picture>.jpg_50x50.jpg": the size suffix goes.
                              const qsizetype suffix = address.indexOf(QStringLiteral("jpg_"));
                              if (suffix > 10)
                                  address = address.first(suffix) + QStringLiteral("jpg");
                              return address;
                          },
                      .titlePrefix = QString(),
                      .headers = RefererLine(album.key)},
                     albumIndex);
}

} // namespace phodex
