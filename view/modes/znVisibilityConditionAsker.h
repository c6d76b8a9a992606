// The visibility-condition dialog as the hide/show mode reaches it: the item's visible flag
// and condition text, edited in place. The dialogs' library installs the real one; without one
// every question is answered as Cancel.
#pragma once

#include <memory>

#include <wx/string.h>

class wxWindow;

class znVisibilityConditionAsker {
 public:
  virtual ~znVisibilityConditionAsker();
  // Modal, centred on the parent; true for OK.
  virtual bool Ask(wxWindow* parent, bool& visible, wxString& condition) = 0;

  // Answers the previous one.
  static std::unique_ptr<znVisibilityConditionAsker> Install(
      std::unique_ptr<znVisibilityConditionAsker> asker);
  // Null when none is installed.
  static znVisibilityConditionAsker* Get();
};
