// The renderer of the angle annotation: its typed formula centred on the label position, drawn
// in the annotation's own pen, a click on the label opening its formula editor for an angle.
#include "render/renderers/znAngleAnnotationImage.h"

#include "document/items/znAngleAnnotation.h"
#include "document/items/znItemCast.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znAngleTarget.h"

int znAngleAnnotationImage::GetPenCategory(znAngle& item) const {
  return item.GetDisplayCategory();
}

void znAngleAnnotationImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                          const znItemHandle& item, const wxRect& bounds,
                                          int index) {
  target.reset();
  const auto annotation = LockAs<znAngleAnnotation>(item);
  if (!annotation) return;
  auto request = std::make_shared<znEditRequestAnnotation>();
  request->SetItem(item);
  request->rect = bounds;
  request->SetText(annotation->GetFormulaText());
  request->isAngle = true;
  target = std::make_shared<znAngleAnnotationTarget>(item, index, std::move(request));
}

wxRect znAngleAnnotationImage::DrawValueLabel(tqDC* dc, const znViewGeometry* geometry,
                                              znAngle& item, tqMathStyle& style) {
  wxRect rect(0, 0, 0, 0);
  if (!dc || !dc->GetDC() || !geometry) return rect;
  auto* annotation = AsPtr<znAngleAnnotation>(&item);
  if (!annotation) return rect;
  const MUIObjectPtr layout = annotation->GetExpression();
  if (!layout.Get() || layout->IsEmpty()) return rect;
  const s_point anchor = LabelAnchor(item);
  dc->SetTargetKey(2);
  DrawFormulaLabelAtPoint(rect, dc, layout, geometry->ModelToDeviceReal(anchor), style,
                          GetLabelFlags());
  return rect;
}

bool znAngleAnnotationImage::ValueLabelSize(tqDC* dc, const znViewGeometry* geometry, znAngle& item,
                                            tqMathStyle& style, wxSize& size) {
  if (!dc || !dc->GetDC() || !geometry) return false;
  auto* annotation = dynamic_cast<znAngleAnnotation*>(&item);
  if (!annotation) return false;
  const MUIObjectPtr layout = annotation->GetExpression();
  if (!layout.Get() || layout->IsEmpty()) return false;
  FormulaLabelSize(size, dc, layout, style);
  return true;
}
