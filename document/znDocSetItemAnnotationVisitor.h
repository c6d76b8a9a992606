// A typed formula given to an annotation: each annotation class takes it as its label.
#pragma once

#include "document/items/znItemVisitor.h"
#include "engine/layout/MUIObject.h"

class znDocSetItemAnnotationVisitor : public znItemVisitor {
 public:
  explicit znDocSetItemAnnotationVisitor(const MUIObjectPtr& formula) : formula_(formula) {}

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

  bool changed = false;

 private:
  MUIObjectPtr formula_;
};
