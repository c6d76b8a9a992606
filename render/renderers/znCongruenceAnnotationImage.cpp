// The renderer of the congruence annotation: its tic count on the one item it marks, filed
// under the current key.
#include "render/renderers/znCongruenceAnnotationImage.h"

#include "document/items/znCongruenceAnnotation.h"
#include "document/items/znDisplayProperties.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znMemberItemTarget.h"

// Marks one item with tics whose count comes from the annotation's display properties. The lookup
// decides whether the marked item is shown; GetMarkFrame then gives a centre and direction, which
// DrawIcon and DrawTics share. Nothing here sets a target key, so the strokes go under whatever
// key the caller left.
void znCongruenceAnnotationImage::DrawWithLookup(tqDC* dc, const znViewGeometry* geometry,
                                                 const znItemHandle& item,
                                                 const znItemLookup* lookup) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const auto annotation = LockAs<znCongruenceAnnotation>(item);
  if (!annotation) return;
  const PenScope saved(dc);
  const znDisplayProperties& properties = *annotation->GetDisplayProperties();
  const int category = annotation->GetDisplayCategory();
  dc->SetPen(MakeItemPen(properties, category, geometry));
  const std::shared_ptr<znItem> marked = annotation->GetItem().lock();
  if (!marked || !marked->IsShown(lookup, false)) return;
  const gobject_ptr object = marked->GetGeometry();
  s_point centre(0, 0);
  s_vector direction(1, 0);
  // Without a frame both the icon and the tics are left out; the values set above are only
  // placeholders.
  if (!GetMarkFrame(object.Get(), centre, direction)) return;
  DrawIcon(dc, annotation.get(), geometry->ModelToDevice(centre));
  // Four tics stand at -1, 0, 1 and 2 character widths from the centre. A count of zero draws
  // none, though the icon stays.
  DrawTics(dc, geometry, *annotation, centre, direction, properties.GetTicCount(category));
}

void znCongruenceAnnotationImage::CreateTarget(std::shared_ptr<znItemTarget>& target,
                                               const znItemHandle& item, const wxRect&, int index) {
  target.reset();
  if (LockAs<znCongruenceAnnotation>(item))
    target = std::make_shared<znCongruenceAnnotationItemTarget>(item, index);
}
