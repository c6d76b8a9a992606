// Lets the event loop run until a condition holds or the time is up: GUI tests wait for what
// they expect, never for a fixed time.
#pragma once

#include <chrono>
#include <functional>

#include <wx/app.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

// True when the condition came to hold within the time. The limit only ends a wait that would
// never succeed: a loaded machine (sanitizers, parallel test programs) can take seconds to map and
// place a window, and a condition that holds returns at once.
inline bool YieldUntil(const std::function<bool()>& condition, int timeoutMs = 30000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
    if (condition()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    // A short pause between polls, so the X server gets the processor.
    wxMilliSleep(2);
  }
}

// True once the window manager has made the top-level window its active one and the condition
// holds; the window is raised again now and then while this waits, since a manager busy when it
// was raised may never activate it. The pointer's clicks on an inactive window pass through the
// manager first, and keys go to the window it keeps active.
inline bool YieldUntilActive(
    wxTopLevelWindow* top, const std::function<bool()>& condition = [] { return true; },
    int timeoutMs = 30000) {
  if (!top) return false;
  auto asked = std::chrono::steady_clock::now();
  return YieldUntil(
      [&] {
        if (top->IsActive()) return condition();
        if (std::chrono::steady_clock::now() - asked > std::chrono::seconds(1)) {
          asked = std::chrono::steady_clock::now();
          top->Raise();
        }
        return false;
      },
      timeoutMs);
}

// True once keys typed through the simulator reach the window: its top-level window is active
// and the window has the focus. The toolkit already answers a focus asked for while its
// top-level window is not active yet, and keys typed then go to another window.
inline bool YieldUntilKeysReach(wxWindow* target, int timeoutMs = 30000) {
  auto* top = target ? dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(target)) : nullptr;
  return YieldUntilActive(
      top, [&] { return wxWindow::FindFocus() == target; }, timeoutMs);
}

// Handles what is pending now.
inline void YieldPending() {
  for (int i = 0; i < 3; ++i) {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
  }
}
