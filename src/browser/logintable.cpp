// SPDX-License-Identifier: MIT
#include "browser/logintable.h"

#include "core/installedsites.h"

#include <QCoreApplication>

#include <algorithm>

namespace phodex {
namespace {

// The custom login: the user types any address in the window, which opens on
// the product's home page. The last item of the menu.
LoginItem CustomLogin() {
    // Position 1000 puts it after every item with a lower position; its first page is always the
    // product home, whatever was typed.
    return {.commandId = 32795,
            .caption = QT_TRANSLATE_NOOP("phodex::LoginItems", "自定义登录"),
            .window = LoginWindow::Site,
            .menuPosition = 1000,
            .firstPage = [](const LoginRequest& request) { return request.productHome; }};
}

// Families' items come in install order with the custom login last; the stable sort keeps that
// order among equal positions.
std::vector<LoginItem> MakeLoginItems() {
    std::vector<LoginItem> items;
    for (const SiteFamily& family : InstalledSiteFamilies())
        items.insert(items.end(), family.loginItems.begin(), family.loginItems.end());
    items.push_back(CustomLogin());
    std::stable_sort(items.begin(), items.end(), [](const LoginItem& a, const LoginItem& b) {
        return a.menuPosition < b.menuPosition;
    });
    return items;
}

} // namespace

// Built once on the first call; families installed after that are not in the menu.
const std::vector<LoginItem>& LoginItems() {
    static const std::vector<LoginItem> items = MakeLoginItems();
    return items;
}

// Captions are stored untranslated and translated here, under the same context they were marked
// with.
QString LoginCaption(const LoginItem& item) {
    return QCoreApplication::translate("phodex::LoginItems", item.caption);
}

// The first item with that id wins.
const LoginItem* FindLoginItem(int commandId) {
    const std::vector<LoginItem>& items = LoginItems();
    const auto found = std::find_if(items.begin(), items.end(), [commandId](const auto& item) {
        return item.commandId == commandId;
    });
    return found == items.end() ? nullptr : &*found;
}

// The item's callback sees a copy whose typed address is trimmed; an item without a first-page
// callback gives an empty page.
QString LoginInitialPage(const LoginItem& item, const LoginRequest& request) {
    LoginRequest trimmed = request;
    trimmed.typedAddress = request.typedAddress.trimmed();
    return item.firstPage ? item.firstPage(trimmed) : QString();
}

} // namespace phodex
