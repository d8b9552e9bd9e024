// SPDX-License-Identifier: MIT
#include "cli/commands/listrequest.h"

#include "cli/context.h"
#include "core/siteselector.h"

namespace phodex::cli {

// The address picks the category and sub-type as the address box would. It starts from --site and
// --sub.
ListJobRequest ListRequestFor(const CliContext& context) {
    const QString address = context.args.first();
    SiteSelector selector;
    selector.selectCategory(context.site);
    selector.selectSubType(context.subTypeEntry);
    selector.ClassifyAddress(address);
    // An explicit --site wins over the address. With --site 2 and an address that classifies as
    // category 5, the request goes back to category 2 and the --sub entry.
    if (context.options.has(QStringLiteral("site")) && selector.listType() != context.site) {
        selector.selectCategory(context.site);
        selector.selectSubType(context.subTypeEntry);
    }
    return ListJobRequest{address, selector.listType(), selector.subType()};
}

} // namespace phodex::cli
