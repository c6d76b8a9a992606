// A formula or a value's text placed around an anchor point.
#include "render/drawing/tqTextLabel.h"

#include <exception>

#include "engine/nodes/MathLayoutOptions.h"
#include "engine/nodes/SymScalar.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "geometry/symbolic/SymVector.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/tqMath2D.h"

// Turns a ready layout or a symbolic expression into a label with a size and a position. Each
// constructor first finds the size, from a measured formula or from plain value text, and then
// hands it to Place, which sets the anchor and the corner. GetRect later works from the anchor,
// taking the size from the formula's root box when there is one and from the stored fields
// otherwise.
std::wstring ValueText(const SymScalar& scalar, int digits) {
  return scalar.Value().ToString(digits);
}

std::wstring ExpressionValueText(const SymExpression& expression, int digits) {
  const SymExpressionObject* object = expression.Object();
  if (!object) return std::wstring();
  if (const auto* scalar = dynamic_cast<const SymExpressionScalar*>(object))
    return ValueText(scalar->Scalar(), digits);
  if (const auto* vector = dynamic_cast<const SymVector*>(object))
    return L"(" + ValueText(vector->GetX(), digits) + L"," + ValueText(vector->GetY(), digits) +
           L")";
  return std::wstring();
}

// Without a display or its device context the layout is not kept, and a size of 0 by 0 is placed.
tqTextLabel::tqTextLabel(tqMath2D* math, const MUIObjectPtr& layout, const wxPoint& anchor,
                         int placement, const tqMathStyle&) {
  wxSize size(0, 0);
  if (math && math->GetDC()) MeasureLayout(math, layout, size);
  Place(size, anchor, placement);
}

tqTextLabel::tqTextLabel(tqMath2D* math, SymExpression expression, const wxPoint& anchor,
                         int placement, const tqMathStyle& style) {
  wxSize size(0, 0);
  if (!math || !math->GetDC() || expression.IsEmpty()) {
    // Nothing to show: an empty rectangle at the anchor, as for a layout that failed.
    Place(size, anchor, placement);
    return;
  }
  // Mode 1 fills only text and leaves formula null, so HasFormula tells the two kinds of label
  // apart.
  if (style.mode == 1) {
    text = ExpressionValueText(expression, style.digits);
    std::int32_t w = 0, h = 0;
    math->TextExtent(text, 0, &w, &h);
    size = wxSize(w, h);
  } else {
    MathLayoutOptions options;
    options.withDefinitions = style.layoutFlag;
    options.degreeForm = false;
    options.digits = style.digits;
    options.variableValues = true;
    MUIObjectPtr layout;
    bool built = false;
    try {
      layout = expression.Object()->ToMUIObject(options);
      built = true;
    } catch (const std::exception&) {
      // A value that cannot be laid out gets an empty label.
    }
    // After a caught exception size is still 0 by 0 and formula null, so Place gets an empty
    // label.
    if (built) MeasureLayout(math, layout, size);
  }
  Place(size, anchor, placement);
}

bool tqTextLabel::MeasureLayout(tqMath2D* math, const MUIObjectPtr& layout, wxSize& size) {
  // Opened before the editor is made, so that building and measuring both run with this display
  // current.
  tqMathDisplayScope scope(math);
  formula = std::make_unique<FormulaEditor>(layout);
  formula->Measure();
  const MUIBox& box = formula->Root()->Box();
  size = wxSize(box.width + 1, box.height + 1);
  return true;
}

// Halves round down: with width 21 and anchor x 100, placement 0 gives left 90, and placement 1
// gives left 100 and anchorX 110.
void tqTextLabel::Place(const wxSize& size, const wxPoint& anchor, int placement) {
  if (placement == 0) {
    width = size.x;
    height = size.y;
    anchorX = anchor.x;
    anchorY = anchor.y;
    left = anchorX - width / 2;
    top = anchorY - height / 2;
  } else if (placement == 1) {
    width = size.x;
    height = size.y;
    left = anchor.x;
    top = anchor.y;
    anchorX = left + width / 2;
    anchorY = top + height / 2;
  }
}

void tqTextLabel::MakeCurrent(tqMath2D* math) const {
  if (formula) SetCurrentMathDisplay(math);
}

// The box is read on each call, so if the formula's size changes the rectangle stays centred,
// while left, top, width and height keep what Place stored.
wxRect tqTextLabel::GetRect() const {
  int w = width, h = height;
  if (formula) {
    const MUIBox& box = formula->Root()->Box();
    w = box.width + 1;
    h = box.height + 1;
  }
  return wxRect(anchorX - w / 2, anchorY - h / 2, w, h);
}
