// The in-place edit of a point's label: flat text only, stored as the point's new name.
#pragma once

#include <memory>

#include "view/modes/znEditMode.h"

class znEditLabelMode : public znEditMode {
 public:
  znEditLabelMode(znModeHost* view, std::shared_ptr<znEditRequest> request, bool continuesCommand);

  int GetModeId() override;
  // Only the horizontal moves, deletions, characters and texts: a label has no structure.
  void ApplyCommand(FormulaEditor& editor, const EditorCommand& command) override;
  bool Commit(bool report) override;
  // The clipboard as plain text.
  int HandleCopy(wxCommandEvent& event) override;
  int HandlePaste(wxCommandEvent& event) override;
};
