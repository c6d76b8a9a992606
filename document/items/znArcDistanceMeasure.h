// An arc-distance measure: the length of an arc as a named result, exact (evaluated in the
// background) or real (the numeric length, stored at every update).
#pragma once

#include <memory>

#include "document/items/znArcDistance.h"
#include "document/items/znItemSymbolicResult.h"

class znArcDistanceMeasure : public znArcDistance, public znItemSymbolicResult {
 public:
  znArcDistanceMeasure(const znResultSettings& settings,
                       std::shared_ptr<znResultGenerator::Manager> manager,
                       std::shared_ptr<znBackgroundEvaluate::Handler> handler,
                       const znItemHandle& startPoint, const znItemHandle& endPoint,
                       const znItemHandle& arc, int mode, const znValuePtr& initial = nullptr);
  znQuantityRole GetRole() const override { return znQuantityRole::measure; }
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  bool IsSelected() const override { return selected; }
  void SetSelected(bool select) override { selected = select; }
  bool GetResultSettings(znResultSettings& settings) override;
  bool SetResultSettings(const znResultSettings& settings) override;
  int GetResultCount() const override { return 1; }
  znResult GetResult(int index) override;
  znResult GetValue() override;
  int GetValueMode() override { return resultMode; }
  bool GetSpecialFlag() override { return true; }
  // The numeric length of the arc object; 0 when it is gone.
  ZQReal ComputeNumericValue(figure_engine* engine) override;
  // Exact: the engine's exact length. Real: the numeric length, which every update stores.
  znValuePtr ComputeSymbolicValue(figure_engine* engine, bool& ok) override;
  bool NeedsUpdate() override;
};
