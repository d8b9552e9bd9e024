// SPDX-License-Identifier: MIT
#pragma once

#include "cli/jobio.h"
#include "core/jobcontext.h"
#include "core/seams/browserbridge.h"
#include "core/seams/keystate.h"
#include "core/seams/shell.h"
#include "core/sitetable.h"
#include "core/sitevalues.h"

#include <memory>

namespace phodex::cli {

struct CliContext;

// What a job of the command line is given beside its session and observer:
// the site table, the sites' values for the run, questions answered from --yes/--no, the browser
// made on first use, and stand-ins for the keyboard and the file browser a terminal does not have.
class CliJobServices {
public:
    explicit CliJobServices(const CliContext& context);

    JobEnv env(Session& session, JobObserver& observer);

private:
    const SiteTable m_sites;
    SiteValues m_siteValues;
    CliUserPrompt m_prompt;
    const std::unique_ptr<BrowserBridge> m_browser;
    FixedKeyState m_keys;
    RecordingShell m_shell;
};

} // namespace phodex::cli
