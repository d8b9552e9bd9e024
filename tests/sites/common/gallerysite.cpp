// SPDX-License-Identifier: MIT
#include "gallerysite.h"

namespace phodex::test {

// The bytes are captured by value, so the handler owns its copy after this returns. They are
// served as text/html without re-encoding.
void GallerySiteTest::servePage(const std::string& host, const std::string& path,
                                const std::string& bytes) {
    site.route("GET", host, path, [bytes](const httplib::Request&, httplib::Response& res) {
        res.set_content(bytes, "text/html");
    });
}

// Filters the fake site's request log by host, keeping the order received. Each target includes
// its query string.
std::vector<std::string> GallerySiteTest::targetsAsked(const std::string& host) const {
    std::vector<std::string> targets;
    for (const ReceivedRequest& r : site.requests()) {
        if (r.host == host)
            targets.push_back(r.target);
    }
    return targets;
}

// Clears the album list and request log first, so the assertions after a listing see only that
// listing's albums and requests.
void GallerySiteTest::list(const ListOperation& operation, const QString& argument) {
    session.albums.clear();
    site.clearRequests();
    runList(operation, argument);
}

} // namespace phodex::test
