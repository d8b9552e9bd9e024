// SPDX-License-Identifier: MIT
#include "jobs/dispatch.h"

#include "core/jobcontext.h"
#include "core/sitetable.h"

namespace phodex {

void DispatchList(ListContext& ctx, const QString& address) {
    const SubType subType = ctx.listing().subType;
    // When no dispatch of the category claims the address, nothing is listed and no error is
    // raised.
    if (const SiteDispatch* dispatch = ctx.env.sites.dispatchFor(ctx.listType(), address, subType))
        dispatch->run(ctx, address);
}

} // namespace phodex
