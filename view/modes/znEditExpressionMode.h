// The in-place edit of an expression item: the typed formula becomes its definition and its
// label, and every result that uses it is evaluated again.
#pragma once

#include <memory>

#include "view/modes/znEditAnnotationMode.h"

class znEditExpressionMode : public znEditAnnotationMode {
 public:
  znEditExpressionMode(znModeHost* view, std::shared_ptr<znEditRequest> request,
                       bool continuesCommand);

  int GetModeId() override;
  // From the expression's definition, not from its label.
  std::unique_ptr<tqTextLabel> CreateEditor(tqMath2D& math, const wxPoint& anchor,
                                            const tqMathStyle& style) override;
  bool Commit(bool report) override;
  bool ParenthesizeSuperscriptBase() override { return true; }
};
