// The renderer of the parallel annotation: its tic count of chevrons on the one line it marks,
// filed under the current key.
#include "render/renderers/znParallelAnnotationImage.h"

#include "document/items/znDisplayProperties.h"
#include "document/items/znParallelAnnotation.h"
#include "render/drawing/tqDC.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znMemberItemTarget.h"

// Marks a single line by handing it to the shared DrawLineMarks with the annotation's own pen and
// tic count. The target key is left as the caller set it, and a line that has gone is passed on as
// null, which DrawLineMarks skips.
void znParallelAnnotationImage::DrawWithLookup(tqDC* dc, const znViewGeometry* geometry,
                                               const znItemHandle& item,
                                               const znItemLookup* lookup) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const auto annotation = LockAs<znParallelAnnotation>(item);
  if (!annotation) return;
  const PenScope saved(dc);
  const znDisplayProperties& properties = *annotation->GetDisplayProperties();
  const int category = annotation->GetDisplayCategory();
  dc->SetPen(MakeItemPen(properties, category, geometry));
  // A zero reference gives a zero dot product, so the chevrons keep the line's own direction
  // instead of being turned to match another line.
  s_vector reference(0, 0), direction(0, 0);
  DrawLineMarks(dc, geometry, *annotation, annotation->GetItem().lock(),
                properties.GetTicCount(category), reference, direction, lookup);
}

void znParallelAnnotationImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                             const znItemHandle& item, const wxRect&, int index) {
  // An item of another type leaves the target empty; otherwise the hit index is passed on
  // unchanged.
  target.reset();
  if (LockAs<znParallelAnnotation>(item))
    target = std::make_shared<znParallelAnnotationItemTarget>(item, index);
}
