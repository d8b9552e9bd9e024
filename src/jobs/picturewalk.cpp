// SPDX-License-Identifier: MIT
#include "jobs/picturewalk.h"

#include "core/jobcontext.h"
#include "core/sitetable.h"

namespace phodex {

bool WalkPictureOperations(PictureContext& ctx, int albumIndex) {
    const SiteTable& sites = ctx.env.sites;
    const SiteRow* row = sites.rowFor(ctx.listType(), ctx.listing().subType);
    if (!row || row->pictureOps.empty())
        return false;
    // Operations run in table order; for example, if op A lists nothing while the job still runs,
    // op B gets its turn.
    for (const PictureOp op : row->pictureOps) {
        RunPictures(ctx, op, albumIndex);
        // The walk stops at the first operation that listed any picture, or as soon as listing
        // should not go on.
        if (ctx.listedCount() > 0 || !ctx.keepListing())
            break;
    }
    return true;
}

} // namespace phodex
