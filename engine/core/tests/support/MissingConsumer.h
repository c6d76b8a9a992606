// Skips a test whose outside program or locale is missing on a developer's machine; in CI fails it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

// CI sets CI=true; there a missing consumer means the run checked less than it says.
inline bool RunningInCi() {
  const char* ci = std::getenv("CI");
  return ci && (std::strcmp(ci, "true") == 0 || std::strcmp(ci, "1") == 0);
}

// Use in a test body in place of GTEST_SKIP(): `QUIRELLE_SKIP_UNLESS_CI("no node");`.
#define QUIRELLE_SKIP_UNLESS_CI(reason)                                                       \
  do {                                                                                        \
    if (RunningInCi()) FAIL() << reason << " (CI must have it: see scripts/debian-packages)"; \
    GTEST_SKIP() << reason << " (skipped outside CI)";                                        \
  } while (false)
