// The equation measure: the equation of a curve of the figure derived as a result, exact and
// simplified in the background, or real and computed after every solve.
#pragma once

#include "document/items/znEquation.h"
#include "document/items/znItemSymbolicResult.h"

class SymFigureEngine;
class znItemDocument;

class znEquationMeasure : public znEquation, public znItemSymbolicResult {
 public:
  // resultType 0 exact, 1 real; style the line-equation style in force.
  znEquationMeasure(znItemDocument& document, const znItemHandle& curve, std::int32_t form,
                    std::int32_t resultType, std::int32_t style);
  ~znEquationMeasure() override;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override { return 4; }
  znItemClass GetItemClass() const override { return znItemClass::measure; }
  bool IsSelected() const override { return selected; }
  void SetSelected(bool on) override { selected = on; }
  bool IsMeasure() const override { return true; }
  int GetResultCount() const override { return 1; }
  bool CanConvertToConstraint() const override { return form == kImplicit; }

  // The evaluator's latest result.
  znResult GetValue() override;
  // The shown result, with the settings of the current value.
  znResult GetResultAt(int index);

  znResult GetResultNow(figure_engine* engine, int extra, bool compute) override;
  ZQReal ComputeNumericValue(figure_engine*) override { return ZQReal(0); }
  bool GetStartOption() override { return false; }
  // The exact equation or coordinates of the curve.
  znValuePtr ComputeSymbolicValue(figure_engine* engine, bool& ok) override;
  int GetValueMode() override { return resultType; }
  // The settings of its one result, which the properties dialog edits.
  bool GetResultSettings(znResultSettings& settings) override;
  bool SetResultSettings(const znResultSettings& settings) override;
  // Exact only: the stale flag, a current result that is not usable, or (implicit form) a
  // line-equation style other than the one the value was computed with.
  bool IsStale() override;
  bool NeedsUpdate() override;

  // Real only: the equation from the solved figure, stored at once.
  void UpdateRealEquation(SymFigureEngine* engine);
  // The value from the engine: ok false without a parent or its graph object.
  znValuePtr ComputeValue(SymFigureEngine* engine, bool exact, bool& ok);
  std::int32_t CurrentStyle() const;

  std::int32_t styleAtUpdate;
};
