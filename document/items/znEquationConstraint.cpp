// The equation constraint: a line, circle or conic tied to the equation the user gave it, the
// engine's equation relation shown as its equation.
#include "document/items/znEquationConstraint.h"

#include "geometry/solver/gobject_cast.h"
#include "geometry/symbolic/SymCircleEquation.h"
#include "geometry/symbolic/SymEllipseEquation.h"
#include "geometry/symbolic/SymLineEquation.h"

znEquationConstraint::znEquationConstraint(const gobject_ptr& relation, const znItemHandle& curve,
                                           std::int32_t equationForm)
    : znEquation(curve, equationForm) {
  // During construction this call reaches this class's own version. The base has already set form,
  // which the call reads. A relation of another kind leaves the item without relation and value.
  ReplaceGeometry(relation);
}

znEquationConstraint::~znEquationConstraint() = default;

int znEquationConstraint::LineStyle() const {
  // The 4 is the display category of znEquationMeasure, while this item's own is 3.
  return displayProperties.GetLineEquationStyle(4);
}

bool znEquationConstraint::ReplaceGeometry(const gobject_ptr& relation) {
  // The kind is tested before anything is stored, so a refused relation leaves the earlier one and
  // its value in place.
  if (!Is<gline_equation>(relation) && !Is<gcircle_equation>(relation) &&
      !Is<gellipse_equation>(relation))
    return false;
  relation_ = relation;
  SymExpression taken;
  if (const auto* line = dynamic_cast<const SymLineEquation*>(relation.Get())) {
    if (form == kImplicit) {
      taken = SymExpression(line->Line().Equation(LineStyle() != 0));
    } else {
      SymScalar x, y;
      // The line's coordinates are written in a parameter named t; the circle below uses an angle.
      line->Line().PointAt(SymScalar(std::wstring(L"t"), ZQReal(0), false), x, y);
      taken = SymExpression::MakeVector(SymExpression(x), SymExpression(y));
    }
  } else if (const auto* circle = dynamic_cast<const SymCircleEquation*>(relation.Get())) {
    if (form == kImplicit) {
      taken = SymExpression(circle->Circle().ImplicitForm());
    } else {
      SymScalar x, y;
      circle->Circle().PointAtAngle(SymScalar(std::wstring(L"\u03b8"), ZQReal(0), false), x, y);
      taken = SymExpression::MakeVector(SymExpression(x), SymExpression(y));
    }
  } else if (const auto* ellipse = dynamic_cast<const SymEllipseEquation*>(relation.Get())) {
    // By now relation_ is already replaced, but value and displayStale are not touched.
    if (form != kImplicit) return false;
    taken = SymExpression(ellipse->Equation());
  }
  value = taken.IsEmpty() ? znValuePtr() : MakeValueObject(taken);
  // GetValue reports the same state each time, so only this flag makes the next refresh rebuild
  // the shown equation.
  displayStale = true;
  return true;
}

znResult znEquationConstraint::GetValue() {
  return znResult(value, znResult::kComplete);
}

wxString znEquationConstraint::GetEquationText() const {
  // A line's text is built anew from the relation in the style now in force, and is the implicit
  // equation even when the item's form is parametric. Other curves use the stored value.
  if (const auto* line = dynamic_cast<const SymLineEquation*>(relation_.Get()))
    return wxString(line->Line().Equation(LineStyle() != 0).AsString(15).c_str());
  const SymExpression e = ::GetValueExpression(value);
  return e.IsEmpty() ? wxString() : wxString(e.AsString(15).c_str());
}
