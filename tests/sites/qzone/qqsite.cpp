// SPDX-License-Identifier: MIT
#include "qqsite.h"

#include "jobs/addpicture.h"
#include "jobs/listjobcontext.h"
#include "net/cookiejar.h"
#include "net/netconfig.h"
#include "settings/defaults.h"
#include "support/engineroutes.h"
#include "support/testtls.h"
#include "testpaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QNetworkCookie>
#include <QUrl>
#include <QUrlQuery>

namespace phodex::test {

namespace {

// Content type given to every JSON reply served here, including the whole-body replies set up
// through serve.
const char kJsonp[] = "application/x-javascript; charset=utf-8";

// The cookie goes into the process-wide CookieJar with path "/", so it covers every path of the
// domain; the jar is shared across tests, which is why SetUp and TearDown both clear it.
void AddCookie(const QByteArray& name, const QString& value, const QString& domain) {
    QNetworkCookie cookie(name, value.toUtf8());
    cookie.setDomain(domain);
    cookie.setPath(QStringLiteral("/"));
    CookieJar::instance().insert(cookie);
}

// Maps the topicId query value to a photo fixture; any other id, or none, gets the empty photo
// list.
std::string PhotosOf(const std::string& album) {
    if (album == "V10trip")
        return Fixture("qzone/photos-trip.jsonp");
    if (album == "V10family")
        return Fixture("qzone/photos-family.jsonp");
    return Fixture("qzone/photos-empty.jsonp");
}

} // namespace

// A missing fixture records a non-fatal gtest failure and returns an empty string, so the test
// goes on and fails on its own expectations too.
std::string Fixture(const std::string& path) {
    QFile file(QStringLiteral(PHODEX_FIXTURES "/") + QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no fixture " << path;
        return {};
    }
    return file.readAll().toStdString();
}

// The address is stored under the lock, but onLogin runs after the lock is released, so a handler
// may call logins() or calls() without deadlocking on the non-recursive mutex.
void LoginBrowser::loginAndWait(const QString& address, int mode) {
    {
        std::lock_guard lock(m_mutex);
        m_logins << address;
    }
    record(u"login %1 %2"_s.arg(mode).arg(address));
    if (onLogin)
        onLogin(address);
}

QString LoginBrowser::capturePageText(const QString& address, int timeoutMs) {
    record(u"capture %1 %2"_s.arg(timeoutMs).arg(address));
    return QString();
}

// onCookies is called outside the lock for the same reason as onLogin; with no handler the browser
// has no cookies and the result is empty.
QString LoginBrowser::cookiesFor(const QString& address) {
    record(u"cookies "_s + address);
    {
        std::lock_guard lock(m_mutex);
        m_cookieAddresses << address;
    }
    return onCookies ? onCookies(address) : QString();
}

// Returns a copy taken under the lock, so the caller gets a consistent list even while a job
// thread is still recording.
QStringList LoginBrowser::logins() const {
    std::lock_guard lock(m_mutex);
    return m_logins;
}

QStringList LoginBrowser::cookieAddresses() const {
    std::lock_guard lock(m_mutex);
    return m_cookieAddresses;
}

QStringList LoginBrowser::calls() const {
    std::lock_guard lock(m_mutex);
    return m_calls;
}

// Shared by all three overrides, so m_calls keeps them in the order they were made.
void LoginBrowser::record(const QString& call) {
    std::lock_guard lock(m_mutex);
    m_calls << call;
}

// request.target holds only path and query; a placeholder scheme and host make it an absolute URL
// that QUrlQuery can parse. For example, "/x?pageStart=48" gives "48", and a missing key gives "".
QString Param(const ReceivedRequest& request, const QString& key) {
    const QUrl url(QStringLiteral("http://host") + QString::fromStdString(request.target));
    return QUrlQuery(url).queryItemValue(key, QUrl::FullyDecoded);
}

QString Header(const ReceivedRequest& request, const char* name) {
    return QString::fromStdString(request.header(name));
}

// Walks subfolders too and gives paths like "album/a.jpg"; sorting makes two listings comparable
// whatever order the iterator used.
QStringList FilesBelow(const QString& path) {
    QStringList files;
    QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(path).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The fixed prefix plus the target is padded with '.' to exactly 2048 bytes, so each target gives
// its own body; anything past 2048 bytes is cut off.
std::string PictureBody(const std::string& target) {
    std::string body = "\xFF\xD8\xFF\xE0 picture of " + target;
    body.resize(2048, '.');
    return body;
}

QqSiteTest::QqSiteTest() = default;
QqSiteTest::~QqSiteTest() = default;

// The ASSERT ends SetUp at once if a temporary folder could not be made. Settings are first given
// first-run defaults, then repaired, and only then set on the session. The jar is cleared so no
// earlier test's login reaches this one.
void QqSiteTest::SetUp() {
    RouteEngineTo(site);
    ASSERT_TRUE(workDir.isValid() && saveDir.isValid());
    session.workDir = workDir.path() + QLatin1Char('/');
    session.ready = true;
    SettingsRecord settings;
    ApplyFirstRunDefaults(settings);
    RepairDownloadParams(settings);
    session.setSettings(settings);
    CookieJar::instance().clear();
}

void QqSiteTest::TearDown() {
    CookieJar::instance().clear();
}

// uin and skey go to ".qq.com" but p_skey only to ".qzone.qq.com"; the tests expect the newer
// list's g_tk from p_skey and the older list's from skey.
void QqSiteTest::logIn(const QString& pSkey, const QString& skey, const QString& uin) {
    AddCookie("uin", uin, QStringLiteral(".qq.com"));
    AddCookie("skey", skey, QStringLiteral(".qq.com"));
    AddCookie("p_skey", pSkey, QStringLiteral(".qzone.qq.com"));
}

// body is captured by value, so it outlives the call; every GET to host and path gets the same
// body whatever its query.
void QqSiteTest::serve(const std::string& host, const std::string& path, const std::string& body) {
    site.route("GET", host, path, [body](const httplib::Request&, httplib::Response& res) {
        res.set_content(body, kJsonp);
    });
}

// Pages by pageStart: "0" and "48" get their own fixtures, and any other value, such as 96 or
// none, gets the page that ends the walk.
void QqSiteTest::serveQzone() {
    serve(kUserHost, kRoutePath, Fixture("qzone/route.json"));
    site.route("GET", kProxyHost, kAlbumListPath,
               [](const httplib::Request& req, httplib::Response& res) {
                   const std::string start = req.get_param_value("pageStart");
                   const std::string name = start == "0"    ? "qzone/albums-0.jsonp"
                                            : start == "48" ? "qzone/albums-48.jsonp"
                                                            : "qzone/albums-end.jsonp";
                   res.set_content(Fixture(name), kJsonp);
               });
    site.route("GET", kProxyHost, kPhotoListPath,
               [](const httplib::Request& req, httplib::Response& res) {
                   res.set_content(PhotosOf(req.get_param_value("topicId")), kJsonp);
               });
    serve(kProxyHost, kMoodPath, Fixture("qzone/mood-page.jsonp"));
    servePictures();
}

// Registered with no host, unlike route; the body depends on the full target, query included, so
// every picture address downloads distinct bytes.
void QqSiteTest::servePictures() {
    for (const char* path : {"/psb", "/qun/*", "/mblogpic/*"}) {
        site.get(path, [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(PictureBody(req.target), "image/jpeg");
        });
    }
}

// The context starts from the fixture's listing and hands its result back, so list operations run
// one after another see what earlier ones found. listState returns to Idle afterwards even if the
// operation asked for a stop.
void QqSiteTest::runList(const ListOperation& operation, const QString& address) {
    session.listState = JobState::Running;
    listing.category = Category::Qq;
    ListJobContext ctx(env, listing, session.settings(), extension);
    operation(ctx, address);
    listing = ctx.listing();
    session.listState = JobState::Idle;
}

// listing is replaced only when the job returns a result; a failed run leaves the previous
// listing.
std::optional<ListJobResult> QqSiteTest::runListJob(const QString& address, Category listType) {
    ListJob list(env);
    const std::optional<ListJobResult> result =
        list.run(ListJobRequest{address, listType, kNoSubType});
    if (result)
        listing = result->listing;
    return result;
}

// beginAlbum must come before the operation, which then adds to that album's download list.
void QqSiteTest::runPictures(const PictureOperation& operation, int albumIndex, SubType subType) {
    session.downState = JobState::Running;
    DownloadJobContext ctx(env, listingFor(Category::Qq, subType), session.settings(), extension,
                           saveDir.path() + QLatin1Char('/'));
    ctx.beginAlbum(albumIndex);
    operation(ctx, albumIndex);
    downList = ctx.downList();
    session.downState = JobState::Idle;
}

// Works on a copy, so the fixture's own listing keeps its category and variant.
Listing QqSiteTest::listingFor(Category listType, SubType subType) const {
    Listing picked = listing;
    picked.category = listType;
    picked.subType = subType;
    return picked;
}

// The album's index is one less than what Add returns.
int QqSiteTest::addAlbum(const AlbumInfo& album) {
    return session.albums.Add(album) - 1;
}

QStringList QqSiteTest::albumNames() const {
    QStringList names;
    for (const AlbumInfo& album : session.albums.snapshot())
        names << album.name;
    return names;
}

} // namespace phodex::test
