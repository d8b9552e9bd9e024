// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace phodex {

class ListContext;

// The list dispatch: hands the address to the family dispatch of its
// category that claims it (see SiteDispatch); a category without a dispatch
// finds nothing.
void DispatchList(ListContext& ctx, const QString& address);

} // namespace phodex
