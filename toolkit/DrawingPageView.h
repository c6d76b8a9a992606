// What the document manager and the print preview ask of the figure's drawing view, which lives
// above the toolkit: showing its page, and the flag that makes it lay its page out again.
#pragma once

class DrawingPageView {
 public:
  virtual ~DrawingPageView();

  // Selects the view's page in the main window; false without main window, document or page.
  virtual bool ShowPage() = 0;
  // The next drawing recomputes the page layout and clears the flag.
  virtual void SetLayoutRefresh(bool refresh) = 0;
};
