// SPDX-License-Identifier: MIT
#pragma once

#include "core/addressmarker.h"
#include "core/loginitem.h"
#include "core/sitecategory.h"
#include "core/siteops.h"
#include "core/subtype.h"
#include "settings/category.h"
#include "settings/extension.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

namespace phodex {

class ListContext;
class PictureContext;

// A list operation: finds the owner's albums for address and hands each one to
// ctx.addAlbum, stopping as soon as that returns false. Finding nothing is not
// an error: the dispatch looks at the album list afterwards.
using ListOperation = std::function<void(ListContext& ctx, const QString& address)>;
// A picture operation: hands every picture of album albumIndex to
// ctx.addPicture, returning as soon as ctx.keepListing() is false.
using PictureOperation = std::function<void(PictureContext& ctx, int albumIndex)>;

// One row of the site table: a category and variant, and the operations that
// serve it, in the order they are tried while nothing was found.
struct SiteRow {
    Category listType = kFirstCategory;
    std::vector<SubType> subTypes; // the variants it serves
    // Also serves every variant no row of the category names, no variant among them.
    bool categoryDefault = false;
    QString site; // the site's name
    std::vector<ListOp> listOps;
    std::vector<PictureOp> pictureOps;
};

// How a family takes the addresses of a category: run turns the address into
// what the family's list operations expect and calls them, shows the site's
// message when nothing was found, sets SubType, the owner folder and the text
// slots, and asks for the download to start at once where the site wants it.
struct SiteDispatch {
    Category listType = kFirstCategory;
    // The addresses of the category this dispatch takes; empty: every address
    // that no other dispatch of the category claims.
    std::function<bool(const QString& address, SubType subType)> claims;
    std::function<void(ListContext& ctx, QString address)> run;
};

// A site family describes itself: its rows, its dispatches and the operations
// that serve its rows. The rest is what the layers below read of its sites
// (core/installedsites.h).
struct SiteFamily {
    std::string_view name; // the folder of src/adapters it lives in
    std::vector<SiteRow> rows;
    std::vector<SiteDispatch> dispatches;
    std::vector<std::pair<ListOp, ListOperation>> lists;
    std::vector<std::pair<PictureOp, PictureOperation>> pictures;
    QStringList hostNames; // the full host names requests go to
    std::vector<AddressMarker> markers;
    std::vector<SubTypeMarker> subTypeMarkers;
    std::vector<LoginItem> loginItems; // the login menu items that serve its sites
    std::vector<LoginPageValue> loginPageValues;
    std::vector<ExtensionSwitch> extensionSwitches; // what its operations read of the INI file
    std::vector<PlaceholderRule> placeholders;
    // The categories this family owns; a category shared by two families is
    // declared by one of them.
    std::vector<CategoryInfo> categories;
};

// The categories with their operations. The program builds one at start-up
// from the family list (adapters/sitetable.h) and hands it to the jobs, which
// reach the adapters only through it. Tests add categories of their own
// beyond the built-in ones, or put their own operation in place of one.
class SiteTable {
public:
    void addFamily(const SiteFamily& family);
    void setList(ListOp op, ListOperation operation);
    void setPicture(PictureOp op, PictureOperation operation);
    void addRow(SiteRow row);

    // An operation that was never set is empty.
    const ListOperation& list(ListOp op) const;
    const PictureOperation& picture(PictureOp op) const;
    const std::vector<SiteRow>& rows() const { return m_rows; }

    // The row for a category and variant: the row naming subType, else the
    // category's default row; nullptr when the category has neither. The
    // download job tries the row's picture operations in order while the
    // album gave no picture; a category without rows is "Error ListType Code.",
    // a known category without a row for the variant downloads nothing.
    const SiteRow* rowFor(Category listType, SubType subType) const;
    bool hasCategory(Category listType) const;
    // The first dispatch of the category that claims the address, else the
    // category's catch-all one; nullptr when the category has no dispatch.
    const SiteDispatch* dispatchFor(Category listType, const QString& address,
                                    SubType subType) const;

private:
    std::map<ListOp, ListOperation> m_lists;
    std::map<PictureOp, PictureOperation> m_pictures;
    std::vector<SiteRow> m_rows;
    std::vector<SiteDispatch> m_dispatches;
};

// Runs the operation, or, when no family set one under that name, says on the
// detail line that the site is not supported and finds nothing.
void RunList(ListContext& ctx, ListOp op, const QString& address);
void RunPictures(PictureContext& ctx, PictureOp op, int albumIndex);

} // namespace phodex
