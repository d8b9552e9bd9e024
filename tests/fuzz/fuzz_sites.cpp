// SPDX-License-Identifier: MIT
// Every written site, its list and picture operations fed whatever a
// stranger's server sends. The first byte picks the site; the rest is the
// pages, separated by 0x1E, answered in turn to the requests the run makes,
// and an empty page to every request after them.
// A run must end (the fuzzer's timeout catches a walk without end), every
// picture name must stay inside its album folder, every file written must be
// inside the save or work folder, and no connection may reach this machine or
// its network except the fake site the harness routes to.
#include "adapters/qzone/qzonesubtypes.h"
#include "fuzzfolders.h"
#include "fuzzinput.h"
#include "fuzzsite.h"

#include "adapters/sitetable.h"
#include "core/catalogue.h"
#include "core/seams/browserbridge.h"
#include "core/seams/keystate.h"
#include "core/seams/shell.h"
#include "core/seams/userprompt.h"
#include "core/session.h"
#include "jobs/addpicture.h"
#include "jobs/listjob.h"
#include "jobs/picturewalk.h"
#include "net/cookiejar.h"
#include "net/pacer.h"
#include "settings/defaults.h"
#include "support/doubles/recordingobserver.h"
#include "support/fakesite.h"

#include <QNetworkCookie>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <cstdlib>

using namespace phodex;
using phodex::fuzz::Check;

namespace {

struct SiteAddress {
    Category category;
    const char* address;
    SubType subTypeBox = kNoSubType; // the QQ sub-type box, as the window sets it
};

// One address of every shape the dispatches take, as a user types them.
const SiteAddress kAddresses[] = {
    {Category::Qq, "12345", QqSubType::QzoneAlbums},
    {Category::Qq, "https://user.qzone.qq.com/12345/infocenter", QqSubType::QzoneAlbums},
    {Category::Qq, "https://qun.qq.com/group#!/1234567/album", QqSubType::QqGroupAlbums},
    {Category::Qq, "https://t.qq.com/someone", QqSubType::TencentWeiboAlbums},
    {Category::Baidu, "https://xiangce.baidu.com/u/alice"},
    {Category::Netease, "http://photo.163.com/alice/"},
    {Category::Netease, "http://pp.163.com/alice/"},
    {Category::Netease, "http://lens.pp.163.com/"},
    {Category::Sina, "https://weibo.com/u/1234567890"},
    {Category::Sina, "https://blog.sina.com.cn/s/articlelist_1234567890_0_1.html"},
    {Category::Sina, "http://photo.blog.sina.com.cn/u/1234567890"},
    {Category::Poco, "https://my.poco.cn/id-123456.shtml"},
    {Category::Home51, "http://www.51.com/alice/"},
    {Category::Zol, "https://bbs.zol.com.cn/dcbbs/d1_12345.html"},
    {Category::PchomeDouban, "https://photo.pchome.com.tw/alice"},
    {Category::Moko, "https://www.moko.cc/alice/"},
    {Category::Babytree, "https://home.babytree.com/alice/"},
    {Category::Pconline, "https://photo.pconline.com.cn/alice/myphoto.html"},
    {Category::Hupu, "https://my.hupu.com/alice"},
    {Category::Hupu, "https://my.hupu.com/alice/photo/a101.html"},
    {Category::Lofter, "https://alice.lofter.com/"},
    {Category::Lofter, "https://alice.lofter.com/post/1d2e3f_a1b2"},
    {Category::Topit, "https://www.topit.me/user/123/albums"},
    {Category::Topit, "https://www.topit.me/album/501"},
    {Category::Baidu, "https://tieba.baidu.com/f?kw=%E6%98%A5%E5%A4%A9&ie=utf-8"},
    {Category::Baidu, "https://tieba.baidu.com/p/4500000001"},
    {Category::Renren, "https://photo.renren.com/photo/222333444/album-1001"},
    {Category::Renren, "https://page.renren.com/600000001/album"},
    {Category::Instagram, "https://www.instagram.com/xiaoming/"},
    {Category::PchomeDouban, "https://www.douban.com/photos/album/1734567/"},
    {Category::PchomeDouban, "https://movie.douban.com/subject/1292052/photos/"},
    {Category::Yupoo, "http://xiaodian.x.yupoo.com/albums"},
    {Category::Yupoo, "http://www.yupoo.com/photos/xiaowang/albums/"},
    {Category::HuabanDuitang, "https://huaban.com/boards/12345/"},
    {Category::HuabanDuitang, "http://www.duitang.com/album/?id=81000"},
    {Category::HuabanDuitang, "http://www.duitang.com/people/?user_id=777"},
    {Category::Shops, "https://item.taobao.com/item.htm?id=600900001"},
    {Category::Shops, "https://detail.tmall.com/item.htm?id=610100002"},
    {Category::Shops, "https://detail.1688.com/offer/620300400.html"},
    {Category::Shops, "https://www.alibaba.com/product-detail/Flask_6001.html"},
    {Category::Shops, "https://www.aliexpress.com/item/1005001.html"},
    {Category::Jd, "https://item.jd.com/100050000.html"},
    {Category::Wsxc, "https://www.szwego.com/static/index.html#/shop_detail/A123/list"},
};
constexpr int kAddressCount = int(sizeof kAddresses / sizeof kAddresses[0]);
// Enough to reach every picture operation and walk without making a run long.
constexpr int kAlbumsWalked = 2;
const QString kWorkFolder = QStringLiteral("work");
const QString kSaveFolder = QStringLiteral("a/b/c/save");

// The pages of one run; the site outlives the runs.
struct Pages {
    std::mutex mutex;
    std::vector<std::string> pages;
    std::size_t next = 0;

    void set(const QByteArray& bytes) {
        std::lock_guard lock(mutex);
        pages.clear();
        for (const QByteArray& page : bytes.split('\x1e'))
            pages.push_back(page.toStdString());
        next = 0;
    }
    std::string take() {
        std::lock_guard lock(mutex);
        return next < pages.size() ? pages[next++] : std::string();
    }
};

struct Harness {
    test::FakeSite site;
    Pages pages;
    SiteTable table = MakeSiteTable();
    QTemporaryDir runRoot = fuzz::MakeRunRoot();

    Harness() {
        // What the families declare is read from the installed ones, as in the program.
        InstallProgramSites();
        const auto answer = [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(pages.take(), "text/html");
        };
        site.route("GET", "", "/*", answer);
        site.route("POST", "", "/*", answer);
        fuzz::RouteEngineToFuzzSite(site);
    }
};

// A picture name is relative to its album folder and never leaves it.
bool StaysInFolder(const QString& name) {
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QChar(0)))
        return false;
    for (const QString& part : name.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

// A QQ login, so that the QQ operations go past their login check.
void LogIn() {
    const struct {
        const char* name;
        const char* value;
        const char* domain;
    } cookies[] = {{"uin", "o0012345", ".qq.com"},
                   {"skey", "@skey", ".qq.com"},
                   {"p_skey", "pskey", ".qzone.qq.com"}};
    for (const auto& c : cookies) {
        QNetworkCookie cookie(c.name, c.value);
        cookie.setDomain(QString::fromLatin1(c.domain));
        cookie.setPath(QStringLiteral("/"));
        CookieJar::instance().insert(cookie);
    }
}

void RunSite(Harness& harness, const SiteAddress& target) {
    LogIn();
    const QString workDir = fuzz::EmptyFolder(harness.runRoot, kWorkFolder);
    // Deep enough that a name climbing out of it still lands in the run's folder.
    const QString saveDir = fuzz::EmptyFolder(harness.runRoot, kSaveFolder);
    fuzz::NoWaitPacer pacer;
    ScopedPacer pacerScope(pacer);
    Session session;
    SiteValues siteValues;
    session.workDir = workDir;
    session.ready = true;
    SettingsRecord settings;
    ApplyFirstRunDefaults(settings);
    RepairDownloadParams(settings);
    session.setSettings(settings);
    RecordingJobObserver observer;
    NullUserPrompt prompt;
    NullBrowserBridge browser;
    FixedKeyState keys;
    RecordingShell shell;
    const JobEnv env{session, siteValues, harness.table, observer, prompt, browser, keys, shell};

    const QString address = QString::fromUtf8(target.address);
    ListJob list(env);
    const std::optional<ListJobResult> listed =
        list.run(ListJobRequest{address, target.category, target.subTypeBox});
    Check(listed.has_value(), "the list job did not run");
    if (!listed)
        return;

    const int albums = session.albums.count();
    for (const AlbumInfo& album : session.albums.snapshot())
        Check(StaysInFolder(album.name) && !album.name.contains(QLatin1Char('/')),
              "an album name that is not one folder");
    for (int k = 0; k < albums && k < kAlbumsWalked; ++k) {
        session.downState = JobState::Running;
        DownloadJobContext ctx(env, listed->listing, session.settings(), ExtensionSettings{},
                               saveDir);
        ctx.beginAlbum(k);
        WalkPictureOperations(ctx, k);
        const CDownList& pictures = ctx.downList();
        Check(pictures.urls.size() == pictures.names.size(), "addresses and names differ");
        for (const QString& name : pictures.names)
            Check(StaysInFolder(name), "a picture name that leaves its album folder");
        session.downState = JobState::Idle;
    }
    CookieJar::instance().clear();
    const QStringList outside =
        fuzz::EntriesOutside(harness.runRoot.path(), {kWorkFolder, kSaveFolder});
    if (!outside.isEmpty())
        std::fprintf(stderr, "written outside: %s\n", qPrintable(outside.join(u' ')));
    Check(outside.isEmpty(), "a file written outside the save and work folders");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    fuzz::FuzzInput input(data, size);
    const SiteAddress& target = kAddresses[input.byte() % kAddressCount];
    harness.pages.set(input.rest());
    RunSite(harness, target);
    return 0;
}
