// A formula or a value's text placed around an anchor point, and the value texts of plain mode.
#pragma once

#include <wx/gdicmn.h>

#include <memory>
#include <string>

#include "engine/layout/MUIObject.h"
#include "engine/parser/FormulaEditor.h"
#include "engine/simplify/SymExpression.h"
#include "render/drawing/tqMathStyle.h"

class SymScalar;
class tqMath2D;

// The numeric value of a scalar with that many digits (ZQReal::ToString's flags).
std::wstring ValueText(const SymScalar& scalar, int digits);
// A scalar's value text; "(x,y)" for a vector or point; empty for anything else.
std::wstring ExpressionValueText(const SymExpression& expression, int digits);

// Built, drawn and dropped within one pass. The layout is measured through the given display,
// which is current only while the label is built.
class tqTextLabel {
 public:
  tqTextLabel() = default;
  tqTextLabel(tqMath2D* math, const MUIObjectPtr& layout, const wxPoint& anchor, int placement,
              const tqMathStyle& style);
  tqTextLabel(tqMath2D* math, SymExpression expression, const wxPoint& anchor, int placement,
              const tqMathStyle& style);
  tqTextLabel(const tqTextLabel&) = delete;
  tqTextLabel& operator=(const tqTextLabel&) = delete;

  // 0 centres the label on the anchor; 1 puts its top-left corner there (the anchor becomes
  // the centre); any other placement changes nothing.
  void Place(const wxSize& size, const wxPoint& anchor, int placement);
  // Makes the display current when the label has a formula; callers that restore the previous
  // one use tqMathDisplayScope instead.
  void MakeCurrent(tqMath2D* math) const;
  // Centred on the anchor: the layout's size plus 1 with a formula, else the stored size.
  wxRect GetRect() const;
  bool HasFormula() const { return formula != nullptr; }

  std::unique_ptr<FormulaEditor> formula;
  int anchorX = 0;
  int anchorY = 0;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::wstring text;

 private:
  // Measures the layout through the display and keeps it; false when there is nothing to measure.
  bool MeasureLayout(tqMath2D* math, const MUIObjectPtr& layout, wxSize& size);
};
