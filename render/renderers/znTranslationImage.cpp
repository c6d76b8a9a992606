// The renderer of the translation: a short filled arrow beside its vector, on the vector's
// left, parallel to it and pointing the same way, 0.4 of its length.
#include "render/renderers/znTranslationImage.h"
#include "render/drawing/tqPenBrushScope.h"

#include <cmath>

#include <wx/brush.h>
#include <wx/pen.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znTransform.h"
#include "geometry/solver/gsegment.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"

namespace znTranslationImage_cpp {

constexpr int kFilledArrow = 1;
// The category whose line colour fills every translation's arrow.
constexpr int kArrowCategory = 3;

using TranslationPenScope = tqPenBrushScope;

}  // namespace znTranslationImage_cpp

ZQReal znTranslationImage::DefaultScaleLength(const znViewGeometry* geometry, double model) {
  // Without a view there is no scale to convert by, and the length becomes 0.
  if (!geometry) return 0;
  // The pixel count does not depend on the view's zoom; only the conversion back does. A view that
  // shows a model unit twice as large therefore gets half the model length.
  const double pixels =
      model * znViewGeometry::kDefaultModelScale * geometry->GetDeviceUnitsPerPageUnit();
  return geometry->PixelsToModel(pixels);
}

void znTranslationImage::Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) {
  using namespace znTranslationImage_cpp;
  if (!dc || !dc->GetDC() || !geometry) return;
  const auto translation = LockAs<znTranslation>(item);
  if (!translation) return;
  const std::shared_ptr<znItem> parent = translation->GetParent(0).lock();
  if (!parent) return;
  const gobject_ptr object = parent->GetGeometry();
  const auto* vector = dynamic_cast<const gvector*>(object.Get());
  if (!vector || !vector->end1 || !vector->end2) return;
  // Restores the pen and brush on leaving the function, including by the return for a vector
  // without length.
  const TranslationPenScope saved(dc);
  const s_point tail = vector->end1->position(), head = vector->end2->position();
  const s_vector along = head - tail;
  const double length = std::hypot(along.x.value, along.y.value);
  // A vector of length 0 has no direction, and the divisions below would give NaN. Written as a
  // negated comparison, the test also catches a NaN length.
  if (!(length > 0) || !std::isfinite(length)) return;
  const s_vector u(ZQReal(along.x.value / length), ZQReal(along.y.value / length));
  // `u` turned a quarter anticlockwise, which is the vector's left: u = (1, 0) gives n = (0, 1).
  const s_vector n(-u.y, u.x);
  const s_point middle = vector->anchor_point() + DefaultScaleLength(geometry, kGap) * n;
  const double w = GetItemCharWidth(dc, geometry, *translation);
  // The arrow is centred on `middle`: a vector of length 5 gets a shaft of 2, with the tip 1 ahead
  // and the start 1 behind.
  const double shaft = 0.4 * length;
  const s_point tip = middle + ZQReal(shaft / 2) * u;
  dc->SetTargetKey(0);
  const znDisplayProperties& properties = *translation->GetDisplayProperties();
  dc->SetPen(MakeItemPen(properties, translation->GetDisplayCategory(), geometry));
  dc->SetBrush(*wxTRANSPARENT_BRUSH);
  dc->SetBrush(wxBrush(properties.GetLineColour(kArrowCategory), wxBRUSHSTYLE_SOLID));
  // Head sizes follow the item's character width and are cut to whole pixels: a width of 12 gives
  // a head 6 long (from 6.6) and a half width of 2 (from 2.64).
  const int headLength = static_cast<int>(0.55 * w);
  const int halfWidth = static_cast<int>(0.22 * w);
  const double headModel = geometry->PixelsToModel(headLength).value;
  s_point start = middle - ZQReal(shaft / 2) * u;
  // A shaft no longer than the head would leave nothing visible behind it. The tip stays where it
  // is and the start moves back to the head's length plus kShortShaft, so such an arrow is no
  // longer centred on `middle`.
  if (shaft <= headModel)
    start = tip - (ZQReal(headModel) + DefaultScaleLength(geometry, kShortShaft)) * u;
  dc->DrawArrowHeadAlways(geometry->ModelToDeviceReal(start), geometry->ModelToDeviceReal(tip),
                          kFilledArrow, halfWidth, headLength);
}
