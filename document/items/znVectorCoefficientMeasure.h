// The vector-coefficient measure: a vector's two components as a named result, exact (derived
// by the engine, evaluated in the background) or real (a number at once).
#pragma once

#include <memory>

#include "document/items/znItemSymbolicResult.h"
#include "document/items/znVectorCoefficient.h"

class znVectorCoefficientMeasure : public znVectorCoefficient, public znItemSymbolicResult {
 public:
  // A given value is the first result at once, without an evaluation.
  znVectorCoefficientMeasure(const znResultSettings& settings,
                             std::shared_ptr<znResultGenerator::Manager> manager,
                             std::shared_ptr<znBackgroundEvaluate::Handler> handler,
                             const znItemHandle& vector, int mode,
                             const znValuePtr& initial = nullptr);
  ~znVectorCoefficientMeasure() override;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override { return 4; }
  znItemClass GetItemClass() const override { return znItemClass::measure; }
  bool IsSelected() const override { return selected; }
  void SetSelected(bool select) override { selected = select; }
  wxString GetTypeName() const override;
  bool GetResultSettings(znResultSettings& settings) override;
  bool SetResultSettings(const znResultSettings& settings) override;
  int GetResultCount() const override { return 1; }
  znResult GetResult(int index) override { return index <= 0 ? GetValue() : znResult(); }
  bool HasValue() const override { return true; }
  SymExpression GetValueExpression(int index) const override;
  bool HasSymbolicResults() const override { return valueMode == 0; }

  // Real mode: the vector's numeric components (zero without a vector parent); exact mode: the
  // evaluator's result.
  znResult GetValue() override;
  int GetValueMode() override { return valueMode; }
  znValuePtr ComputeSymbolicValue(figure_engine* engine, bool& ok) override;
};
