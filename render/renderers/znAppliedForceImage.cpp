// The renderer of applied forces: a filled straight arrow whose tip sits on the point the force
// acts on, of a fixed screen size, with the force's value beyond its tail.
#include "render/renderers/znAppliedForceImage.h"

#include <cmath>

#include "document/items/znAppliedForce.h"
#include "document/items/znDisplayProperties.h"
#include "document/items/znItemCast.h"
#include "geometry/mechanics/AppliedForce.h"
#include "geometry/mechanics/AppliedForceAlongVector.h"
#include "geometry/mechanics/FrictionForce.h"
#include "geometry/numeric/transform.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"

// Draws a force as an arrow touching its point of action, with the value past the tail. Draw finds
// which kind of force object the item holds, takes a point and a direction from it, and passes
// them to DrawArrow, whose returned length tells the inherited label code how far out to go.
// LayOut refreshes the value that Draw later shows, and ValueText supplies the text for the
// inherited editor.
const znAppliedLoadImage::Shape& znAppliedForceImage::ArrowShape() {
  static const Shape shape{{{0, 0},
                            {-0.4, 0.3},
                            {-0.4, 0.1},
                            {-1.0, 0.1},
                            {-1.0, -0.1},
                            {-0.4, -0.1},
                            {-0.4, -0.3},
                            {0, 0}}};
  return shape;
}

double znAppliedForceImage::DrawArrow(tqDC* dc, const znViewGeometry* geometry,
                                      znAppliedForce& force, const s_point& tip,
                                      const s_vector& direction) {
  const int pointSize = force.GetDisplayProperties()->GetPointSize(force.GetDisplayCategory());
  // The strength plays no part in the size: a unit of 12 pixels and point size 1 give 24 pixels
  // for any force.
  const double length = ArrowUnit(dc, geometry, force) * (pointSize + 1);
  // The shape's tip is at the origin, which turning and scaling leave in place, so the translation
  // puts it exactly on `tip`.
  const transform to = transform::translation(tip) * transform::uniform_scaling(length) *
                       transform::rotation(direction.x, direction.y);
  DrawShapes(dc, geometry, force, ArrowShape(), {to});
  return length;
}

void znAppliedForceImage::Draw(tqDC* dc, const znViewGeometry* geometry,
                               const znItemHandle& handle) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const auto force = LockAs<znAppliedForce>(handle);
  if (!force) return;
  PointForce* object = nullptr;
  s_vector along(0, 0);
  if (AppliedForce* applied = force->AsAppliedForce()) {
    object = applied;
    along = applied->StoredNumericForce();
  } else if (AppliedForceAlongVector* vector = force->AsAppliedForceAlongVector()) {
    object = vector;
    along = vector->VectorDirection();
  } else if (FrictionForce* friction = force->AsFrictionForce()) {
    object = friction;
    // Friction acts against the motion, hence the minus sign; a negative magnitude would turn the
    // arrow round.
    along = -(friction->NumericMagnitude() * friction->StoredNumericVelocity());
  }
  if (!object) return;
  const s_point at = ForceObject::TargetPosition(object->Target());
  // The model's y axis points up, the device's down.
  const s_vector d = s_vector(along.x, -along.y).normalized();
  const s_point device = geometry->ModelToDeviceReal(at);
  const s_point tip(ZQReal(std::round(device.x.value)), ZQReal(std::round(device.y.value)));
  // How far the item's own position lies from the point of action, in device terms; it shifts the
  // label but not the arrow.
  const s_vector offset = geometry->ModelToDeviceExact(force->GetPosition(false) - at);
  const double length = DrawArrow(dc, geometry, *force, tip, d);
  // The arrow runs back from the tip, so -d together with its length leads to the tail.
  DrawValueLabel(dc, geometry, *force, force->GetValue(), tip, -d, length, offset);
}

void znAppliedForceImage::LayOut(tqDC*, const znViewGeometry*, const znItemHandle& handle) {
  if (const auto force = LockAs<znAppliedForce>(handle)) force->RefreshValue();
}

wxString znAppliedForceImage::ValueText(znItem& item) const {
  auto* force = AsPtr<znAppliedForce>(&item);
  // An item of another type gives an empty text rather than a failure.
  return force ? force->GetValueText() : wxString();
}
