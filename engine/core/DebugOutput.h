// The engine's debug output: a sink of trace texts that does nothing unless one is set.
#pragma once

#include <functional>

#include "engine/core/CEString.h"

// Traces (the operands of every polynomial gcd) cost nothing while no sink is set: writers ask
// IsEnabled before they build their text. Set and cleared only while no evaluation runs.
class DebugOutput {
 public:
  using Sink = std::function<void(const CEString&)>;

  static void SetSink(Sink sink);
  static void ClearSink();
  static bool IsEnabled();
  static void Write(const CEString& text);
};
