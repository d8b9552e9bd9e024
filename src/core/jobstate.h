// SPDX-License-Identifier: MIT
#pragma once

namespace phodex {

// Where a job is in its life; the observers show the digits.
enum class JobState { Idle = 0, Running = 1, StopRequested = 2 };

} // namespace phodex
