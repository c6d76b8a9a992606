// The road from a typed value to the set-value operation of the item's class.
#pragma once

#include "document/results/znValueObject.h"
#include "document/znItemVisitor.h"

class znDoc;

class znDocSetItemValueVisitor : public znItemVisitor {
 public:
  // The part of an item with several values comes with the classes that have them.
  znDocSetItemValueVisitor(znDoc* document, const znValuePtr& value, bool updateViews)
      : document_(document), value_(value), updateViews_(updateViews) {}

  void VisitAngleConstraint(znAngleConstraint& item, const znItemHandle& self) override;
  void VisitCircleRadiusConstraint(znCircleRadiusConstraint& item,
                                   const znItemHandle& self) override;
  void VisitCoordinateConstraint(znCoordinateConstraint& item, const znItemHandle& self) override;
  void VisitCurveApproximation(znCurveApproximation& item, const znItemHandle& self) override;
  void VisitDirectionConstraint(znDirectionConstraint& item, const znItemHandle& self) override;
  void VisitDistanceConstraint(znDistanceConstraint& item, const znItemHandle& self) override;
  void VisitDilation(znDilation& item, const znItemHandle& self) override;
  void VisitEquationConstraint(znEquationConstraint& item, const znItemHandle& self) override;
  void VisitFunctionEquationConstraint(znFunctionEquationConstraint& item,
                                       const znItemHandle& self) override;
  void VisitNgon(znNgon& item, const znItemHandle& self) override;
  void VisitPointProportional(znPointProportional& item, const znItemHandle& self) override;
  void VisitRotation(znRotation& item, const znItemHandle& self) override;
  void VisitVectorCoefficientConstraint(znVectorCoefficientConstraint& item,
                                        const znItemHandle& self) override;
  // The expression takes the value as its new definition.
  void VisitExpression(znExpression& item, const znItemHandle& self) override;

  // Whether a visit ran an operation; accepted whether the operation took the value.
  bool handled = false;
  bool accepted = false;

 private:
  // The value in the mode the item reads it in.
  SymExpression ValueIn(bool angle) const;

  znDoc* document_;
  znValuePtr value_;
  bool updateViews_;
};
