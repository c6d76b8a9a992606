// The generators of the trace tools: an arc or a curve approximation over the stretch of a curve
// that the user traced, between the point items found at its ends.
#pragma once

#include <cstdint>
#include <memory>

#include "document/items/znItem.h"
#include "engine/core/ZQReal.h"
#include "view/generators/znItemGenerator.h"

class znDrawView::TracedItemGenerator : public znDrawView::ItemGenerator {
 public:
  TracedItemGenerator(const znGeneratorRow& row, const znItemHandle& curve, const ZQReal& start,
                      const ZQReal& end, bool whole, const std::shared_ptr<znItem>& startAt,
                      const std::shared_ptr<znItem>& endAt);

  ZQReal startParameter;
  ZQReal endParameter;
  znItemHandle curve;
  // Set by Generate when a new item was made (not an equal one found).
  std::uint8_t created = 0;
  // The trace ended where it began.
  std::uint8_t whole = 0;
  std::shared_ptr<znItem> startPoint;
  std::shared_ptr<znItem> endPoint;
  // The item made or found.
  znItemHandle made;

 protected:
  // Created is set when the add made a new item.
  znItemHandle Counted(znDoc& document, const std::shared_ptr<znItem>& item, std::size_t before);
};

class znDrawView::ArcGenerator final : public znDrawView::TracedItemGenerator {
 public:
  ArcGenerator(const znItemHandle& curve, const ZQReal& start, const ZQReal& end, bool whole,
               const std::shared_ptr<znItem>& startAt, const std::shared_ptr<znItem>& endAt);
  znItemHandle Generate(znDoc& document) override;
};

class znDrawView::CurveApproximationGenerator final : public znDrawView::TracedItemGenerator {
 public:
  CurveApproximationGenerator(const znItemHandle& curve, const ZQReal& start, const ZQReal& end,
                              bool whole, const std::shared_ptr<znItem>& startAt,
                              const std::shared_ptr<znItem>& endAt);
  znItemHandle Generate(znDoc& document) override;

  // The control points a new approximation starts with.
  static constexpr int kStartPoints = 5;
};
