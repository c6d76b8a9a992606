// The renderer of the vector-coefficient annotation: its typed formula beside its vector, a
// click opening the formula editor with the formula's text.
#include "render/renderers/znVectorCoefficientAnnotationImage.h"

#include "document/items/znVectorCoefficientAnnotation.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znVectorCoefficientTarget.h"

void znVectorCoefficientAnnotationImage::Draw(tqDC* dc, const znViewGeometry* geometry,
                                              const znItemHandle& item) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const auto annotation = LockAs<znVectorCoefficientAnnotation>(item);
  if (!annotation) return;
  const MUIObjectPtr layout = annotation->GetExpression();
  // Without a formula the icon is left out too, as nothing has been drawn yet.
  if (!layout.Get() || layout->IsEmpty()) return;
  const wxPoint at = geometry->ModelToDevice(annotation->GetPosition(false));
  // Set before the icon and the formula are drawn, so that both come under the same key.
  dc->SetTargetKey(1);
  tqMathStyle style = MakeItemMathStyle(*annotation, geometry);
  style.mode = 0;
  wxRect rect;
  // Measured first because the icon is placed by the label's rectangle. The drawing call must get
  // the same position, style and flags, or the icon would no longer fit the text.
  MeasureFormulaLabel(rect, dc, layout, at, style, GetLabelFlags());
  DrawIconBeside(dc, annotation.get(), rect);
  DrawFormulaLabel(rect, dc, layout, at, style, GetLabelFlags());
}

void znVectorCoefficientAnnotationImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                                      const znItemHandle& item,
                                                      const wxRect& bounds, int) {
  // Cleared first, so an item of another kind leaves the caller with no target rather than an
  // earlier one.
  target.reset();
  const auto annotation = LockAs<znVectorCoefficientAnnotation>(item);
  if (!annotation) return;
  auto request = std::make_shared<znEditRequestAnnotation>();
  request->SetItem(item);
  request->rect = bounds;
  request->SetText(annotation->GetFormulaText());
  request->isVector = true;
  // The index passed in is ignored and -1 is given instead. The request is moved away here, so its
  // item, rectangle and text have to be set before this line.
  target = std::make_shared<znVectorCoefficientAnnotationTarget>(item, -1, std::move(request));
}
