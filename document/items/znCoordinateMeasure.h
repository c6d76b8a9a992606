// A coordinate measure: a point's coordinates as a named result, exact or real.
#pragma once

#include <memory>

#include "document/items/znCoordinate.h"
#include "document/items/znItemSymbolicResult.h"

class znCoordinateMeasure : public znCoordinate, public znItemSymbolicResult {
 public:
  znCoordinateMeasure(const znResultSettings& settings,
                      std::shared_ptr<znResultGenerator::Manager> manager,
                      std::shared_ptr<znBackgroundEvaluate::Handler> handler,
                      const znItemHandle& point, int mode, const znValuePtr& initial = nullptr);

  znQuantityRole GetRole() const override { return znQuantityRole::measure; }
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  bool IsSelected() const override { return selected; }
  void SetSelected(bool select) override { selected = select; }
  bool GetResultSettings(znResultSettings& settings) override;
  bool SetResultSettings(const znResultSettings& settings) override;
  int GetResultCount() const override { return 1; }
  znResult GetResult(int index) override { return index <= 0 ? GetValue() : znResult(); }

  // Real mode: the point's numeric position as a point value.
  znResult GetValue() override;
  int GetValueMode() override { return resultMode; }
  znValuePtr ComputeSymbolicValue(figure_engine* engine, bool& ok) override;
};
