// The formulas a selected item is pictured by: its values' layouts, or an annotation's formula.
#pragma once

#include <vector>

#include "document/items/znItemVisitor.h"
#include "engine/layout/MUIObject.h"

class SymExpression;

class znItemLayoutsVisitor : public znItemVisitor {
 public:
  // Any item with a value: the layout of that value.
  void VisitItem(znItem& item, const znItemHandle& self) override;
  // A coordinate's two values, one below the other.
  void VisitCoordinateMeasure(znCoordinateMeasure& item, const znItemHandle& self) override;
  void VisitCoordinateConstraint(znCoordinateConstraint& item, const znItemHandle& self) override;
  // An expression is pictured by its value, not by the formula typed.
  void VisitExpression(znExpression& item, const znItemHandle& self) override;
  void VisitAngleAnnotation(znAngleAnnotation& item, const znItemHandle& self) override;
  void VisitArcDistanceAnnotation(znArcDistanceAnnotation& item, const znItemHandle& self) override;
  void VisitCircleRadiusAnnotation(znCircleRadiusAnnotation& item,
                                   const znItemHandle& self) override;
  void VisitCoordinateAnnotation(znCoordinateAnnotation& item, const znItemHandle& self) override;
  void VisitDirectionAnnotation(znDirectionAnnotation& item, const znItemHandle& self) override;
  void VisitDistanceAnnotation(znDistanceAnnotation& item, const znItemHandle& self) override;
  void VisitExpressionAnnotation(znExpressionAnnotation& item, const znItemHandle& self) override;
  void VisitVectorCoefficientAnnotation(znVectorCoefficientAnnotation& item,
                                        const znItemHandle& self) override;

  // The layout of a value as the clipboard's pictures show it; empty for an empty value.
  static MUIObjectPtr ValueLayout(const SymExpression& value);

  std::vector<MUIObjectPtr> layouts;

 private:
  void AddComponents(znItem& item);
  void AddFormula(const MUIObjectPtr& formula);
};
