// The in-place edit of an item's value (a constraint's length, an angle, an equation): the value
// is checked by the item's renderer and stored through the document, solved once when the
// editor closes.
#pragma once

#include <memory>

#include "view/modes/znEditMode.h"

class znDocResolveConstraints;

class znEditSymbolicMode : public znEditMode {
 public:
  znEditSymbolicMode(znModeHost* view, std::shared_ptr<znEditRequest> request,
                     bool continuesCommand);
  ~znEditSymbolicMode() override;

  int GetModeId() override;
  const wxCursor* GetCursor() override;
  bool Commit(bool report) override;
  // The formula clipboard: the value, its MathML and its picture.
  int HandleCopy(wxCommandEvent& event) override;
  int HandlePaste(wxCommandEvent& event) override;

  // Held for the mode's life: the figure solves once, when the mode goes, before its step
  // closes.
  std::unique_ptr<znDocResolveConstraints> resolveScope;
};
