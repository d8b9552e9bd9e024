// SPDX-License-Identifier: MIT
#include "storesite.h"

#include "jobs/addpicture.h"

namespace phodex::test {

// Each host listed below gets a catch-all picture route, so any picture address that a shop
// fixture names on one of these hosts gets an answer.
void StoreSiteTest::SetUp() {
    PortfolioSiteTest::SetUp();
    for (const char* host : {"img.alicdn.com", "cbu01.alicdn.com", "sc04.alicdn.com",
                             "ae01.alicdn.com", "img14.360buyimg.com", "img30.360buyimg.com"})
        servePicturesOn(host);
}

void StoreSiteTest::pictures(Category listType, const PictureOperation& operation, int albumIndex,
                             SubType subType) {
    // The session counts as downloading only while the operation runs. downState is set back to
    // Idle once the download list has been copied out.
    session.downState = JobState::Running;
    // The save folder is passed with a trailing slash. The context takes the category's listing
    // for the given subtype, the session's current settings and the extension values a test has
    // set.
    DownloadJobContext ctx(env, listingFor(listType, subType), session.settings(), extension,
                           saveDir.path() + QLatin1Char('/'));
    // beginAlbum is called before the operation, so the operation works on the album at
    // albumIndex.
    ctx.beginAlbum(albumIndex);
    operation(ctx, albumIndex);
    downList = ctx.downList();
    session.downState = JobState::Idle;
}

void StoreSiteTest::setOption(Category listType, std::uint16_t flag, bool on) {
    session.updateSettings([&](SettingsRecord& record) {
        std::uint16_t& flags = record.profileFor(listType).optionFlags;
        // Other bits are left as they are: flags 0b0101 with flag 0b0010 on gives 0b0111, and flag
        // 0b0100 off gives 0b0001.
        flags = on ? flags | flag : flags & ~flag;
        return true;
    });
}

std::vector<ReceivedRequest> StoreSiteTest::requestsFor(const std::string& host,
                                                        const std::string& target) const {
    std::vector<ReceivedRequest> found;
    for (const ReceivedRequest& r : site.requests()) {
        // The target includes the query, so "/item.htm?id=600900001" does not match a request for
        // "/item.htm?id=600900003".
        if (r.host == host && r.target == target)
            found.push_back(r);
    }
    return found;
}

void StoreSiteTest::servePicturesOn(const std::string& host) {
    site.route("GET", host, "/*", [](const httplib::Request& req, httplib::Response& res) {
        // The body is built from the whole request target, so each picture address gets a body of
        // its own.
        res.set_content(PictureBody(req.target), "image/jpeg");
    });
}

} // namespace phodex::test
