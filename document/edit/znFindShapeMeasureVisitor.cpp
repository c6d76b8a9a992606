// The lookup of a shape's area or perimeter measure: the first live one on the same object.
#include "document/edit/znFindShapeMeasureVisitor.h"

#include "document/items/znAreaMeasure.h"
#include "document/items/znItemCast.h"
#include "document/items/znPerimeterMeasure.h"

void znFindShapeMeasureVisitor::VisitItem(znItem& item, const znItemHandle& self) {
  if (found_.lock() || !shape_) return;
  auto* measure = AsPtr<znAreaPerimeterMeasure>(&item);
  if (!measure) return;
  const bool isArea = Is<znAreaMeasure>(&item);
  if (isArea != area_) return;
  const gobject_ptr object = measure->GetShapeGeometry();
  if (object && object.Get() == shape_.Get()) found_ = self;
}
