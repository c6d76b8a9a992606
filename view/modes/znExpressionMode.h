// The expression tool: a click places a new formula, or a formula annotation, and opens its
// editor; the tool ends with the first one placed.
#pragma once

#include "view/modes/znDrawViewMode.h"
#include "view/modes/znModeId.h"

class znExpressionMode : public znDrawViewMode {
 public:
  znExpressionMode(znModeHost* owner, bool asAnnotation)
      : znDrawViewMode(owner), annotation(asAnnotation) {}

  void OnMouse(wxMouseEvent& event) override;
  wxString GetPrompt() override;
  int GetModeId() override { return annotation ? kExpressionAnnotationModeId : kExpressionModeId; }
  const wxCursor* GetCursor() override;

  bool annotation;
};
