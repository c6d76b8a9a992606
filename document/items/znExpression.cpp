// The expression item: a formula the user typed, shown on the figure and carrying a named
// result whose value takes the current values of the results the formula names.
#include "document/items/znExpression.h"

#include <algorithm>

#include <wx/intl.h>

#include "document/items/CircularReferencesFinder.h"
#include "document/items/CircularReferencesMarker.h"
#include "document/items/znExpressionLookup.h"
#include "document/items/znItemCast.h"
#include "document/items/znItemDocument.h"
#include "document/items/znResultNameIndex.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/variable_array.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpressionObject.h"

namespace {

// The variables of a scalar expression with their linear texts.
std::vector<std::pair<SymScalar, wxString>> ExpressionVariableNames(const SymScalar& e) {
  // Each variable is paired with its text: the text looks up a result by name, the variable is
  // what gets substituted.
  std::vector<std::pair<SymScalar, wxString>> out;
  if (!e.Node()) return out;
  OrderedSymScalarList variables;
  e.CollectVariables(variables);
  for (const SymScalar* v = variables.Rewind(); v; v = variables.Next())
    out.emplace_back(*v, wxString(v->AsString(15).c_str()));
  return out;
}

SymScalar ExpressionScalar(const SymExpression& e) {
  // Anything that is not a scalar turns into a scalar without a node, which is why callers test
  // Node() before going on.
  return e.HoldsScalar() ? e.Object()->AsScalar() : SymScalar();
}

znResultSettings ExpressionSettings() {
  znResultSettings settings = znResultSettings::BuiltIn();
  return settings;
}

}  // namespace

znExpression::znExpression(znItemDocument& document, double x, double y,
                           const SymExpression& expression, const znResultSettings* settings,
                           const gobject_ptr& object)
    : znExpressionAnnotation(x, y, MUIObjectPtr(), object),
      znItemSymbolicResult(document.ResultGeneratorManager(), document.BackgroundEvaluation(),
                           settings ? *settings : ExpressionSettings()),
      document_(&document) {
  pass = Pass::expression;
  clearsFrameBindings = false;
  // The base received an empty formula; this call sets the formula, the typed expression and the
  // prepared one together so that they agree.
  SetDefiningExpression(expression);
}

znExpression::~znExpression() = default;

void znExpression::GetPropertyMasks(znDisplayPropertyMask& extra,
                                    znDisplayPropertyMask& allowed) const {
  znItem::GetPropertyMasks(extra, allowed);
  // The base fills both masks first, and these properties are added to what it set.
  extra |= znDisplayPropertyMask{DP_DECIMAL_DIGITS, DP_HIDE_SYMBOL, DP_PRECISION_TYPE};
}

wxString znExpression::GetTypeName() const {
  return _("expression");
}

void znExpression::SetDefiningExpression(const SymExpression& expression) {
  // The expression is kept in two forms. The typed one serves the display, the names and the plain
  // numeric value; the normalized one is what ComputeResult evaluates.
  typed_ = expression;
  SetFormula(MUIObjectPtr(expression.IsEmpty() ? CEString() : expression.AsString(15)));
  prepared_ = expression.IsEmpty() ? expression : expression.Object()->NormalizeDeep();
  stale = true;
}

bool znExpression::SetDefiningText(const wxString& text) {
  AlgebraParser parser(1);
  const SymExpression parsed = parser.Parse(CEString(text.ToStdWstring()), false);
  // On a parse error or empty input the earlier definition stays untouched.
  if (parser.ErrorNumber() != 0 || parsed.IsEmpty()) return false;
  SetDefiningExpression(parsed);
  return true;
}

std::vector<std::wstring> znExpression::FormulaNames() const {
  std::vector<std::wstring> out;
  const SymScalar e = ExpressionScalar(typed_);
  if (!e.Node()) return out;
  OrderedSymScalarList variables;
  e.CollectVariables(variables);
  for (const SymScalar* v = variables.Rewind(); v; v = variables.Next())
    out.push_back(v->AsString(15));
  // Sorting brings equal names together, which unique needs in order to drop the repeats.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

znValuePtr znExpression::ComputeResult(const znResultNameIndex* index, bool& ok) {
  ok = false;
  // These are reset before any early return. A failed run therefore leaves compiled false, and
  // DependsOn ignores whatever names were gathered so far.
  referencedNames.clear();
  compiled = false;
  numeric = resultMode == 1;
  SymScalar e = ExpressionScalar(prepared_);
  if (!e.Node()) return nullptr;
  // The same slot is used to read the named values and to store the result, so both stay in one
  // angle setting.
  const int slot = degrees ? 1 : 0;
  if (index) {
    const wxString own = GetNameString();
    bool replaced = true;
    // Each round replaces the names visible at its start. With b + 1, where b is 2*c and c is 3,
    // round 0 gives 2*c + 1, round 1 gives 2*3 + 1, and round 2 finds nothing to replace and ends
    // the loop. That last idle round counts towards the limit too.
    for (int round = 0; replaced; ++round) {
      // Values that keep naming further results end with the default result.
      if (round == kMaxSubstitutionRounds) return nullptr;
      replaced = false;
      // The list is a snapshot, so e may change inside the loop; names brought in by a
      // substitution wait for the next round.
      for (const auto& [variable, name] : ExpressionVariableNames(e)) {
        // The expression's own name, typed directly or brought in by a value, ends the run without
        // a result.
        if (name == own) return nullptr;
        // The name is recorded before the lookup, so DependsOn also knows names that have no
        // result yet.
        referencedNames.insert(name);
        znItemSymbolicResult* named = index->Find(name);
        if (!named || named == this) continue;
        // One real operand is enough to make the whole result a number, even when this expression
        // is in exact mode.
        if (named->GetValueMode() == 1) numeric = true;
        const SymScalar value = ExpressionScalar(
            ::GetValueExpression(named->GetValueMode() == 1 ? named->GetValue().GetValue()
                                                            : named->generator.evaluator.GetValue(),
                                 slot));
        // A result without a scalar value leaves its name in the expression as a plain variable.
        if (!value.Node()) continue;
        e = e.Substitute(variable, value, false);
        replaced = true;
      }
    }
  }
  if (numeric && document_) {
    // In real mode the variables stand as their values and the result is a number.
    variable_array values;
    document_->VariableValues(values);
    e = e.AssignNamedValues(values);
    e = SymScalar(e.Value());
  }
  compiled = true;
  ok = true;
  return MakeValueObject(SymExpression(e), slot);
}

znValuePtr znExpression::ComputeSymbolicValue(figure_engine*, bool& ok) {
  ok = false;
  // A circular expression returns before ComputeResult, so its compiled flag and names stay as
  // they were.
  if (circular) return nullptr;
  // An index that is already set is used as it is; otherwise one is built from the document for
  // this call only.
  if (names) return ComputeResult(names, ok);
  if (!document_) return ComputeResult(nullptr, ok);
  const znResultNameIndex index(*document_);
  return ComputeResult(&index, ok);
}

ZQReal znExpression::ComputeNumericValue(figure_engine*) {
  // This evaluates the typed formula without replacing any result names, and gives 0 when it is
  // not a scalar.
  const SymScalar e = ExpressionScalar(typed_);
  return e.Node() ? e.Value() : ZQReal(0);
}

bool znExpression::NeedsUpdate() {
  // This test has to stay ahead of the circular one: a deferred expression asks for its update
  // even when it is circular.
  if (deferred) return true;
  // A circular expression is never evaluated, so it never asks for an evaluation either.
  if (circular) return false;
  return IsStale() || !::HasValue(generator.evaluator.GetValue());
}

znResult znExpression::GetExpressionResult() {
  if (resultMode == 1) {
    // In real mode the value handed out is the typed formula itself, not a number.
    znResult result(MakeValueObject(typed_), znResult::kComplete);
    result.name = generator.GetName();
    return result;
  }
  znResult result = generator.GetResult(false);
  // Only the text is replaced; the rest of the result stays as the generator gave it.
  if (circular) result.text = _("Circular Reference").ToStdWstring();
  return result;
}

bool znExpression::DependsOn(znItemDocument* document, const wxString& name) {
  // The names are complete only after a run that succeeded.
  if (!compiled) return false;
  if (referencedNames.count(name) != 0) return true;
  if (!document) return false;
  // Through the compiled expressions this one names, each visited once.
  std::set<wxString> seen = referencedNames;
  std::vector<wxString> pending(referencedNames.begin(), referencedNames.end());
  const znResultNameIndex index(*document);
  while (!pending.empty()) {
    const wxString next = pending.back();
    pending.pop_back();
    // The cast is null for an unknown name and for results that are not expressions, so the walk
    // goes on through expressions only.
    auto* expression = dynamic_cast<znExpression*>(index.Find(next));
    if (!expression || !expression->compiled) continue;
    if (expression->referencedNames.count(name) != 0) return true;
    for (const wxString& further : expression->referencedNames)
      if (seen.insert(further).second) pending.push_back(further);
  }
  return false;
}

void znExpression::CompileExpressions(znItemDocument& document) {
  // The temporary lookup lives until the call returns, which covers both passes.
  CompileExpressions(znExpressionLookup(document));
}

void znExpression::CompileExpressions(const znExpressionLookup& lookup) {
  CircularReferencesFinder finder(lookup);
  // The finder must have run before the marker, which is built on it.
  finder.Run();
  CircularReferencesMarker(lookup, finder).Run();
}
