// The conversion of a measure into the constraint that fixes the same quantity on a new symbol,
// run on one item; the constraint looks like the measure.
#pragma once

#include <cstdint>
#include <memory>

#include "document/items/znItemVisitor.h"
#include "document/results/znValueObject.h"
#include "engine/core/ZQReal.h"

class znEditAddContext;

class znDocAddEquivalentConstraintVisitor final : public znItemVisitor {
 public:
  explicit znDocAddEquivalentConstraintVisitor(znEditAddContext& context) : context_(context) {}
  // The new constraint, or the equal one that was there; empty when none was made.
  const std::shared_ptr<znItem>& GetConstraint() const { return constraint_; }

  void VisitAngleMeasure(znAngleMeasure& item, const znItemHandle& self) override;
  void VisitCircleRadiusMeasure(znCircleRadiusMeasure& item, const znItemHandle& self) override;
  void VisitCoordinateMeasure(znCoordinateMeasure& item, const znItemHandle& self) override;
  void VisitDirectionMeasure(znDirectionMeasure& item, const znItemHandle& self) override;
  void VisitDistanceMeasure(znDistanceMeasure& item, const znItemHandle& self) override;
  void VisitEquationMeasure(znEquationMeasure& item, const znItemHandle& self) override;
  void VisitVectorCoefficientMeasure(znVectorCoefficientMeasure& item,
                                     const znItemHandle& self) override;

 private:
  // A fresh name of the kind starting at the measured value, so the figure stays as it is.
  znValuePtr NewValue(std::int32_t kind, const ZQReal& start);
  // Two fresh names of the kind starting at the pair, as one vector value.
  znValuePtr NewPair(std::int32_t kind, const ZQReal& x, const ZQReal& y);
  void Finish(const std::shared_ptr<znItem>& constraint, const znItemHandle& measure);

  znEditAddContext& context_;
  std::shared_ptr<znItem> constraint_;
};
