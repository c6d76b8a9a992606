// The measure that shows the quantity a valued constraint fixed, put in the constraint's place
// when the constraint is relaxed; it looks like the constraint and keeps its value's name.
#pragma once

#include <memory>

#include "document/edit/znDocAddMeasureStep.h"
#include "document/items/znItemVisitor.h"

class znEditAddContext;
class znResult;
class znResultSettings;

class znDocAddEquivalentMeasurementVisitor final : public znItemVisitor {
 public:
  explicit znDocAddEquivalentMeasurementVisitor(znEditAddContext& context) : context_(context) {}
  // Whether a visit added (or found) the measure, and which it is.
  bool done = false;
  std::shared_ptr<znItem> added;
  // 0 exact, 1 numeric.
  int valueMode = 0;

  void VisitAngleConstraint(znAngleConstraint& item, const znItemHandle& self) override;
  void VisitCircleRadiusConstraint(znCircleRadiusConstraint& item,
                                   const znItemHandle& self) override;
  void VisitCoordinateConstraint(znCoordinateConstraint& item, const znItemHandle& self) override;
  void VisitDirectionConstraint(znDirectionConstraint& item, const znItemHandle& self) override;
  void VisitDistanceConstraint(znDistanceConstraint& item, const znItemHandle& self) override;
  void VisitEquationConstraint(znEquationConstraint& item, const znItemHandle& self) override;
  void VisitVectorCoefficientConstraint(znVectorCoefficientConstraint& item,
                                        const znItemHandle& self) override;

 private:
  // Shown on the figure with its name, not in the output window; named after the constraint's
  // value when that is a bare variable.
  static znResultSettings MakeResultSettings(const znResult& result);
  // The measure the add makes from the start its settings give, in the constraint's place.
  template <class Add>
  void Replace(const znResult& result, const znItemHandle& constraint, Add add);

  znEditAddContext& context_;
};
