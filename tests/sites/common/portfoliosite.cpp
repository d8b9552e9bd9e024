// SPDX-License-Identifier: MIT
#include "portfoliosite.h"

#include "jobs/dispatch.h"

namespace phodex::test {

// The list state is Running only while the dispatch runs, as during a Get List, and returns to
// Idle after.
void PortfolioSiteTest::dispatch(Category listType, const QString& address) {
    session.albums.clear();
    site.clearRequests();
    session.listState = JobState::Running;
    // The category must be set before the context copies the listing.
    listing.category = listType;
    ListJobContext ctx(env, listing, session.settings(), extension);
    DispatchList(ctx, address);
    // The context works on its own listing. Copying it back lets the test read the sub type, owner
    // folder and text slots the dispatch set.
    listing = ctx.listing();
    session.listState = JobState::Idle;
}

// A parameter missing from the request reads as an empty string through httplib, so a page keyed
// "" answers a request without that parameter. The value 0 for no parameter is never assumed.
void PortfolioSiteTest::servePagesBy(const std::string& host, const std::string& path,
                                     const std::string& param,
                                     const std::map<std::string, std::string>& pages) {
    site.route("GET", host, path,
               [param, pages](const httplib::Request& req, httplib::Response& res) {
                   // An exact match on the parameter's value picks the page. Any other value falls
                   // through to the 404.
                   const auto page = pages.find(req.get_param_value(param));
                   if (page == pages.end()) {
                       res.status = 404;
                       return;
                   }
                   res.set_content(page->second, "text/html");
               });
}

// Keeps the request order of site.requestsTo, so a test can check paging steps such as pn 0 then
// 2.
std::vector<std::string> PortfolioSiteTest::paramsAsked(const std::string& path,
                                                        const char* key) const {
    std::vector<std::string> asked;
    for (const auto& request : site.requestsTo(path))
        asked.push_back(Param(request, QString::fromLatin1(key)).toStdString());
    return asked;
}

} // namespace phodex::test
