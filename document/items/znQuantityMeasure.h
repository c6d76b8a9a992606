// The measure role written once over the quantity: the quantity's value as a named result, exact
// (evaluated in the background) or real (a number from the solved figure).
#pragma once

#include <memory>

#include "document/items/znItemSymbolicResult.h"
#include "engine/simplify/SymExpression.h"

class SymFigureEngine;

// Each quantity's measure derives from it, keeping its compute functions; the quantities it is
// built for are instantiated in znQuantityMeasure.cpp. Parents is what the quantity's
// constructor takes.
template <class Quantity, class Parents = typename Quantity::Parents>
class znQuantityMeasure;

template <class Quantity, class... Parents>
class znQuantityMeasure<Quantity, void(Parents...)> : public Quantity, public znItemSymbolicResult {
 public:
  // The quantity on its parents, real (1) or exact (0). An initial value (from a document being
  // read) is taken as complete: no evaluation starts for it.
  znQuantityMeasure(const znResultSettings& settings,
                    std::shared_ptr<znResultGenerator::Manager> manager,
                    std::shared_ptr<znBackgroundEvaluate::Handler> handler, Parents... parents,
                    int valueMode, const znValuePtr& initial = nullptr)
      : Quantity(parents...),
        znItemSymbolicResult(std::move(manager), std::move(handler), settings) {
    this->resultMode = valueMode;
    generator.evaluator.angle = this->HasAngleValue();
    if (::HasValue(initial)) {
      generator.evaluator.SetValueNow(initial);
      stale = false;
    }
  }

  znQuantityRole GetRole() const override { return znQuantityRole::measure; }
  void SetOwnSelected(bool select) override { selected = select; }
  bool IsOwnSelected() const override { return selected; }
  bool GetResultSettings(znResultSettings& settings) override;
  bool SetResultSettings(const znResultSettings& settings) override;
  int GetResultCount() const override { return 1; }
  znResult GetResult(int index) override { return index <= 0 ? GetValue() : znResult(); }

  // Real mode: NumericValue(); exact mode: the evaluator's result.
  znResult GetValue() override;
  int GetValueMode() override { return this->resultMode; }
  // ExactValue as a value object, marked as an angle where the quantity's values are angles; ok
  // false without the symbolic engine or a value.
  znValuePtr ComputeSymbolicValue(figure_engine* engine, bool& ok) override;

 protected:
  // The real-mode value: the number ComputeNumericValue gives.
  virtual SymExpression NumericValue();
  // The quantity's exact value from the engine; empty when there is none.
  virtual SymExpression ExactValue(SymFigureEngine& facade) = 0;
};
