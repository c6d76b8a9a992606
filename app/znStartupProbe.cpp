// The start-up timing probe.
#include "app/znStartupProbe.h"

#include <chrono>
#include <cstdlib>
#include <fstream>

#include <wx/docview.h>
#include <wx/frame.h>
#include <wx/weakref.h>

#include "view/znDrawView.h"

namespace znStartupProbe {

namespace {

const char* ProbeFile() {
  const char* file = std::getenv("QUIRELLE_STARTUP_PROBE");
  return file && *file ? file : nullptr;
}

}  // namespace

bool Active() {
  return ProbeFile() != nullptr;
}

void Mark(Stage stage) {
  const char* file = ProbeFile();
  if (!file) return;
  // Indexed by Stage, so the names must keep the order of the enumeration.
  static const char* const kNames[] = {"start", "shown", "painted"};
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  // The start mark empties the file and later marks append, so it holds one run. Opening it anew
  // for each mark puts the line in the file before the program goes on.
  std::ofstream out(file, stage == kStart ? std::ios::trunc : std::ios::app);
  // The clock has no fixed origin, so only differences count: "start 1000000000" and "painted
  // 1250000000" are 250 ms apart.
  out << kNames[stage] << ' ' << std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()
      << '\n';
}

void WatchFirstPaint(wxDocManager* manager, wxFrame* frame) {
  if (!Active() || !manager || !frame) return;
  auto* view = dynamic_cast<znDrawView*>(manager->GetCurrentView());
  znCanvas* canvas = view ? view->GetCanvas() : nullptr;
  // The close is queued, and the frame may be gone by the time it runs; the weak reference then
  // reads as null.
  wxWeakRef<wxFrame> shown(frame);
  if (!canvas) {
    // Nothing will paint: report the frame as the end.
    Mark(kPainted);
    frame->CallAfter([shown] {
      if (shown) shown->Close(true);
    });
    return;
  }
  // Shared with the handler, which stays bound and runs at every later paint; only the first paint
  // may queue the mark and the close.
  auto done = std::make_shared<bool>(false);
  canvas->Bind(wxEVT_PAINT, [canvas, shown, done](wxPaintEvent& event) {
    event.Skip();
    if (*done) return;
    *done = true;
    // Queued, so it runs once the canvas's own paint has finished.
    canvas->CallAfter([shown] {
      Mark(kPainted);
      if (shown) shown->Close(true);
    });
  });
}

}  // namespace znStartupProbe
