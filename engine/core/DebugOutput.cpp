// The engine's debug output sink.
#include "engine/core/DebugOutput.h"

#include <utility>

namespace {

DebugOutput::Sink& CurrentSink() {
  static DebugOutput::Sink sink;
  return sink;
}

}  // namespace

void DebugOutput::SetSink(Sink sink) {
  CurrentSink() = std::move(sink);
}

void DebugOutput::ClearSink() {
  CurrentSink() = nullptr;
}

bool DebugOutput::IsEnabled() {
  return static_cast<bool>(CurrentSink());
}

void DebugOutput::Write(const CEString& text) {
  if (CurrentSink()) CurrentSink()(text);
}
