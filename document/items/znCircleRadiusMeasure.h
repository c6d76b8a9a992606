// A circle-radius measure: a circle's radius as a named result, exact or real.
#pragma once

#include <memory>

#include "document/items/znCircleRadius.h"
#include "document/items/znItemSymbolicResult.h"

class znCircleRadiusMeasure : public znCircleRadius, public znItemSymbolicResult {
 public:
  znCircleRadiusMeasure(const znResultSettings& settings,
                        std::shared_ptr<znResultGenerator::Manager> manager,
                        std::shared_ptr<znBackgroundEvaluate::Handler> handler,
                        const znItemHandle& circle, int mode, const znValuePtr& initial = nullptr);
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
  // The distance between the radius's two ends.
  ZQReal ComputeNumericValue(figure_engine* engine) override;
  znValuePtr ComputeSymbolicValue(figure_engine* engine, bool& ok) override;
};
