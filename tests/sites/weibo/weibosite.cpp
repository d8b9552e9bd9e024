// SPDX-License-Identifier: MIT
#include "weibosite.h"

#include "adapters/weibo/weiboadapters.h"
#include "net/cookiejar.h"

#include <QNetworkCookie>

#include <memory>
#include <mutex>

namespace phodex::test {

namespace {

// Content type that servePhotos answers the photos service with.
const char kJson[] = "application/json; charset=utf-8";

} // namespace

// Prepends the album id to the given fields; PhotoRecord(R"("pic_type":1)") gives
// {"album_id":"3559800001","pic_type":1}.
std::string PhotoRecord(const std::string& fields) {
    return R"({"album_id":"3559800001",)" + fields + "}";
}

// Joins the records with commas. total is set to the record count, and the page carries its own
// cover original_pic beside photo_list.
std::string PhotoPage(const std::vector<std::string>& photos) {
    std::string list;
    for (const std::string& photo : photos)
        list += (list.empty() ? "" : ",") + photo;
    return R"({"result":true,"data":{"album_id":"3559800001",)"
           R"("original_pic":"http:\/\/wx1.sinaimg.cn\/large\/cover.jpg","total":)" +
           std::to_string(photos.size()) + R"(,"photo_list":[)" + list + "]}}";
}

// Inserts the caption unescaped, so JSON escapes and tags written by a test reach the parser as
// written.
std::string OriginalPhoto(const std::string& name, const std::string& caption) {
    return PhotoRecord(R"("caption":")" + caption +
                       R"(","pic_type":1,)"
                       R"("original_pic":"http:\/\/wx1.sinaimg.cn\/large\/)" +
                       name + R"(","pic_host":"http:\/\/wx1.sinaimg.cn","pic_name":")" + name +
                       R"("})");
}

// Default routes: the profile and albums fixtures. servePhotos("", {}) answers every photos
// request with an empty page until a test scripts its album.
void WeiboSiteTest::SetUp() {
    QqSiteTest::SetUp();
    serve(kWeiboHost, kProfilePath, Fixture("weibo/profile.json"));
    serve(kWeiboPhotoHost, kAlbumsPath, Fixture("weibo/albums.json"));
    servePhotos("", {});
    // Both picture forms that a walk can produce, /large/ and the uid/180 form, are answered with
    // a body made from the requested target.
    for (const char* path : {"/large/*", "/1234567890/180/*"}) {
        site.get(path, [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(PictureBody(req.target), "image/jpeg");
        });
    }
}

void WeiboSiteTest::logInWeibo() {
    // The domain .weibo.com lets the cookie go to weibo.com and its subdomains such as
    // photo.weibo.com.
    QNetworkCookie cookie("SUB", "_2A25login");
    cookie.setDomain(QStringLiteral(".weibo.com"));
    cookie.setPath(QStringLiteral("/"));
    CookieJar::instance().insert(cookie);
}

void WeiboSiteTest::servePhotos(const std::string& albumId,
                                std::map<int, std::vector<std::string>> pages) {
    // Held through a shared_ptr so every copy of the handler shares one script. The mutex guards
    // it because the server can run handlers concurrently.
    struct Script {
        std::mutex mutex;
        std::map<int, std::vector<std::string>> pages;
        std::map<int, size_t> asked;
    };
    auto script = std::make_shared<Script>();
    script->pages = std::move(pages);
    site.route("GET", kWeiboPhotoHost, kPhotosPath,
               [albumId, script](const httplib::Request& req, httplib::Response& res) {
                   std::lock_guard lock(script->mutex);
                   const int page = std::stoi(req.get_param_value("page"));
                   const auto bodies = script->pages.find(page);
                   // A different album id, an unscripted page, or an empty body list all get an
                   // empty page.
                   if (req.get_param_value("album_id") != albumId ||
                       bodies == script->pages.end() || bodies->second.empty()) {
                       res.set_content(PhotoPage({}), kJson);
                       return;
                   }
                   // The nth request for a page gets its nth body, and the last body repeats once
                   // the list runs out; {empty, a} gives empty first, then a on every later
                   // request.
                   const size_t n = std::min(script->asked[page]++, bodies->second.size() - 1);
                   res.set_content(bodies->second[n], kJson);
               });
}

// Page numbers of the photos requests, in the order the site received them.
std::vector<int> WeiboSiteTest::pagesAsked() const {
    std::vector<int> pages;
    for (const ReceivedRequest& r : site.requestsTo(kPhotosPath))
        pages.push_back(Param(r, QStringLiteral("page")).toInt());
    return pages;
}

// Stores the uid as the albums listing would. The key matches a listed album's: type=3 and an
// empty page= at the end.
int WeiboSiteTest::addWeiboAlbum(const std::string& albumId, int photoCount, const QString& name) {
    listing.values.insert(kWeiboUidKey, kWeiboUid);
    AlbumInfo album;
    album.name = name;
    album.key = QStringLiteral("https://photo.weibo.com/photos/get_all?uid=1234567890&album_id=") +
                QString::fromStdString(albumId) + QStringLiteral("&count=32&type=3&page=");
    album.photoCount = photoCount;
    return addAlbum(album);
}

} // namespace phodex::test
