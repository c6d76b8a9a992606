// The equation measure: the equation of a curve of the figure derived as a result, exact and
// simplified in the background, or real and computed after every solve.
#include "document/items/znEquationMeasure.h"

#include "document/items/znItemDocument.h"
#include "engine/simplify/ExpressionMorpher.h"
#include "engine/simplify/PerformImplicitizationMorpher.h"
#include "geometry/symbolic/SymFigureEngine.h"

znEquationMeasure::znEquationMeasure(znItemDocument& document, const znItemHandle& curve,
                                     std::int32_t equationForm, std::int32_t type,
                                     std::int32_t style)
    : znEquation(curve, equationForm),
      znItemSymbolicResult(document.ResultGeneratorManager(), document.BackgroundEvaluation(),
                           znResultSettings::BuiltIn()),
      styleAtUpdate(style) {
  resultType = type;
}

znEquationMeasure::~znEquationMeasure() = default;

std::int32_t znEquationMeasure::CurrentStyle() const {
  return displayProperties.GetLineEquationStyle(GetDisplayCategory());
}

znResult znEquationMeasure::GetValue() {
  // The flag is true for an exact measure and false for a real one.
  return generator.GetResult(resultType == 0);
}

znResult znEquationMeasure::GetResultAt(int) {
  // The refresh must come before the copy, because displayedResult is only brought up to date
  // there.
  RefreshEquationDisplay();
  znResult shown = displayedResult;
  // A change of settings does not trigger a rebuild, so the settings are taken from the current
  // value each time.
  shown.settings = GetValue().settings;
  return shown;
}

znResult znEquationMeasure::GetResultNow(figure_engine* engine, int, bool compute) {
  // An exact measure answers with its stored result even when compute is set; only a real one is
  // computed here.
  if (resultType == 0 || !compute) return GetValue();
  bool ok = false;
  const znValuePtr value = ComputeSymbolicValue(engine, ok);
  znResult result(value, znResult::kComplete);
  result.name = generator.GetName();
  return result;
}

znValuePtr znEquationMeasure::ComputeValue(SymFigureEngine* engine, bool exact, bool& ok) {
  ok = false;
  const auto curve = GetParent(0).lock();
  gobject* object = curve ? curve->GetGeometry().Get() : nullptr;
  if (!engine || !object) return nullptr;
  // From here on ok stays true, so a null value means that the engine gave no equation or the form
  // is unknown, not that the curve is missing.
  ok = true;
  if (form == kParametric) {
    SymScalar x, y;
    if (!engine->parametric_form(object, x, y, exact, false)) return nullptr;
    return MakeValueObject(SymExpression::MakeVector(SymExpression(x), SymExpression(y)));
  }
  if (form == kImplicit) {
    SymScalar e;
    if (!engine->object_equation(object, e, CurrentStyle(), exact)) return nullptr;
    // A curve given by formulas answers with its implicitize node: the real variant carries it
    // out, so that a number-mode measure shows the equation itself.
    if (!exact) {
      PerformImplicitizationMorpher implicitize(GetValue().settings.assumptions != 0);
      ApplyMorpherEverywhere(implicitize, e);
    }
    return MakeValueObject(SymExpression(e));
  }
  return nullptr;
}

znValuePtr znEquationMeasure::ComputeSymbolicValue(figure_engine* engine, bool& ok) {
  // The new value may arrive with the same state and name, which the refresh alone would not
  // notice.
  displayStale = true;
  // The value now follows the style in force; the evaluation starts from it.
  if (form == kImplicit) styleAtUpdate = CurrentStyle();
  // An engine of another type becomes null in the cast, and ComputeValue then answers with ok
  // false.
  return ComputeValue(dynamic_cast<SymFigureEngine*>(engine), resultType == 0, ok);
}

bool znEquationMeasure::IsStale() {
  // A real measure does not go stale; UpdateRealEquation replaces its value instead.
  if (resultType != 0) return false;
  if (znItemSymbolicResult::IsStale()) return true;
  // Only the implicit form passes the style to the engine. If the value was computed with style 0
  // and the style is now 1, the measure is stale until ComputeSymbolicValue records the new one.
  return form == kImplicit && CurrentStyle() != styleAtUpdate;
}

bool znEquationMeasure::NeedsUpdate() {
  // The second test also covers a real measure, which is never stale but may have no value yet.
  return IsStale() || !::HasValue(generator.evaluator.GetValue());
}

void znEquationMeasure::UpdateRealEquation(SymFigureEngine* engine) {
  if (resultType != 1 || !engine) return;
  displayStale = true;
  bool ok = false;
  const znValuePtr value = ComputeValue(engine, false, ok);
  // An empty outcome is not stored, so the last equation stays, while the style is recorded either
  // way.
  if (::HasValue(value)) generator.evaluator.SetValueNow(value);
  styleAtUpdate = CurrentStyle();
}

bool znEquationMeasure::GetResultSettings(znResultSettings& settings) {
  // The same flag as in GetValue, so the settings belong to the kind of result being shown.
  settings = generator.GetResultSettings(resultType == 0);
  return true;
}

bool znEquationMeasure::SetResultSettings(const znResultSettings& settings) {
  generator.settings = settings;
  return true;
}
