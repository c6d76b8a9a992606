// The formula an in-place edit of an annotation starts from.
#pragma once

#include "document/items/znItemVisitor.h"
#include "engine/layout/MUIObject.h"

// Collects the formula of one visited item for an in-place edit to start from. The overrides write
// their answer into the public fields, which the caller reads once the visit is over. Nothing
// resets the fields between visits, so a fresh visitor per item keeps an earlier answer from
// showing through.
class znItemMUIObjectVisitor : public znItemVisitor {
 public:
  void VisitAngleAnnotation(znAngleAnnotation& item, const znItemHandle& self) override;
  void VisitArcDistanceAnnotation(znArcDistanceAnnotation& item, const znItemHandle& self) override;
  void VisitCircleRadiusAnnotation(znCircleRadiusAnnotation& item,
                                   const znItemHandle& self) override;
  void VisitCoordinateAnnotation(znCoordinateAnnotation& item, const znItemHandle& self) override;
  void VisitDirectionAnnotation(znDirectionAnnotation& item, const znItemHandle& self) override;
  void VisitDistanceAnnotation(znDistanceAnnotation& item, const znItemHandle& self) override;
  void VisitExpression(znExpression& item, const znItemHandle& self) override;
  void VisitExpressionAnnotation(znExpressionAnnotation& item, const znItemHandle& self) override;
  void VisitVectorCoefficientAnnotation(znVectorCoefficientAnnotation& item,
                                        const znItemHandle& self) override;

  // Empty for every class without an annotation formula.
  MUIObjectPtr layout;
  // Turns true in each override, whatever pointer was stored, so it marks a supported class and
  // not a non-null `layout`.
  bool found = false;
};
