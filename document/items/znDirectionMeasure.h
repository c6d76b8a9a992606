// A direction measure: a line's slope or direction angle as a named result, exact or real.
#pragma once

#include <memory>

#include "document/items/znDirection.h"
#include "document/items/znItemSymbolicResult.h"

class znDirectionMeasure : public znDirection, public znItemSymbolicResult {
 public:
  znDirectionMeasure(const znResultSettings& settings,
                     std::shared_ptr<znResultGenerator::Manager> manager,
                     std::shared_ptr<znBackgroundEvaluate::Handler> handler,
                     const znItemHandle& line, std::int32_t mode, int resultMode_,
                     const znValuePtr& initial = nullptr);

  znQuantityRole GetRole() const override { return znQuantityRole::measure; }
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  void SetOwnSelected(bool select) override { selected = select; }
  bool IsOwnSelected() const override { return selected; }
  bool GetResultSettings(znResultSettings& settings) override;
  bool SetResultSettings(const znResultSettings& settings) override;
  int GetResultCount() const override { return 1; }
  znResult GetResult(int index) override { return index <= 0 ? GetValue() : znResult(); }

  znResult GetValue() override;
  int GetValueMode() override { return resultMode; }
  // Slope dy/dx (infinite for a vertical line) or direction angle in [0, 2 pi).
  ZQReal ComputeNumericValue(figure_engine* engine) override;
  znValuePtr ComputeSymbolicValue(figure_engine* engine, bool& ok) override;
};
