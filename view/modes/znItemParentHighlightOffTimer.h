// The select mode's one-shot timer that takes the highlight off a selected item's parents.
#pragma once

#include <wx/timer.h>

class znDoc;

class znItemParentHighlightOffTimer : public wxTimer {
 public:
  explicit znItemParentHighlightOffTimer(znDoc* owner) : document(owner) {}
  // Every highlight mark of the document reset; nothing without a document.
  void Notify() override;

  znDoc* document;
};
