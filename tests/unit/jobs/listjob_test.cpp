// SPDX-License-Identifier: MIT
#include "listjobfixture.h"

#include "adapters/qzone/qzonesubtypes.h"
#include "core/catalogue.h"
#include "jobs/listjobcontext.h"
#include "settings/record.h"

#include <QFile>
#include <QRegularExpression>

#include <future>

namespace phodex::test {
namespace {

// Album i gets id "a<i>", name "Album <i>" and a count of i*10, so Owner(7) ends with album 7
// counting 70. perPage sets how many albums each owner page holds, and the last field
// (repeatLastPage) stays false.
TestOwner Owner(int albums, int perPage = 3) {
    TestOwner owner{"Alice", {}, perPage, false};
    for (int i = 1; i <= albums; ++i)
        owner.albums.push_back({"a" + std::to_string(i), "Album " + std::to_string(i), i * 10});
    return owner;
}

TEST_F(ListJobTest, ListingFillsTheStoreShowsEachRowAndReportsTheCount) {
    TestOwner owner = Owner(7);
    // An unknown count of -1 must reach the store unchanged as photoCount -1; it is not reset to
    // zero.
    owner.albums[2].count = -1;
    ServeTestSite(site, "alice", owner);

    const ListJobResult result = runList(TestSiteAddress("alice"));

    EXPECT_EQ(result.albumCount, 7);
    EXPECT_FALSE(result.listing.startAtOnce);
    ASSERT_EQ(session.albums.count(), 7);
    const AlbumInfo third = session.albums.At(2);
    EXPECT_EQ(third.name, "Album 3");
    EXPECT_EQ(third.key, "/album/a3");
    EXPECT_EQ(third.cover, "http://pics.testsite.example/a3.jpg");
    EXPECT_EQ(third.photoCount, -1);
    EXPECT_EQ(third.listIndex, 2);
    EXPECT_EQ(session.albums.At(6).photoCount, 70);
    EXPECT_EQ(observer.addedIndices(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // Seven albums at three per page make pages of 3, 3 and 1, so the owner's page is fetched
    // three times.
    EXPECT_EQ(site.countOf("/u/alice"), 3);

    EXPECT_EQ(observer.eventsWith("caption:"), (QStringList{"相册列表", "相册列表(共7个)"}));
    EXPECT_EQ(observer.eventsWith("status:"),
              (QStringList{"正在获取相册列表，请稍等...", "获取相册列表完成，共7个"}));
    // The list state is reported busy ("1") while the job runs and idle ("0") when it ends, in
    // that order.
    EXPECT_EQ(observer.eventsWith("state:list:"), (QStringList{"1", "0"}));
    // The store is cleared before anything else reaches the observer, so rows from an earlier job
    // never show next to new ones.
    EXPECT_EQ(observer.events().first(), "cleared");
    EXPECT_EQ(session.listState.load(), JobState::Idle);
    // The owner folder is the owner's name followed by a slash.
    EXPECT_EQ(job.lastResult().listing.ownerFolder, "Alice/");
    EXPECT_TRUE(prompt.informations().isEmpty());
}

TEST_F(ListJobTest, AStopDuringTheListingKeepsTheAlbumsFoundSoFar) {
    ServeTestSite(site, "alice", Owner(9));
    // The observer hook runs as each album is stored. Index 3 is the fourth album, which sits on
    // page 2 at three per page. A second press there must stop the running job, not start another
    // one.
    observer.onAlbumAdded = [this](int index) {
        // The Get List button pressed again while the job runs.
        if (index == 3) {
            EXPECT_EQ(job.pressGetList({TestSiteAddress("alice"), kTestSiteListType}),
                      ListStart::StopRequested);
        }
    };

    ASSERT_EQ(job.pressGetList({TestSiteAddress("alice"), kTestSiteListType}), ListStart::Started);
    job.wait();

    // The album whose addition triggered the stop is still kept: four albums, not three.
    EXPECT_EQ(albumNames(), (QStringList{"Album 1", "Album 2", "Album 3", "Album 4"}));
    EXPECT_EQ(site.countOf("/u/alice"), 2); // page 3 is never asked for
    EXPECT_EQ(observer.eventsWith("status:").last(), "获取相册列表完成，共4个");
    EXPECT_EQ(session.listState.load(), JobState::Idle);
    EXPECT_EQ(job.lastResult().albumCount, 4);
}

// An owner page that claims more albums than anyone has: the listing keeps the
// first ones, asks for no further page and says why the list ends there.
TEST_F(ListJobTest, AListOfTooManyAlbumsStopsAtTheCapAndSaysSo) {
    constexpr int cap = ListJobContext::kAlbumCap;
    ServeTestSite(site, "hoarder", Owner(cap + 5, 40000));

    const ListJobResult result = runList(TestSiteAddress("hoarder"));

    // Only the first cap albums are kept, and the last stored one is numbered cap, so the five
    // beyond it are dropped rather than some in the middle.
    EXPECT_EQ(result.albumCount, cap);
    EXPECT_EQ(session.albums.At(cap - 1).name, QStringLiteral("Album %1").arg(cap));
    EXPECT_EQ(site.countOf("/u/hoarder"), 3);
    EXPECT_EQ(observer.eventsWith("detail:").last(),
              QStringLiteral("相册太多，只列出了前%1个").arg(cap));
    EXPECT_EQ(observer.eventsWith("status:").last(),
              QStringLiteral("获取相册列表完成，共%1个").arg(cap));
}

TEST_F(ListJobTest, TheButtonWorksFromTheJobsLastMessage) {
    ServeTestSite(site, "alice", Owner(2));
    ServeTestSite(site, "bob", Owner(1));
    int started = 0;
    std::promise<void> second;
    // The hook fires on every state change. The first Idle starts bob's job from inside the hook,
    // as the window would, and the second Idle fulfils the promise.
    observer.onStateChanged = [&](JobKind, JobState state) {
        // The window starts the next job as soon as it sees the first one idle.
        if (state == JobState::Idle && ++started == 1) {
            EXPECT_EQ(job.pressGetList({TestSiteAddress("bob"), kTestSiteListType}),
                      ListStart::Started);
        } else if (state == JobState::Idle) {
            second.set_value();
        }
    };
    ASSERT_EQ(job.pressGetList({TestSiteAddress("alice"), kTestSiteListType}), ListStart::Started);
    // A bounded wait makes a job that never goes idle fail the test instead of hanging it.
    ASSERT_EQ(second.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    // This joins the second job's thread before the store is read.
    job.wait();
    // Only bob's one album is left, so the second job replaced alice's two albums.
    EXPECT_EQ(albumNames(), QStringList{"Album 1"});
}

TEST_F(ListJobTest, ANewJobDropsTheAlbumsOfThePreviousOne) {
    ServeTestSite(site, "alice", Owner(4));
    ServeTestSite(site, "bob", Owner(2));
    runList(TestSiteAddress("alice"));
    runList(TestSiteAddress("bob"));
    EXPECT_EQ(albumNames(), (QStringList{"Album 1", "Album 2"}));
}

TEST_F(ListJobTest, AWalkThatRepeatsItsLastPageEnds) {
    // Five albums at two per page make pages of 2, 2 and 1. repeatLastPage makes the site answer
    // any later page with that last page again.
    TestOwner owner = Owner(5, 2);
    owner.repeatLastPage = true;
    ServeTestSite(site, "loop", owner);

    const ListJobResult result = runList(TestSiteAddress("loop"));

    EXPECT_EQ(result.albumCount, 5);
    // Pages 1 to 3 bring albums; page 4 repeats page 3 and ends the walk.
    EXPECT_EQ(site.countOf("/u/loop"), 4);
}

TEST_F(ListJobTest, SiteNamesAreCleanedAndMadeUnique) {
    TestOwner owner{"Alice", {}, 10, false};
    // The names cover exact duplicates, path separators, a name that already looks like a numbered
    // duplicate, HTML entities and a name of spaces only.
    for (const char* name : {"Trip", "Trip", "a/b:c", "Trip (1)", "Trip", "&lt;Dog&gt;", "  "})
        owner.albums.push_back({"id" + std::to_string(owner.albums.size()), name, 1});
    ServeTestSite(site, "alice", owner);

    runList(TestSiteAddress("alice"));

    const QStringList names = albumNames();
    ASSERT_EQ(names.size(), 7);
    // Traced: the first "Trip" stays. The second becomes "Trip (1)". "a/b:c" loses '/' and ':' and
    // becomes "abc". "Trip (1)" now clashes and becomes "Trip (1) (1)". The fifth "Trip" skips the
    // taken "Trip (1)" and becomes "Trip (2)". The entities and brackets drop out, leaving "Dog".
    EXPECT_EQ(names.mid(0, 6),
              (QStringList{"Trip", "Trip (1)", "abc", "Trip (1) (1)", "Trip (2)", "Dog"}));
    // A name that cleans to nothing becomes a time stamp.
    EXPECT_TRUE(QRegularExpression("^\\d{14}$").match(names[6]).hasMatch())
        << names[6].toStdString();
}

TEST_F(ListJobTest, NamesAreCutTo120CharactersBeforeTheyAreMadeUnique) {
    const std::string common(120, 'x');
    // Both names share their first 120 'x's. After the cut they are identical, so the second gets
    // " (1)". Had the uniqueness step run first, the two distinct names would both have been cut
    // to the same name.
    TestOwner owner{"Alice", {{"1", common + "-first", 1}, {"2", common + "-second", 1}}, 3, false};
    ServeTestSite(site, "long", owner);

    runList(TestSiteAddress("long"));

    const QString cut = QString::fromStdString(common);
    EXPECT_EQ(albumNames(), (QStringList{cut, cut + " (1)"}));
}

TEST_F(ListJobTest, AnEmptyAddressAsksForOneAndLeavesTheWindowAlone) {
    // An empty address asks the user once and sends nothing. No caption or status is shown, the
    // count is 0 and the state returns to Idle.
    const ListJobResult result = runList(QString());
    EXPECT_EQ(prompt.informations().size(), 1);
    EXPECT_TRUE(observer.eventsWith("caption:").isEmpty());
    EXPECT_TRUE(observer.eventsWith("status:").isEmpty());
    EXPECT_EQ(result.albumCount, 0);
    EXPECT_EQ(session.listState.load(), JobState::Idle);
    EXPECT_TRUE(site.requests().empty());
}

TEST_F(ListJobTest, AnAddressWithoutSchemeIsRefusedExceptForQq) {
    runList(QStringLiteral("album.testsite.example/u/alice"));
    ASSERT_EQ(prompt.informations().size(), 1);
    EXPECT_TRUE(prompt.informations()[0].contains("http://"));
    EXPECT_EQ(observer.eventsWith("status:").last(), "获取相册列表完成，共0个");
    EXPECT_TRUE(site.requests().empty());

    // A bare QQ number is what the QQ category expects.
    runList(QStringLiteral("12345"), Category::Qq, QqSubType::QzoneAlbums);
    // The bare number is accepted for QQ. The second prompt is the no-albums message, not another
    // scheme refusal.
    EXPECT_EQ(prompt.informations().size(), 2);
    EXPECT_TRUE(prompt.informations()[1].startsWith("没有获取到相册"));
}

TEST_F(ListJobTest, NothingHappensBeforeStartUpHasFinished) {
    // Until start-up marks the session ready, neither the button nor a direct run does anything,
    // and no event reaches the observer.
    session.ready = false;
    EXPECT_EQ(job.pressGetList({TestSiteAddress("alice"), kTestSiteListType}), ListStart::NotReady);
    EXPECT_FALSE(job.run({TestSiteAddress("alice"), kTestSiteListType}).has_value());
    EXPECT_TRUE(observer.events().isEmpty());
}

TEST_F(ListJobTest, AnAddressThatFoundAlbumsGoesIntoTheHistoryOnce) {
    ServeTestSite(site, "alice", Owner(1));
    // "ALICE" is served as its own owner with one album, so that run does find albums. It is still
    // not recorded, because the history already holds the address in other letter case.
    ServeTestSite(site, "ALICE", Owner(1));
    // An owner with no albums, so that run finds nothing to record.
    ServeTestSite(site, "empty", Owner(0));

    const QString address = TestSiteAddress("alice");
    EXPECT_TRUE(runList(address).addressRecorded);
    EXPECT_EQ(session.settings().recentAddresses[0], address);
    EXPECT_EQ(observer.eventsWith("recorded:"), QStringList{address});
    // The new history entry is also written to the settings file in the work folder and reads back
    // first in the list.
    SettingsRecord saved;
    ASSERT_TRUE(LoadSettings(session.workDir, saved));
    EXPECT_EQ(saved.recentAddresses[0], address);

    // The same address in other letter case, and one that found nothing.
    EXPECT_FALSE(runList(TestSiteAddress("ALICE")).addressRecorded);
    EXPECT_FALSE(runList(TestSiteAddress("empty")).addressRecorded);
    // After all three runs the history holds only the first address.
    EXPECT_EQ(RecentEntries(session.settings(), RecentList::Addresses), QStringList{address});
}

TEST_F(ListJobTest, AnAddressOf400CharactersIsNeverRecorded) {
    const std::string user(400, 'u');
    // The 400-character user still lists its one album. Only the recording is skipped, and no
    // settings file is created.
    ServeTestSite(site, user, Owner(1));
    const ListJobResult result = runList(TestSiteAddress(user));
    EXPECT_EQ(result.albumCount, 1);
    EXPECT_FALSE(result.addressRecorded);
    EXPECT_FALSE(QFile::exists(session.workDir + kSettingsFileName));
}

} // namespace
} // namespace phodex::test
