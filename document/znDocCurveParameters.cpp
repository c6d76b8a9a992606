// A curve's parameter and domain from typed texts: the locus parameter T, the domain's ends,
// the three together carried to the curve, its images and T's range, and a function's
// domain with its defining equation.
#include <algorithm>
#include <cmath>

#include <wx/intl.h>

#include "document/items/znCartesianFunction.h"
#include "document/items/znFunction.h"
#include "document/items/znFunctionEquationConstraint.h"
#include "document/items/znItemCast.h"
#include "document/items/znLocus.h"
#include "document/model/znDocUndo.h"
#include "document/znCurveDomainUpdatedHandler.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVVariable.h"
#include "engine/parser/AlgebraParser.h"
#include "geometry/symbolic/SymGAbstractParametricCurve.h"

namespace znDocCurveParametersFile {

// Builds a new parser for each text, so an error number from one text can't reach the next. A text
// with a parse error comes back as an empty expression, and both callers test HoldsScalar before
// they touch Object().
SymExpression Parse(const wxString& text) {
  AlgebraParser parser(1);
  const SymExpression parsed = parser.Parse(CEString(text.ToStdWstring()), false);
  return parser.ErrorNumber() == 0 ? parsed : SymExpression();
}

// A text that is one variable and nothing else.
bool ParseVariable(const wxString& text, SymScalar& out) {
  // The test is on the top node of the parsed text: "t" passes, while "2*t" fails because its top
  // node is a product. The type code is checked as well as the class, so an RVVariable node
  // carrying some other code is refused too. out is written only on success.
  const SymExpression parsed = Parse(text);
  if (!parsed.HoldsScalar()) return false;
  const SymScalar scalar = parsed.Object()->AsScalar();
  const auto* variable = dynamic_cast<const RVVariable*>(scalar.Node());
  if (!variable || variable->TypeCode() != CodeOf(NodeKind::Variable)) return false;
  out = scalar;
  return true;
}

// A text that is a finite number: a domain end that is not finite could never be sampled.
bool ParseNumber(const wxString& text, ZQReal& out) {
  // Accepts constant expressions as well as plain digits: "2*3" gives 6, while "x+1" is turned
  // down for its variable. out is left alone on every failure, so a caller's old value survives a
  // bad text.
  const SymExpression parsed = Parse(text);
  if (!parsed.HoldsScalar()) return false;
  SymScalar scalar = parsed.Object()->AsScalar();
  if (!scalar.Node() || !scalar.Node()->IsConstantExpression()) return false;
  // A division by zero simplifies to nothing, an even root of a negative number stays one.
  SymScalar simple = scalar.RationalSimplify();
  const RValue* node = simple.Node();
  if (!node || simple.IsRootOfNegative()) return false;
  // Infinite and indeterminate nodes are symbolic, so they are recognised by code before any
  // number is computed. The isfinite test further down catches the remaining case, a
  // finite-looking expression whose numeric value overflows.
  const std::int32_t code = node->TypeCode();
  if (code == CodeOf(NodeKind::Infinite) || code == CodeOf(NodeKind::NegativeInfinite) ||
      code == CodeOf(NodeKind::Indeterminate))
    return false;
  simple.Reevaluate();
  const ZQReal value = simple.Value();
  if (!std::isfinite(value.value)) return false;
  out = value;
  return true;
}

// The function-equation constraint on the function's curve.
class FindConstraintForFunctionVisitor final : public znItemVisitor {
 public:
  explicit FindConstraintForFunctionVisitor(const std::shared_ptr<znItem>& function)
      : function_(function) {}
  void VisitFunctionEquationConstraint(znFunctionEquationConstraint& item,
                                       const znItemHandle& self) override {
    // Parent 0 of the constraint is the curve it defines. Once a live match is held, later ones
    // are passed over, so the first constraint met wins.
    if (found.expired() && item.GetParent(0).lock() == function_) found = self;
  }
  // Stays expired when nothing matched, which is how SetFunctionValues learns that the function
  // has no equation to set.
  znItemHandle found;

 private:
  std::shared_ptr<znItem> function_;
};

// Common end of the single-value setters. The views are refreshed on request even when nothing
// changed, but the document is marked modified and the undo step's discard flag cleared only for a
// real change.
void Finish(znDoc& document, znDocUndo& undo, bool changed, bool updateViews) {
  if (updateViews) document.UpdateAllViews();
  if (!changed) return;
  document.Modify(true);
  undo.discard = 0;
}

}  // namespace znDocCurveParametersFile

// Works only on a locus held by this document's item set that has a relation, a traced point and a
// current variable; otherwise nothing changes and false comes back. The domain goes to the engine
// with the ends the locus holds at this moment.
bool znDoc::SetCurveT(const znItemHandle& item, const wxString& text, bool updateViews) {
  using namespace znDocCurveParametersFile;
  znDocUndo undo(this, wxGetTranslation("Set Curve T"));
  const auto locus = AsPtr<znLocus>(item.lock());
  const bool held = locus && itemSet && itemSet->FindShared(locus.get());
  const gobject_ptr relation = held ? locus->GetGeometry() : gobject_ptr();
  SymScalar current;
  bool changed = false;
  if (relation && locus->GetTracedPoint() && locus->GetVariable(current) && GetEngine()) {
    // The lock lives in this inner block, so its scope has closed before Finish below refreshes
    // the views.
    znDocResolveConstraints lock(this);
    SymScalar wanted;
    // Variables are compared by their printed form, so typing the name already in use counts as no
    // change and leaves the engine alone.
    if (ParseVariable(text, wanted) && wanted.AsString(15) != current.AsString(15)) {
      engine->set_curve_parameter(relation.Get(), wanted, locus->domainMinimum,
                                  locus->domainMaximum);
      MarkResultsDirty();
      changed = true;
    }
  }
  Finish(*this, undo, changed, updateViews);
  return changed;
}

namespace znDocCurveParametersFile {

// One end of the domain; the engine hears of it only with the whole domain.
bool SetEnd(znDoc& document, const znItemHandle& item, const wxString& text, bool updateViews,
            bool start) {
  znDocUndo undo(&document, wxGetTranslation(start ? "Set Curve Start" : "Set Curve End"));
  const auto curve = AsPtr<znFunction>(item.lock());
  wxString typed = text;
  // A function graph's empty end is 0.
  if (typed.empty() && Is<znCartesianFunction>(curve)) typed = "0";
  ZQReal value;
  bool changed = false;
  if (curve && ParseNumber(typed, value)) {
    // A reference to the chosen end, so the assignment below writes straight into the curve. The
    // two ends are not compared with each other here: a start of 5 with an end of 2 is stored as
    // typed.
    ZQReal& end = start ? curve->domainMinimum : curve->domainMaximum;
    if (value != end) {
      end = value;
      changed = true;
    }
  }
  Finish(document, undo, changed, updateViews);
  return changed;
}

}  // namespace znDocCurveParametersFile

bool znDoc::SetCurveStart(const znItemHandle& item, const wxString& text, bool updateViews) {
  return znDocCurveParametersFile::SetEnd(*this, item, text, updateViews, true);
}

bool znDoc::SetCurveEnd(const znItemHandle& item, const wxString& text, bool updateViews) {
  return znDocCurveParametersFile::SetEnd(*this, item, text, updateViews, false);
}

bool znDoc::SetCurveParameters(const znItemHandle& item, const wxString& t, const wxString& start,
                               const wxString& end, bool updateViews) {
  znDocUndo undo(this, wxGetTranslation("Set Curve Parameters"));
  // All three setters run before the results are combined, so a refused text does not keep the
  // others from being applied. T goes first and therefore hands the engine the old ends; the new
  // ones follow through SetDomain below. Each gets false for updateViews, which leaves a single
  // refresh for the end.
  const bool newT = SetCurveT(item, t, false);
  const bool newStart = SetCurveStart(item, start, false);
  const bool newEnd = SetCurveEnd(item, end, false);
  const auto curve = AsPtr<znFunction>(item.lock());
  if (!(newT || newStart || newEnd) || !curve) return false;
  // The relation must hold the new domain before propagate_domain starts from it. The handler is
  // passed along for the curves the engine reaches on the way.
  if (auto* relation = dynamic_cast<SymGAbstractParametricCurve*>(curve->GetGeometry().Get())) {
    relation->SetDomain(curve->domainMinimum, curve->domainMaximum);
    znCurveDomainUpdatedHandler handler(this);
    if (GetEngine()) engine->propagate_domain(relation, &handler, nullptr);
  }
  // The variable is looked up by the typed text itself, so its range follows the domain even when
  // T stayed the same and only an end moved. A range needs its limits in order: a domain from 5 to
  // 2 gives the variable 2 to 5, while the curve keeps 5 and 2.
  if (znVariable* variable = variables.Find(t)) {
    const ZQReal low = std::min(curve->domainMinimum, curve->domainMaximum);
    const ZQReal high = std::max(curve->domainMinimum, curve->domainMaximum);
    variable->SetMinimum(low);
    variable->SetMaximum(high);
    variables.UpdateInEngine(t);
  }
  if (updateViews) UpdateAllViews();
  InvalidateCurveCaches();
  Modify(true);
  undo.discard = 0;
  return true;
}

// The domain is set first and stands on its own: if the item is no function or has no equation
// constraint, the result tells only whether the domain changed. Otherwise a change in either part
// gives true.
bool znDoc::SetFunctionValues(const znItemHandle& item, const SymScalar& first,
                              const SymScalar& second, const wxString& start, const wxString& end,
                              bool updateViews) {
  using namespace znDocCurveParametersFile;
  const bool domain = SetCurveParameters(item, wxString(), start, end, updateViews);
  const auto function = AsPtr<znFunction>(item.lock());
  if (!function) return domain;
  FindConstraintForFunctionVisitor search(function);
  Accept(search, false);
  if (search.found.expired()) return domain;
  const int kind = function->GetFunctionKind();
  // A parametric function takes both expressions as a vector; the other kinds use second alone and
  // ignore first.
  const SymExpression value =
      kind == znFunction::kParametric
          ? SymExpression::MakeVector(SymExpression(first), SymExpression(second))
          : SymExpression(second);
  const bool equation = SetFunctionEquationConstraintValue(search.found, value, kind, updateViews);
  return domain || equation;
}
