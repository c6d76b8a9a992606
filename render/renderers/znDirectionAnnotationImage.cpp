// The renderer of the direction annotation: its typed formula centred on the label position, a
// click on the label opening its formula editor for an angle.
#include "render/renderers/znDirectionAnnotationImage.h"

#include <cmath>

#include "document/items/znDirectionAnnotation.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znDirectionTarget.h"

// Clears the target before the item is locked, so a handle that no longer yields an annotation
// leaves the caller with an empty pointer rather than the target of an earlier call. The label
// rectangle, the typed formula and the item travel in the request, which the target takes over and
// hands out for index 2 or -1.
void znDirectionAnnotationImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                              const znItemHandle& item, const wxRect& bounds,
                                              int index) {
  target.reset();
  const auto annotation = LockAs<znDirectionAnnotation>(item);
  if (!annotation) return;
  auto request = std::make_shared<znEditRequestAnnotation>();
  request->SetItem(item);
  request->rect = bounds;
  request->SetText(annotation->GetFormulaText());
  request->isAngle = true;
  target = std::make_shared<znDirectionAnnotationTarget>(item, index, std::move(request));
}

// Each early return gives the zero-sized rectangle, and DrawItem passes that on to DrawIconBeside.
// The formula is placed at the unrounded device position.
wxRect znDirectionAnnotationImage::DrawLabel(tqDC* dc, const znViewGeometry* geometry,
                                             const znItemHandle& item, tqMathStyle& style) {
  wxRect rect(0, 0, 0, 0);
  if (!dc || !dc->GetDC() || !geometry) return rect;
  const auto annotation = LockAs<znDirectionAnnotation>(item);
  if (!annotation) return rect;
  const MUIObjectPtr layout = annotation->GetExpression();
  if (!layout.Get() || layout->IsEmpty()) return rect;
  // The base class sets key 1 before drawing the mark, so the label needs its own key here.
  dc->SetTargetKey(2);
  DrawFormulaLabelAtPoint(rect, dc, layout,
                          geometry->ModelToDeviceReal(annotation->GetPosition(false)), style,
                          GetLabelFlags());
  return rect;
}

// Tests the same conditions as DrawLabel, so room is kept just for a formula that gets drawn. On
// false, LayOut sets neither the label extent nor the attachment's extra radius.
bool znDirectionAnnotationImage::LabelSize(tqDC* dc, const znViewGeometry* geometry,
                                           const znItemHandle& item, tqMathStyle& style,
                                           wxSize& size) {
  if (!dc || !dc->GetDC() || !geometry) return false;
  const auto annotation = LockAs<znDirectionAnnotation>(item);
  if (!annotation) return false;
  const MUIObjectPtr layout = annotation->GetExpression();
  if (!layout.Get() || layout->IsEmpty()) return false;
  FormulaLabelSize(size, dc, layout, style);
  return true;
}
