// The in-place edit of an annotation's formula: what is typed becomes the label, a typed power or
// fraction laid out as a formula.
#pragma once

#include <memory>

#include "engine/layout/MUIObject.h"
#include "view/modes/znEditSymbolicMode.h"

class znEditAnnotationMode : public znEditSymbolicMode {
 public:
  znEditAnnotationMode(znModeHost* view, std::shared_ptr<znEditRequest> request,
                       bool continuesCommand);

  int GetModeId() override;
  // From the annotation's own formula.
  std::unique_ptr<tqTextLabel> CreateEditor(tqMath2D& math, const wxPoint& anchor,
                                            const tqMathStyle& style) override;
  bool Commit(bool report) override;
  bool ParenthesizeSuperscriptBase() override { return false; }

  MUIObjectPtr annotationLayout;
};
