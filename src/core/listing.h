// SPDX-License-Identifier: MIT
#pragma once

#include "core/subtype.h"
#include "settings/category.h"

#include <QHash>
#include <QString>

namespace phodex {

// The three texts in which most list operations leave what their picture
// operation needs (a user id, a host, a page); what each holds is the site's
// own affair.
enum class TextSlot { First = 0, Second = 1, Third = 2 };

// What one listing found out beyond its albums. The dispatch and the list
// operation fill it on their list context; the list job returns it; a
// download over the listing's albums carries a copy, and each album's
// picture operations start from a copy of their own, so nothing one album's
// operation writes reaches another album, another listing or another site.
struct Listing {
    Listing() = default;
    // A listing of this category that found out nothing yet.
    explicit Listing(Category category) : category(category) {}

    Category category = kFirstCategory;
    SubType subType = kNoSubType;
    QString address;     // the address as typed: a few picture operations read it back
    QString ownerFolder; // the owner's folder level; one clean component ending "/" once finished
    QString subFolder;   // a level below it, same form
    bool startAtOnce = false; // the address named one album or product: download it at once

    // Texts under keys of the site's own; the text slots are three of them.
    QHash<QString, QString> values;

    QString text(TextSlot slot) const;
    void setText(TextSlot slot, const QString& text);
};

} // namespace phodex
