// SPDX-License-Identifier: MIT
#pragma once

#include "core/sitecategory.h"
#include "core/subtype.h"
#include "settings/category.h"

#include <QString>
#include <QStringList>

#include <vector>

// The state behind the category box and the sub-type box, and the rules
// that keep them in step with the address the user types. The window forwards
// its events here and then shows the state; it must update its widgets with
// their change signals blocked, or the sub-type choice made by
// ClassifyAddress would be reset by a second OnListTypeChanged.
namespace phodex {

class SiteSelector {
public:
    // As at start-up: the first category with its sub-type box on its first entry.
    SiteSelector();

    // Runs on every edit of the address box (and on a pick from its history).
    // May change the category and the sub-type selection; text without a web
    // scheme never changes the category.
    void ClassifyAddress(const QString& address);

    // Takes the category box selection as the current ListType and arranges
    // the sub-type box: shown, refilled and on its first entry for a category
    // with a sub-type box, hidden otherwise.
    void OnListTypeChanged();

    // The category box holds count entries: the catalogue's and, after them,
    // the categories a site table adds. At first it holds the catalogue's.
    void setCategoryCount(int count);
    // The user picked a category (Category::None for an empty box) or a
    // sub-type entry. Values outside the box are ignored.
    void selectCategory(Category category);
    void selectSubType(int index);

    Category listType() const { return m_listType; }
    // What the job takes as SubType: the sub-type box's entry while the box
    // is shown, kNoSubType for a category without one.
    SubType subType() const;

    // The variant the sub-type box's selection names, shown or not: the box
    // keeps the entries of the last category that had it.
    SubType boxChoice() const;

    bool subTypeBoxVisible() const { return m_subTypeVisible; }
    // The entries of the sub-type box and its selection (-1 when empty).
    const QStringList& subTypeEntries() const { return m_subTypeEntries; }
    int subTypeSelection() const { return m_subTypeSelection; }

private:
    int m_categoryCount = kCategoryCount;
    Category m_categorySelection = kFirstCategory;
    Category m_listType = kFirstCategory;
    bool m_subTypeVisible = false;
    std::vector<SubTypeEntry> m_subTypeBox; // of the last category that had a box
    QStringList m_subTypeEntries;
    int m_subTypeSelection = -1;
};

} // namespace phodex
