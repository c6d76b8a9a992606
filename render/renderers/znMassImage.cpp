// The renderer of the point mass: a filled disc on its point, the mass typeset below it and
// editable in place.
#include "render/renderers/znMassImage.h"

#include <cmath>

#include "document/items/znDisplayProperties.h"
#include "document/items/znMass.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/znMechanicsLabel.h"

void znMassImage::DrawDisc(tqDC* dc, const s_point& centre, ZQReal radius) {
  // DrawEllipse takes a corner and a size: centre (50, 40) with radius 6 gives corner (44, 34) and
  // size 12 by 12. The absolute value lets a negative radius draw the same disc.
  const double r = std::abs(radius.value);
  dc->DrawEllipse(s_point(centre.x.value - r, centre.y.value - r), ZQReal(2 * r), ZQReal(2 * r));
}

void znMassImage::Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const auto mass = LockAs<znMass>(item);
  // A mass without its mass object, or whose parent point is gone, draws neither disc nor label.
  if (!mass || !mass->GetMassObject()) return;
  const auto point = mass->GetParent(0).lock();
  if (!point) return;
  const s_point at = point->GetAnchorPoint();
  const s_point centre = geometry->ModelToDeviceReal(at);
  // The label's offset is the model difference between the mass's position and its point,
  // converted as a vector, so it is zero when the two coincide.
  const s_vector offset = geometry->ModelToDeviceExact(mass->GetPosition(false) - at);
  const int category = mass->GetDisplayCategory();
  const znDisplayProperties& properties = *mass->GetDisplayProperties();
  // The disc scales with the item's character width. The same radius goes to the label, which
  // keeps clear of the disc by it.
  const int radius = properties.GetPointSize(category) * GetItemCharWidth(dc, geometry, *mass);
  const wxPen pen = dc->GetPen();
  dc->SetPen(MakeItemPen(properties, category, geometry));
  dc->SetBrush(properties.MakeBrush(category));
  // The disc is filed under key 2; the label drawn afterwards switches the key to 1.
  dc->SetTargetKey(2);
  DrawDisc(dc, centre, ZQReal(radius));
  // Put back before the label so that it is not drawn with the disc's pen.
  dc->SetPen(pen);
  // Below the disc by its radius and half the label's diagonal, then the user's offset.
  znMechanicsLabel::Draw(*this, dc, geometry, *mass, mass->GetValueResult(), centre, s_vector(0, 1),
                         radius, offset, GetLabelFlags());
}

void znMassImage::CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                               const wxRect& bounds, int) {
  target.reset();
  const auto mass = LockAs<znMass>(item);
  // The hit index is ignored and -1 passed on, so the disc and the label open the same editor,
  // starting from the mass's text.
  if (mass)
    target = std::make_shared<znMassTarget>(
        item, -1, znMechanicsLabel::ValueRequest(item, bounds, mass->GetMassText()));
}
