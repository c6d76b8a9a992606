// The base of the equation items: one curve parent, the form of its equation, and the result as
// shown, the value turned into the equations on the figure.
#include "document/items/znEquation.h"

#include <wx/intl.h>

#include "document/items/znCircle.h"
#include "document/items/znConic.h"
#include "document/items/znItemCast.h"
#include "document/items/znPointAttachment.h"
#include "document/items/znThreePointAttachment.h"
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/simplify/SymExpressionObject.h"

namespace {

SymScalar EquationSymbol(const wchar_t* name) {
  return SymScalar(std::wstring(name), ZQReal(0), false);
}

SymScalar EquationOf(const SymScalar& left, const SymScalar& right) {
  return SymScalar(new EqualRValue(left, right, false, false));
}

}  // namespace

znEquation::znEquation(const znItemHandle& curve, std::int32_t equationForm) : form(equationForm) {
  SetParent(curve, 0);
  // A circle or a conic gives its frame: the label keeps its place as the curve grows.
  const auto parent = curve.lock();
  if (Is<znCircle>(parent) || Is<znConic>(parent))
    SetAttachment(std::make_shared<znThreePointAttachment>());
  else
    SetAttachment(std::make_shared<znPointAttachment>());
}

znEquation::~znEquation() = default;

wxString znEquation::GetTypeName() const {
  return _("equation");
}

SymExpression znEquation::GetValueExpression(int index) const {
  if (index != 0) return SymExpression();
  // The leading :: selects the free function, since the bare name would find this member. The cast
  // is needed because GetValue is not const.
  return ::GetValueExpression(const_cast<znEquation*>(this)->GetValue().GetValue());
}

bool znEquation::IsEquationExpression(const SymExpression& expression) {
  // This test comes first so that Object() is used only on an expression that holds a scalar.
  if (!expression.HoldsScalar()) return false;
  const SymScalar e = expression.Object()->AsScalar();
  return e.Node() && e.ContainsType(static_cast<std::int32_t>(NodeKind::Equal));
}

SymExpression znEquation::DisplayedEquation(const SymExpression& value, std::int32_t form) {
  if (value.IsEmpty()) return SymExpression();
  if (form == kParametric) {
    SymScalar x, y;
    // A value that cannot be split into two components has no parametric display.
    if (!value.Object()->Components(x, y)) return SymExpression();
    // A component that is already an equation is kept, others get their letter: (t, 2*t) becomes
    // (X = t, Y = 2*t).
    const auto side = [](const SymScalar& c, const wchar_t* letter) {
      if (IsEquationExpression(SymExpression(c))) return c;
      return EquationOf(EquationSymbol(letter), c);
    };
    return SymExpression::MakeVector(SymExpression(side(x, L"X")), SymExpression(side(y, L"Y")));
  }
  if (form == kImplicit) {
    if (IsEquationExpression(value)) return value;
    // A value that is not a scalar is shown as ? = 0, while x + y - 1 becomes x + y - 1 = 0.
    const SymScalar left = value.HoldsScalar() ? value.Object()->AsScalar() : EquationSymbol(L"?");
    return SymExpression(EquationOf(left, SymScalar(0)));
  }
  return SymExpression();
}

void znEquation::RefreshEquationDisplay() {
  const znResult current = GetValue();
  // The value itself is not compared. Code that changes it must set displayStale, or the old
  // equation stays on show while state and name are the same.
  const bool rebuild = displayStale || current.state != displayedResult.state ||
                       current.name.ToString() != displayedResult.name.ToString();
  if (!rebuild) return;
  const SymExpression shown = DisplayedEquation(::GetValueExpression(current.GetValue()), form);
  // The whole result is copied first, which also stores the state and name the next call compares
  // against.
  displayedResult = current;
  displayedResult.latestValue = shown.IsEmpty() ? znValuePtr() : MakeValueObject(shown);
  // An original value that came with the result is kept as it is; only a missing one is filled
  // with the shown equation.
  if (!::HasValue(displayedResult.originalValue))
    displayedResult.originalValue = displayedResult.latestValue;
  displayStale = false;
}
