// A distance measure: the distance between two items as a named result, exact (evaluated in
// the background) or real (a number from the solved figure).
#pragma once

#include <memory>

#include "document/items/znDistance.h"
#include "document/items/znItemSymbolicResult.h"

class znDistanceMeasure : public znDistance, public znItemSymbolicResult {
 public:
  // An initial value (from a document being read) is taken as complete: no evaluation starts
  // for it.
  znDistanceMeasure(const znResultSettings& settings,
                    std::shared_ptr<znResultGenerator::Manager> manager,
                    std::shared_ptr<znBackgroundEvaluate::Handler> handler,
                    const znItemHandle& parent0, const znItemHandle& parent1, int mode,
                    const znValuePtr& initial = nullptr);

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
  // The length between the two end points.
  ZQReal ComputeNumericValue(figure_engine* engine) override;
  znValuePtr ComputeSymbolicValue(figure_engine* engine, bool& ok) override;
};
