// SPDX-License-Identifier: MIT
#pragma once

#include "core/loginitem.h"

#include <QString>

#include <vector>

// The items of the window's login menu: the items the installed site families
// serve, and the custom login, which belongs to no site.
namespace phodex {

// In the menu's order; made from the installed families on first use.
const std::vector<LoginItem>& LoginItems();
// nullptr for a command that is no login item.
const LoginItem* FindLoginItem(int commandId);
QString LoginCaption(const LoginItem& item);

// The page the item's window opens first. The typed address counts without
// surrounding white space.
QString LoginInitialPage(const LoginItem& item, const LoginRequest& request);

} // namespace phodex
