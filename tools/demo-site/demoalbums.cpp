// SPDX-License-Identifier: MIT
#include "demoalbums.h"

#include "adapters/qzone/qzonehosts.h"

#include <QFile>

#include <vector>

namespace phodex::demo {

namespace {

// One picture of a demo album: its name and description as they appear in the list reply, and the
// file under the picture directory that serves it.
struct DemoPhoto {
    std::string name;
    std::string desc;
    std::string file;
};

struct DemoAlbum {
    std::string id;
    std::string name;
    std::vector<DemoPhoto> photos;
};

// Built once, on the first call. A picture's number is its 1-based position in its album, so
// reordering photos changes every address that names them.
const std::vector<DemoAlbum>& Albums() {
    static const std::vector<DemoAlbum> albums = {
        {"V1demoLake",
         "西湖",
         {{"断桥", "冬天的断桥", "lake-1.jpg"},
          {"苏堤", "", "lake-2.jpg"},
          {"雷峰塔", "夕阳", "lake-3.jpg"}}},
        {"V1demoCat", "猫", {{"午睡.png", "", "cat-1.png"}, {"玩耍.png", "", "cat-2.png"}}},
        {"V1demoGarden", "花园", {{"月季", "", "garden-1.jpg"}, {"绣球", "", "garden-2.jpg"}}},
    };
    return albums;
}

struct DemoPost {
    std::string text;
    std::string file;
};

const std::vector<DemoPost>& Posts() {
    static const std::vector<DemoPost> posts = {{"周末去看海", "post-1.jpg"},
                                                {"新买的杯子", "post-2.jpg"}};
    return posts;
}

std::string Host(const QString& host) {
    return host.toStdString();
}

// For example, service host "h" and path "/GetRoute" give "/proxy/domain/h/GetRoute".
std::string ProxyPath(const QString& service, const std::string& path) {
    return "/proxy/domain/" + Host(service) + path;
}

// The services escape every slash of an address in JSON.
std::string Escaped(const std::string& address) {
    std::string out;
    for (const char c : address)
        out += c == '/' ? std::string("\\/") : std::string(1, c);
    return out;
}

// A picture's address: the album (or "mood"), its number, and the rendition.
std::string PictureAddress(const std::string& host, const std::string& owner, size_t n,
                           const std::string& kind) {
    return "https://" + host + "/psb?/" + owner + "/" + std::to_string(n) + "/" + kind + "/d";
}

std::string RouteReply() {
    return R"(_Callback({"idcno":"1","default":"sz","sz":{"nu":"sznu.photo.qq.com",)"
           R"("p":"sznewp.photo.qq.com","s":"photo.qq.com"},"static":{"s":"szstatic.photo.qq.com"}});)";
}

// The preview is picture 1 of the album, and the total is its photo count. Names are inserted
// without JSON escaping, so they must hold no quote or backslash.
std::string AlbumItem(const DemoAlbum& album) {
    return "{\"allowAccess\" : 1, \"id\" : \"" + album.id + "\", \"name\" : \"" + album.name +
           "\", \"pre\" : \"" + Escaped(PictureAddress("a1.qpic.cn", album.id, 1, "a")) +
           "\", \"priv\" : 1, \"total\" : " + std::to_string(album.photos.size()) +
           ", \"viewtype\" : 0}";
}

// Every album is listed on the first page. Any later page gets an empty list.
std::string AlbumListReply(bool firstPage) {
    std::string items;
    for (const DemoAlbum& album : Albums()) {
        // Puts a comma and a newline before every item except the first.
        if (firstPage)
            items += (items.empty() ? "" : ",\n") + AlbumItem(album);
    }
    return "shine5_Callback({\"code\" : 0, \"data\" : {\"albumListModeSort\" : [\n" + items +
           "\n]}});";
}

std::string PhotoItem(const DemoAlbum& album, size_t n) {
    // n counts from 1, and callers keep it within 1..photos.size().
    const DemoPhoto& photo = album.photos[n - 1];
    return "{\"batchId\" : \"1\", \"desc\" : \"" + photo.desc + "\", \"name\" : \"" + photo.name +
           "\", \"pre\" : \"" + Escaped(PictureAddress("a1.qpic.cn", album.id, n, "a")) +
           "\", \"raw\" : \"" + Escaped(PictureAddress("b1.photo.store.qq.com", album.id, n, "b")) +
           "\", \"raw_upload\" : 0, \"url\" : \"\"}";
}

std::string PhotoListReply(const std::string& albumId) {
    std::string items;
    for (const DemoAlbum& album : Albums()) {
        // The id test sits in the loop condition, so only the matching album contributes. An
        // unknown id yields an empty photoList.
        for (size_t n = 1; album.id == albumId && n <= album.photos.size(); ++n)
            items += (items.empty() ? "" : ",\n") + PhotoItem(album, n);
    }
    return "shine0_Callback({\"code\" : 0, \"data\" : {\"photoList\" : [\n" + items + "\n]}});";
}

std::string PostsReply(bool firstPage) {
    std::string items;
    // Posts appear only on the first page. Their pictures use the owner "mood" with the post's
    // 1-based number, and PictureFile checks that number against Posts().
    for (size_t n = 1; firstPage && n <= Posts().size(); ++n) {
        items += (items.empty() ? "" : ",") + std::string("{\"certified\":0,\"conlist\":null,") +
                 "\"content\":\"" + Posts()[n - 1].text + "\",\"pic\":[{\"pic_id\":\"" +
                 std::to_string(n) + "\",\"smallurl\":\"" +
                 Escaped(PictureAddress("a1.qpic.cn", "mood", n, "a")) + "\"}]}";
    }
    return "_Callback({\"code\":0,\"msglist\":[" + items + "]});";
}

// The file behind a picture address's query ("/<owner>/<n>/<kind>/d").
std::string PictureFile(const std::string& query) {
    // For example, "/V1demoLake/2/b/d" splits into V1demoLake, 2, b, d, which maps to
    // "lake-2.jpg". The rendition is ignored, so "a" and "b" serve the same file.
    const auto parts = QString::fromStdString(query).split(u'/', Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return {};
    const std::string owner = parts[0].toStdString();
    // A non-numeric part gives 0, which the range checks below reject.
    const size_t n = parts[1].toULong();
    if (owner == "mood")
        return n >= 1 && n <= Posts().size() ? Posts()[n - 1].file : std::string();
    for (const DemoAlbum& album : Albums()) {
        if (album.id == owner && n >= 1 && n <= album.photos.size())
            return album.photos[n - 1].file;
    }
    return {};
}

// Every reply from the listing routes is sent with this content type.
void Reply(httplib::Response& res, const std::string& body) {
    res.set_content(body, "application/x-javascript; charset=utf-8");
}

} // namespace

// Routes are registered on site. The paging parameters pageStart and pos count as the first page
// only when they are exactly "0", and topicId selects the album whose photos are listed.
void ServeDemoQzone(test::FakeSite& site, const QString& pictureDir) {
    site.route("GET", Host(QzoneHosts::userHost()), ProxyPath(QzoneHosts::routeHost(), "/GetRoute"),
               [](const httplib::Request&, httplib::Response& res) { Reply(res, RouteReply()); });
    const std::string proxy = Host(QzoneHosts::proxyHost());
    site.route("GET", proxy, "/proxy/domain/alist.photo.qq.com/fcgi-bin/fcg_list_album_v3",
               [](const httplib::Request& req, httplib::Response& res) {
                   Reply(res, AlbumListReply(req.get_param_value("pageStart") == "0"));
               });
    site.route("GET", proxy, ProxyPath(QzoneHosts::photoHost(), "/fcgi-bin/cgi_list_photo"),
               [](const httplib::Request& req, httplib::Response& res) {
                   Reply(res, PhotoListReply(req.get_param_value("topicId")));
               });
    site.route("GET", proxy, ProxyPath(QzoneHosts::postsHost(), "/cgi-bin/emotion_cgi_msglist_v6"),
               [](const httplib::Request& req, httplib::Response& res) {
                   Reply(res, PostsReply(req.get_param_value("pos") == "0"));
               });
    site.get("/psb", [pictureDir](const httplib::Request& req, httplib::Response& res) {
        // With no '?', find gives npos, and npos + 1 wraps to 0, so the whole target is parsed.
        // "/psb" yields a single part, so the reply is 404.
        const std::string query = req.target.substr(req.target.find('?') + 1);
        const std::string file = PictureFile(query);
        QFile picture(pictureDir + u'/' + QString::fromStdString(file));
        // file is tested first, because an empty name would make the path point at the directory
        // itself.
        if (file.empty() || !picture.open(QIODevice::ReadOnly)) {
            res.status = 404;
            return;
        }
        const QByteArray bytes = picture.readAll();
        // The type follows the file's extension: only ".png" is sent as PNG, and everything else
        // is sent as JPEG.
        res.set_content(bytes.toStdString(), file.ends_with(".png") ? "image/png" : "image/jpeg");
    });
}

} // namespace phodex::demo
