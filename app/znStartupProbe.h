// The start-up timing probe: with QUIRELLE_STARTUP_PROBE naming a file, the program writes the
// monotonic times of its start, of the shown frame and of the end of the first canvas paint
// there, then closes its frame.
#pragma once

class wxDocManager;
class wxFrame;

namespace znStartupProbe {

enum Stage { kStart, kShown, kPainted };

// Whether the variable names a file.
bool Active();
// Appends "<stage> <nanoseconds>" to the file.
void Mark(Stage stage);
// After the current view's first paint: marks it, then closes the frame.
void WatchFirstPaint(wxDocManager* manager, wxFrame* frame);

}  // namespace znStartupProbe
