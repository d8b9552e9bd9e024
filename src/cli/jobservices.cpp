// SPDX-License-Identifier: MIT
#include "cli/jobservices.h"

#include "adapters/sitetable.h"
#include "cli/clibrowser.h"
#include "cli/context.h"

namespace phodex::cli {

// Members are built in declaration order: the site table, then the prompt reading --yes/--no from
// the options, then the browser made from the context.
CliJobServices::CliJobServices(const CliContext& context)
    : m_sites(MakeSiteTable()), m_prompt(context.options),
      m_browser(MakeCliBrowserOnFirstUse(context)) {}

JobEnv CliJobServices::env(Session& session, JobObserver& observer) {
    // The JobEnv holds references to these members and to session and observer, so it must not
    // outlive any of them.
    return JobEnv{session, m_siteValues, m_sites, observer, m_prompt, *m_browser, m_keys, m_shell};
}

} // namespace phodex::cli
