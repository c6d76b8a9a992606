// A dialog of the toolkit's own (GTK's print dialog, a file chooser: no window of the program's)
// answered with key steps once it has taken the keys from the window that opened it.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include "view/tests/support/YieldUntil.h"

// `open` brings the dialog up from `owner`; the steps run a few tenths of a second apart once
// `owner` has lost the keys, `shown` just before the first. Escape ends a dialog they left open.
// True when every step ran, `owner` has the keys again and no Escape was needed.
inline bool AnswerToolkitDialog(wxTopLevelWindow& owner, wxUIActionSimulator& simulator,
                                const std::function<void()>& open,
                                const std::vector<std::function<void()>>& steps,
                                const std::function<void()>& shown) {
  int away = 0;
  std::size_t done = 0;
  bool escaped = false;
  wxTimer poll;
  poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    if (done == steps.size()) {
      if (!owner.IsActive() && ++away > 100 && !escaped) {
        simulator.Char(WXK_ESCAPE);
        escaped = true;
      }
      return;
    }
    away = owner.IsActive() ? 0 : away + 1;
    // A moment for the dialog to fill in once it took the keys, and for each step to land.
    if (away < 10 || away % 4 != 0) return;
    if (done == 0) shown();
    steps[done++]();
    if (done == steps.size()) away = 0;
  });
  poll.Start(100);
  open();
  const bool ended = YieldUntil([&] { return done == steps.size() && owner.IsActive(); }, 60000);
  poll.Stop();
  return ended && !escaped;
}
