// SPDX-License-Identifier: MIT
#include "testsite.h"

#include "core/jobcontext.h"
#include "core/pagewalk.h"
#include "net/fetch.h"
#include "net/pagetext.h"
#include "text/markers.h"

#include <algorithm>

namespace phodex::test {

namespace {

// Builds one album entry in the order ParseAlbum reads it back: link to "/album/<id>", name, cover
// image, then the count in <em> only when count is 0 or more, so a count of -1 leaves the tag out
// and parses back as -1.
std::string AlbumItem(const TestAlbum& album) {
    std::string item = "<li class=\"album\"><a href=\"/album/" + album.id + "\">" + album.name +
                       "</a><img src=\"http://pics.testsite.example/" + album.id + ".jpg\">";
    if (album.count >= 0)
        item += "<em>" + std::to_string(album.count) + "</em>";
    return item + "</li>\n";
}

std::string OwnerPage(const TestOwner& owner, int page) {
    // Page count is the ceiling of albums over perPage, at least 1, so an owner with no albums
    // still has one empty page; for 7 albums at 3 per page, (7 + 2) / 3 gives 3.
    const int pages =
        std::max(1, int((owner.albums.size() + size_t(owner.perPage) - 1) / size_t(owner.perPage)));
    const bool past = page > pages;
    // Past the last page, a normal owner answers with no list and no next link, which is what ends
    // the lister's walk.
    if (past && !owner.repeatLastPage)
        return "<html><title>" + owner.name + "的相册</title><p>没有更多相册</p></html>";
    // A repeating owner shows the last page's albums again for any page past the end.
    const int shown = past ? pages : page;
    std::string body = "<html><title>" + owner.name + "的相册</title><ul>\n";
    // Page 3 of 7 albums at 3 per page runs i from 6 while below both 9 and 7, so only album 6 is
    // shown.
    for (int i = (shown - 1) * owner.perPage;
         i < shown * owner.perPage && i < int(owner.albums.size()); ++i)
        body += AlbumItem(owner.albums[size_t(i)]);
    body += "</ul>";
    // The link names page + 1 rather than shown + 1, so a repeating owner keeps offering a further
    // page forever and only the lister's own checks stop it.
    if (shown < pages || owner.repeatLastPage)
        body += "<a class=\"next\" href=\"?page=" + std::to_string(page + 1) + "\">下一页</a>";
    return body + "</html>";
}

// Reads the text after one album marker; the consuming reads go in the order AlbumItem writes the
// fields, and key is the whole href value, "/album/<id>".
AlbumInfo ParseAlbum(QString item) {
    AlbumInfo album;
    album.key = GetBetween(item, QStringLiteral("href=\""), QStringLiteral("\""), kConsume);
    album.name = GetBetween(item, QStringLiteral("\">"), QStringLiteral("</a>"), kConsume);
    album.cover = GetBetween(item, QStringLiteral("src=\""), QStringLiteral("\""), kConsume);
    const QString count = GetBetween(item, QStringLiteral("<em>"), QStringLiteral("</em>"));
    // No <em> gives an empty string and so -1, the same "no count" TestAlbum uses.
    album.photoCount = count.isEmpty() ? -1 : count.toInt();
    return album;
}

} // namespace

void ServeTestSite(FakeSite& site, const std::string& user, const TestOwner& owner) {
    // The handler holds its own copy of owner, so it outlives the caller's TestOwner; a request
    // with no page parameter gets page 1.
    site.get("/u/" + user, [owner](const httplib::Request& req, httplib::Response& res) {
        const int page = req.has_param("page") ? std::stoi(req.get_param_value("page")) : 1;
        res.set_content(OwnerPage(owner, page), "text/html; charset=utf-8");
    });
}

QString TestSiteAddress(const std::string& user) {
    return QStringLiteral("http://%1/u/%2").arg(kTestSiteHost, QString::fromStdString(user));
}

void AddTestCategory(SiteTable& table, const SiteRow& row) {
    // The dispatch looks up its row when it runs, by the current list type and sub-type, and does
    // nothing if none matches. It then tries the row's list operations in order and stops at the
    // first point where the session holds albums or a stop was asked for.
    SiteDispatch inTurn{
        .listType = row.listType, .claims = {}, .run = [](ListContext& ctx, QString address) {
            const SiteRow* found = ctx.env.sites.rowFor(ctx.listType(), ctx.listing().subType);
            if (!found)
                return;
            for (const ListOp op : found->listOps) {
                if (!ctx.session().albums.isEmpty() || ctx.stopRequested())
                    break;
                RunList(ctx, op, address);
            }
        }};
    SiteFamily family;
    family.name = "tests";
    family.rows = {row};
    family.dispatches = {inTurn};
    table.addFamily(family);
}

void AddTestSite(SiteTable& table) {
    AddTestCategory(table, SiteRow{.listType = kTestSiteListType,
                                   .subTypes = {},
                                   .categoryDefault = true,
                                   .site = QStringLiteral("Test site"),
                                   .listOps = {kTestSiteListOp},
                                   .pictureOps = {}});
    // Binds the operation name the row lists to TestSiteListAlbums.
    table.setList(kTestSiteListOp, TestSiteListAlbums);
}

void TestSiteListAlbums(ListContext& ctx, const QString& address) {
    // With no save path, each page's body stays in the response to be read as text.
    CUrlRequest request(QString(), QString(), 20000);
    request.headers = QStringLiteral("Accept-Encoding: gzip, deflate");
    CUrlResponse response;
    PageWalk walk;
    while (walk.nextPage()) {
        // The first pass asks for page=1, and later passes ask for the walk's page count at that
        // time.
        request.url = QStringLiteral("%1?page=%2").arg(address).arg(walk.pages());
        // A failed fetch ends the listing, and any albums added so far stay added.
        if (!Fetch(response, request, 0))
            return;
        // Inflating matches the gzip and deflate the request accepts.
        QString page = GetText(response, kTextInflate | kTextUtf8);
        if (walk.pages() == 1) {
            // GetBetween works on the string it is given; reading the title from a copy keeps page
            // whole for the split below.
            QString title = page;
            ctx.listing().ownerFolder =
                GetBetween(title, QStringLiteral("<title>"), QStringLiteral("的相册"));
        }
        // The next-page link is checked before the page is split, and it decides whether the walk
        // goes on.
        const bool more = page.contains(QStringLiteral("class=\"next\""));
        QStringList items;
        SplitBy(page, QStringLiteral("<li class=\"album\">"), items);
        // items[0] is the text before the first album, so parsing starts at 1.
        for (qsizetype i = 1; i < items.size(); ++i) {
            const AlbumInfo album = ParseAlbum(items[i]);
            // Keys already seen are skipped, so a repeated last page adds nothing twice.
            if (album.key.isEmpty() || !walk.isNew(album.key))
                continue;
            // When the context refuses an album, the listing ends.
            if (!ctx.addAlbum(album))
                return;
        }
        if (!more)
            return;
    }
}

} // namespace phodex::test
