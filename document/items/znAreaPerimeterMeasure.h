// What the area and perimeter measures share: the measured shape as parent 0, the result in
// exact or real mode, and the update of their own that also serves the real mode.
#pragma once

#include <memory>

#include "document/items/znAttachedItem.h"
#include "document/items/znItemSymbolicResult.h"

class SymFigureEngine;

class znAreaPerimeterMeasure : public znAttachedItem, public znItemSymbolicResult {
 public:
  // A given initial value is the measure's value at once, and it is not stale.
  znAreaPerimeterMeasure(const znResultSettings& settings,
                         std::shared_ptr<znResultGenerator::Manager> manager,
                         std::shared_ptr<znBackgroundEvaluate::Handler> handler,
                         const znItemHandle& shape, int mode, const znValuePtr& initial = nullptr);

  int GetDisplayCategory() const override { return 4; }
  znItemClass GetItemClass() const override { return znItemClass::measure; }
  void GetPropertyMasks(znDisplayPropertyMask& extra,
                        znDisplayPropertyMask& allowed) const override;
  bool IsSelected() const override { return selected; }
  void SetSelected(bool select) override { selected = select; }
  bool GetResultSettings(znResultSettings& settings) override;
  bool SetResultSettings(const znResultSettings& settings) override;
  int GetResultCount() const override { return 1; }
  znResult GetResult(int index) override;
  int GetResultMode() const override { return resultMode; }
  bool CanConvertToConstraint() const override { return false; }

  // Real mode: the numeric value computed now, as a complete result. Exact mode: the
  // evaluator's result.
  znResult GetValue() override;
  int GetValueMode() override { return resultMode; }
  bool GetSpecialFlag() override { return true; }
  // The engine's exact value of the shape's quantity; ok false without the shape's object.
  znValuePtr ComputeSymbolicValue(figure_engine* engine, bool& ok) override;
  // The document's result update reaches the measure's own.
  bool UpdateSymbolicResult(figure_engine* engine) override { return UpdateResult(engine); }

  // Exact mode as every measure; real mode hands the exact value to the evaluator complete, no
  // simplification, and answers false.
  bool UpdateResult(figure_engine* engine);
  // The engine's exact value as a number, as a new value object.
  znValuePtr ComputeEngineNumericValue(figure_engine* engine, bool& ok);
  gobject_ptr GetShapeGeometry() const;

  int resultMode = 0;

 protected:
  // The exact quantity of the object; empty for kinds it does not measure.
  virtual SymScalar ExactQuantity(SymFigureEngine& facade, gobject* object) const = 0;
};
