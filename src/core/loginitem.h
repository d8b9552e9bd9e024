// SPDX-License-Identifier: MIT
#pragma once

#include "core/subtype.h"
#include "settings/category.h"

#include <QString>

#include <functional>

// An item of the window's login menu: which window it opens on which page.
namespace phodex {

enum class LoginWindow {
    Site,    // CDlgWebOpen; modal or modeless after "登录方式1"
    Browser, // CDlgWeb, always modal
};

// What the window knows when an item is chosen.
struct LoginRequest {
    QString typedAddress; // the address box's text, without surrounding white space
    SubType subType;      // the sub-type box's choice
    QString productHome;  // the product's home page

    // The typed address, or fallback when nothing was typed.
    QString typedOr(const QString& fallback) const {
        return typedAddress.isEmpty() ? fallback : typedAddress;
    }
};

struct LoginItem {
    int commandId = 0;
    // The Chinese caption, marked with QT_TRANSLATE_NOOP in the
    // "phodex::LoginItems" context; LoginCaption speaks the language in use.
    const char* caption = "";
    LoginWindow window = LoginWindow::Site;
    int menuPosition = 0; // the menu lists the items of all families by this, lowest first
    std::function<QString(const LoginRequest& request)> firstPage;
};

// What a site's login window reads from the page it shows when the user
// closes it, for the site's later requests (a page token): only on a page
// whose address holds one of the category's markers past its first character.
struct LoginPageValue {
    Category category = Category::None;
    QString key; // the SiteValues key it is kept under
    // The value in the page's body; "" when the page holds none, and nothing
    // is kept then.
    std::function<QString(const QString& bodyHtml)> extract;
};

} // namespace phodex
