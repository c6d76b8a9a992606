// The renderer of the coordinate annotation: its typed formula centred on its point, a click
// opening the formula editor for a pair, typed pairs checked per component.
#include "render/renderers/znCoordinateAnnotationImage.h"

#include "document/items/znCoordinateAnnotation.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znCoordinateTarget.h"

// Draw works in device space: it measures the annotation's typed expression first, because the
// icon needs the resulting rectangle, and then draws the formula with the same point, style and
// flags. CreateTarget turns a hit into an edit request holding the formula's text, and
// ValidateEdit judges the value typed there. Draw and CreateTarget each lock the item handle anew
// and stop when that yields nothing.
void znCoordinateAnnotationImage::Draw(tqDC* dc, const znViewGeometry* geometry,
                                       const znItemHandle& item) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const std::shared_ptr<znCoordinateAnnotation> annotation = LockAs<znCoordinateAnnotation>(item);
  if (!annotation) return;
  const MUIObjectPtr layout = annotation->GetExpression();
  if (!layout.Get() || layout->IsEmpty()) return;
  const wxPoint at = geometry->ModelToDevice(annotation->GetPosition(false));
  dc->SetTargetKey(1);
  tqMathStyle style = MakeItemMathStyle(*annotation, geometry);
  wxRect rect;
  MeasureFormulaLabel(rect, dc, layout, at, style, GetLabelFlags());
  DrawIconBeside(dc, annotation.get(), rect);
  DrawFormulaLabel(rect, dc, layout, at, style, GetLabelFlags());
}

void znCoordinateAnnotationImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                               const znItemHandle& item, const wxRect& bounds,
                                               int) {
  // Cleared before the lock, so a failed lock leaves the caller with an empty target instead of an
  // earlier one.
  target.reset();
  const std::shared_ptr<znCoordinateAnnotation> annotation = LockAs<znCoordinateAnnotation>(item);
  if (!annotation) return;
  auto request = std::make_shared<znEditRequestAnnotation>();
  request->SetItem(item);
  request->rect = bounds;
  request->SetText(annotation->GetFormulaText());
  request->isVector = true;
  // The request is moved into the target, so its item, rectangle, text and vector flag all have to
  // be set above.
  target = std::make_shared<znCoordinateAnnotationTarget>(item, -1, std::move(request));
}

int znCoordinateAnnotationImage::ValidateEdit(znDoc* document, const znItemHandle&,
                                              const SymExpression* value, bool report) {
  // Without a value no validator runs and the answer is 1; 0 is the result that lets checking go
  // on.
  if (!value) return 1;
  const znValidatorId pair[] = {znValidatorId::coordinate};
  const int whole = RunValidators(pair, document, *value, report);
  // The pair is judged as a whole first, and a nonzero code is returned unchanged, so the
  // component validators only see a value that passed as a coordinate.
  if (whole != 0) return whole;
  return RunValidatorsOnComponents(kComponentValidators, document, *value, report);
}
