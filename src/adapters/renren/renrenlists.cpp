// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/renren/renrenadapters.h"
#include "adapters/renren/renrenhosts.h"
#include "adapters/renren/renrenkit.h"
#include "core/jobcontext.h"
#include "core/pagewalk.h"
#include "download/sanitizename.h"
#include "text/escapes.h"
#include "text/markers.h"

#include <QStringList>

namespace phodex {

namespace {

// The longest name AddPageAlbum accepts as an album's, in QString units. A longer one means the
// markers matched some other page.
constexpr int kLongestAlbumName = 300;

bool IsAlbumPage(const QString& address) {
    // A match at position 0 does not count; a full address has its host before "/album-".
    return address.indexOf(QStringLiteral("/album-")) >= 1;
}

// The owner as the title of an album list names it: "人人网 - <name>的相册".
QString OwnerFromTitle(QString page) {
    // E.g. "<title>人人网 - 张三的相册</title>" gives "张三的相册", which CutAt turns into "张三".
    QString owner =
        GetBetween(page, QStringLiteral("<title>人人网 - "), QStringLiteral("</title>"));
    CutAt(owner, QStringLiteral("的相册"));
    return owner;
}

// Adds the one album of an album page; false when the name is missing or
// too long to be one (the page is some other page) or a stop was requested.
bool AddPageAlbum(ListContext& ctx, AlbumInfo album) {
    if (album.name.isEmpty() || album.name.size() > kLongestAlbumName)
        return false;
    return ctx.addAlbum(album);
}

void ListClassicAlbumPage(ListContext& ctx, const QString& address) {
    // The whole nav-tabs list is kept in the first text slot. Its first tab names the owner,
    // unless it reads "我的相册", the viewer's own albums; then the guestName field is used.
    QString page = FetchPage(address, kRenrenTextFlags);
    QString tabs = GetBetween(page, QStringLiteral("class=\"nav-tabs\">"), QStringLiteral("</ul>"));
    ctx.listing().setText(TextSlot::First, tabs);
    QString owner = GetBetween(tabs, QStringLiteral("<li>"), QStringLiteral("</li>")).trimmed();
    if (owner == QStringLiteral("我的相册"))
        owner = GetBetween(page, QStringLiteral("guestName\" value=\""), QStringLiteral("\""));
    ctx.listing().ownerFolder = owner;
    // Skipping to the info block makes the h1 and the "(N张" count read next the album's own.
    SkipTo(page, QStringLiteral("class=\"ablum-infor\">"));
    AlbumInfo album;
    album.name = GetBetween(page, QStringLiteral("<h1>"), QStringLiteral("<span"));
    // The page address itself is the key the picture operations read. There is no cover.
    album.key = address;
    album.cover.clear();
    // E.g. `">(25张` gives "25", which becomes 25.
    album.photoCount =
        LeadingNumber(GetBetween(page, QStringLiteral("\">("), QStringLiteral("张")), -1);
    // The result is not needed: a rejected name just lists nothing.
    AddPageAlbum(ctx, album);
}

// One album of the classic list; its kind names the albums the site keeps
// for the user.
AlbumInfo ClassicAlbum(const QString& item) {
    QString text = item;
    AlbumInfo album;
    album.key = GetBetween(text, QStringLiteral("href=\""), QStringLiteral("\""));
    album.cover = GetBetween(text, QStringLiteral("data-src=\""), QStringLiteral("\""));
    album.photoCount = LeadingNumber(
        GetBetween(text, QStringLiteral("photo-num\">"), QStringLiteral("</div>")), -1);
    album.name = GetBetween(text, QStringLiteral("album-name\">"), QStringLiteral("</span>"));
    // The kind classes replace the page's name: userhead, phone and password are checked in that
    // order and the first match wins. Only password albums get the encrypted flag.
    if (item.indexOf(QStringLiteral("class=\"userhead\"")) >= 1) {
        album.name = QStringLiteral("头像相册");
    } else if (item.indexOf(QStringLiteral("class=\"phone")) >= 1) {
        album.name = QStringLiteral("手机相册");
    } else if (item.indexOf(QStringLiteral("class=\"password")) >= 1) {
        album.name = QStringLiteral("加密相册");
        // The picture operations ask for its password.
        album.flags |= kAlbumEncrypted;
    }
    // Trimmed after the kind check, so kind names and page names alike lose surrounding spaces.
    album.name = album.name.trimmed();
    return album;
}

void ListClassicOwner(ListContext& ctx, const QString& user) {
    const QString id = QueryValue(user);
    PageWalk walk;
    bool last = false;
    // Pass t = 0 reads the first list page. Later passes read 40 albums at offset 40*t, e.g. t = 2
    // asks for offset 80. last ends the loop after a complete single list.
    for (int t = 0; !last && walk.nextPage(); ++t) {
        QString page = FetchPage(
            t == 0 ? RenrenPhoto(QStringLiteral("/photo/%1/album/relatives?curpage=1").arg(id))
                   : RenrenPhoto(QStringLiteral("/photo/%1/album/relatives/ajax?offset=%2&limit=40")
                                     .arg(id)
                                     .arg(40 * t)),
            kRenrenTextFlags);
        if (t == 0) {
            ctx.listing().ownerFolder = OwnerFromTitle(page);
            // An owner with one list page has it all at once.
            if (page.contains(QStringLiteral("first-page clearfix"))) {
                page =
                    FetchPage(RenrenPhoto(QStringLiteral(
                                              "/photo/%1/ajax?__view=async-html&offset=0&limit=500")
                                              .arg(id)),
                              kRenrenTextFlags);
                if (!page.contains(QStringLiteral("first-page clearfix")))
                    return;
                last = true;
            }
        }
        if (page.isEmpty())
            return;
        // Narrows the page to the album list's <ul>, and cuts it at the first-page marker so that
        // nothing after it is read.
        SkipTo(page, QStringLiteral("class=\"album-list"));
        SkipTo(page, QStringLiteral("<ul"));
        CutAt(page, QStringLiteral("first-page clearfix"));
        QStringList parts;
        // Part 0 comes before the first <li>, so the loop starts at 1.
        if (SplitBy(page, QStringLiteral("<li"), parts) < 1)
            return;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            // The list's closing item links nowhere.
            const AlbumInfo album = ClassicAlbum(parts.at(i));
            // Albums already seen are skipped, since later ajax pages may repeat earlier ones.
            if (album.key.isEmpty() || !walk.isNew(album.key))
                continue;
            if (!ctx.addAlbum(album))
                return;
        }
    }
}

void ListV7AlbumPage(ListContext& ctx, const QString& address) {
    const QString page = FetchPage(address, kRenrenTextFlags);
    QString text = page;
    // The viewer's name, kept in the first text slot and used below when the page belongs to the
    // viewer.
    const QString viewer = GetBetween(text, QStringLiteral("name : \""), QStringLiteral("\""));
    ctx.listing().setText(TextSlot::First, viewer);
    AlbumInfo album;
    album.name = GetBetween(text, QStringLiteral("albumName':'"), QStringLiteral("'"));
    album.key = address;
    // The key loses "/v7" and all after it, e.g. ".../album-5/v7" becomes ".../album-5/". The
    // picture ops join onto it with JoinPath.
    CutAt(album.key, QStringLiteral("/v7"));
    album.photoCount =
        LeadingNumber(GetBetween(text, QStringLiteral("photoCount':"), QStringLiteral(",")), -1);
    // The owner folder is set only when the album was accepted.
    if (!AddPageAlbum(ctx, album))
        return;
    SkipTo(text, QStringLiteral("fd-nav-item"));
    // The nav's profile link names the owner. "我的主页" marks the viewer's own page, so the viewer's
    // name is used instead.
    QString owner = GetBetween(text, QStringLiteral("/profile\">"), QStringLiteral("</")).trimmed();
    if (owner == QStringLiteral("我的主页"))
        owner = viewer;
    ctx.listing().ownerFolder = owner;
}

void ListV7Owner(ListContext& ctx, const QString& user) {
    const QString id = QueryValue(user);
    QString page = FetchPage(
        RenrenPhoto(QStringLiteral("/photo/%1/albumlist/v7?showAll=1#").arg(id)), kRenrenTextFlags);
    ctx.listing().ownerFolder = OwnerFromTitle(page);
    // Only the albumList script is read. Each part after a "cover" split starts with the cover
    // value, so its first quoted string is the cover address.
    SkipTo(page, QStringLiteral("'albumList'"));
    CutAt(page, QStringLiteral("</script>"));
    QStringList parts;
    SplitBy(page, QStringLiteral("\"cover\""), parts);
    PageWalk walk;
    // There is only one page. The walk serves to drop repeated album ids.
    walk.nextPage();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        QString item = parts.at(i);
        // The albums of applications hold no pictures of the user's own.
        if (item.indexOf(QStringLiteral("sourceControl\":4,")) >= 1)
            continue;
        AlbumInfo album;
        album.cover = Unslashed(GetBetween(item, QStringLiteral("\""), QStringLiteral("\"")));
        album.name = UnescapeUnicode(
            GetBetween(item, QStringLiteral("albumName\":\""), QStringLiteral("\"")));
        const QString albumId =
            GetBetween(item, QStringLiteral("albumId\":\""), QStringLiteral("\""));
        // The key is built from the user id and the album id, e.g. 42 and 7 give
        // /photo/42/album-7/ on the photo host.
        if (albumId.isEmpty() || !walk.isNew(albumId))
            continue;
        album.key = RenrenPhoto(QStringLiteral("/photo/%1/album-%2/").arg(id, QueryValue(albumId)));
        album.photoCount = LeadingNumber(
            GetBetween(item, QStringLiteral("photoCount\":"), QStringLiteral(",")), -1);
        if (!ctx.addAlbum(album))
            return;
    }
}

} // namespace

void RenrenListAlbums(ListContext& ctx, const QString& address) {
    if (IsAlbumPage(address))
        ListClassicAlbumPage(ctx, address);
    else
        ListClassicOwner(ctx, address);
}

void RenrenListAlbumsV7(ListContext& ctx, const QString& address) {
    if (IsAlbumPage(address))
        ListV7AlbumPage(ctx, address);
    else
        ListV7Owner(ctx, address);
}

void RenrenListAlbumsPublic(ListContext& ctx, const QString& pageId) {
    PageWalk walk;
    bool more = true;
    // more stays true while a page links to "下一页". The loop ends after the first page without that
    // link, or when the walk stops.
    for (int n = 1; more && walk.nextPage(); ++n) {
        const QString page =
            FetchPage(Https(RenrenHosts::publicHost(),
                            QStringLiteral("/%1/album?curpage=%2").arg(QueryValue(pageId)).arg(n)),
                      kRenrenTextFlags);
        if (page.isEmpty())
            return;
        more = page.contains(QStringLiteral("\">下一页</a>"));
        // The owner folder comes from the first page's title, cut at "的相册" and cleaned.
        if (n == 1) {
            QString text = page;
            QString owner = GetBetween(text, QStringLiteral("<title>"), QStringLiteral("</title>"));
            CutAt(owner, QStringLiteral("的相册"));
            SanitizeName(owner);
            ctx.listing().ownerFolder = owner;
        }
        QStringList parts;
        SplitBy(page, QStringLiteral("class=\"picitem"), parts);
        for (qsizetype i = 1; i < parts.size(); ++i) {
            QString item = parts.at(i);
            const QString link = GetBetween(item, QStringLiteral("href=\""), QStringLiteral("\""));
            // A link already seen is skipped, so a page that repeats albums adds nothing.
            if (link.isEmpty() || !walk.isNew(link))
                continue;
            AlbumInfo album;
            // A link such as /601/album/88 becomes /photo/601/album-88/ on the photo host, the
            // form the user albums' keys take.
            album.key = RenrenPhoto(QStringLiteral("/photo%1/").arg(link));
            album.key.replace(QStringLiteral("/album/"), QStringLiteral("/album-"));
            album.cover = GetBetween(item, QStringLiteral("data-src=\""), QStringLiteral("\""));
            // The name is the text after the cover image's closing "/>", up to the next tag.
            album.name = GetBetween(item, QStringLiteral("\"/>"), QStringLiteral("</")).trimmed();
            album.photoCount = LeadingNumber(
                GetBetween(item, QStringLiteral("piccount\">"), QStringLiteral("张")), -1);
            if (!ctx.addAlbum(album))
                return;
        }
        walk.notePage(page);
    }
}

} // namespace phodex
