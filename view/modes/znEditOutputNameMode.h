// The in-place edit of the name a measure's result goes by: letters, digits, "_" and brackets
// only, refused when another result or object holds the name.
#pragma once

#include <memory>

#include <wx/string.h>

#include "view/modes/znEditAnnotationMode.h"

class znEditOutputNameMode : public znEditAnnotationMode {
 public:
  znEditOutputNameMode(znModeHost* view, std::shared_ptr<znEditRequest> request,
                       bool continuesCommand);

  int GetModeId() override;
  // Only name characters; no structure but subscripts.
  void ApplyCommand(FormulaEditor& editor, const EditorCommand& command) override;
  bool Commit(bool report) override;
  bool ParenthesizeSuperscriptBase() override { return true; }

  // Letters, digits, "_", "[" and "]" only.
  static bool IsValidOutputName(const wxString& text);

  wxString originalName;
};
