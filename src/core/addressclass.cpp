// SPDX-License-Identifier: MIT
#include "core/addressclass.h"

#include "core/installedsites.h"

#include <algorithm>

namespace phodex {
namespace {

// The markers of all installed families in the classifier's order.
std::vector<AddressMarker> MarkersByRank() {
    std::vector<AddressMarker> markers;
    for (const SiteFamily& family : InstalledSiteFamilies())
        markers.insert(markers.end(), family.markers.begin(), family.markers.end());
    // The stable sort keeps equal ranks in family order, then in each family's declaration order.
    // For example, ranks 2 (family A) and 2 (family B) stay A before B.
    std::stable_sort(
        markers.begin(), markers.end(),
        [](const AddressMarker& a, const AddressMarker& b) { return a.rank < b.rank; });
    return markers;
}

bool HoldsAnywhere(const QString& address, const QStringList& markers) {
    // This is a plain substring test, unlike containsMarker, so a marker at position 0 counts
    // here.
    return std::any_of(markers.begin(), markers.end(),
                       [&address](const QString& marker) { return address.contains(marker); });
}

} // namespace

bool hasWebScheme(const QString& text) {
    return text.contains(QLatin1String("http://")) || text.contains(QLatin1String("https://"));
}

bool containsMarker(const QString& text, const QString& marker) {
    // The search starts at index 1. For example, for marker "ab", "abx" gives false, but "xab" and
    // "abab" give true.
    return text.indexOf(marker, 1) >= 0;
}

QStringList categoryMarkers(Category category) {
    QStringList texts;
    for (const SiteFamily& family : InstalledSiteFamilies()) {
        for (const AddressMarker& marker : family.markers) {
            // Texts come in family order, then in each family's marker order, and may repeat.
            if (marker.category == category)
                texts << marker.text;
        }
    }
    return texts;
}

Category categoryFromMarkers(const QString& address) {
    // The ranked list is rebuilt on every call.
    for (const AddressMarker& marker : MarkersByRank()) {
        if (!containsMarker(address, marker.text))
            continue;
        // For example, a rank-1 marker of category A with unlessCategory B is skipped for an
        // address that also holds any B marker anywhere, and the next ranked match decides.
        if (marker.unlessCategory != Category::None &&
            HoldsAnywhere(address, categoryMarkers(marker.unlessCategory)))
            continue;
        return marker.category;
    }
    return Category::None;
}

std::optional<SubType> subTypeFromAddress(Category category, const QString& address) {
    for (const SiteFamily& family : InstalledSiteFamilies()) {
        for (const SubTypeMarker& marker : family.subTypeMarkers) {
            // There are no ranks here: the first match in family order, then in the family's
            // marker order, wins.
            if (marker.category == category && containsMarker(address, marker.text))
                return marker.subType;
        }
    }
    return std::nullopt;
}

} // namespace phodex
