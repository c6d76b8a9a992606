// The renderer of applied torques: two filled curved arrows, one the other turned by half a
// turn, about the middle of the line the torque acts on, with the torque's value beside them.
#include "render/renderers/znAppliedTorqueImage.h"

#include <cmath>

#include "document/items/znAppliedTorque.h"
#include "document/items/znDisplayProperties.h"
#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "geometry/numeric/transform.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"

namespace znAppliedTorqueImage_cpp {

constexpr int kArcPoints = 37;  // 0 to 180 degrees in steps of 5
constexpr int kHeadBase = 9;    // 45 degrees

// Steps count from the positive x axis, 36 to the half turn: step 9 at radius 0.6 gives about
// (0.424, 0.424), step 36 gives (-0.6, 0).
wxPoint2DDouble ArcPoint(double radius, int step) {
  const double angle = step * M_PI / 36;
  return wxPoint2DDouble(radius * std::cos(angle), radius * std::sin(angle));
}

}  // namespace znAppliedTorqueImage_cpp

const znAppliedLoadImage::Shape& znAppliedTorqueImage::ArrowShape() {
  using namespace znAppliedTorqueImage_cpp;
  // Built on the first call and shared by later ones, so the reference handed out does not depend
  // on a renderer object.
  static const Shape shape = [] {
    std::vector<wxPoint2DDouble> band;
    band.emplace_back(0.55, 0.1);
    band.push_back(ArcPoint(0.8, kHeadBase));
    // Out along the outer edge from 45 to 180 degrees, then back along the inner one. With the
    // points at radii 0.8 and 0.2 this closes one outline: the band is 0.2 wide, the base of the
    // head 0.6.
    for (int i = kHeadBase; i < kArcPoints; ++i) band.push_back(ArcPoint(0.6, i));
    for (int i = kArcPoints - 1; i >= kHeadBase; --i) band.push_back(ArcPoint(0.4, i));
    band.push_back(ArcPoint(0.2, kHeadBase));
    band.emplace_back(0.55, 0.1);
    return Shape{band};
  }();
  return shape;
}

void znAppliedTorqueImage::Draw(tqDC* dc, const znViewGeometry* geometry,
                                const znItemHandle& handle) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const auto torque = LockAs<znAppliedTorque>(handle);
  if (!torque || !torque->AsAppliedTorque()) return;
  const auto line = AsPtr<znLine>(torque->GetParent(0).lock());
  if (!line) return;
  s_point centre(0, 0);
  s_vector along(0, 0);
  s_point first, second;
  if (Is<znLineSegment>(line) && line->GetFirstPoint(first) && line->GetSecondPoint(second)) {
    centre = s_point(ZQReal((first.x.value + second.x.value) / 2),
                     ZQReal((first.y.value + second.y.value) / 2));
    along = second - first;
  } else if (!Is<znLineSegment>(line)) {
    line->FindAnchorPoint(centre);
    along = line->GetDirection();
  }
  const s_point device = geometry->ModelToDeviceReal(centre);
  // Both arrows and the label start from this one whole pixel, so rounding cannot shift them
  // against each other.
  const s_point middle(ZQReal(std::round(device.x.value)), ZQReal(std::round(device.y.value)));
  const s_vector u = geometry->ModelToDeviceExact(along).normalized();
  // Measured from the unrounded centre: how far the torque's position lies from the middle, in
  // device units.
  const s_vector offset = geometry->ModelToDeviceExact(torque->GetPosition(false) - centre);
  const int pointSize = torque->GetDisplayProperties()->GetPointSize(torque->GetDisplayCategory());
  // The shape's coordinates are fractions of this size: a character width of 7 gives the unit 10,
  // and a point size of 2 then gives 20, so the band runs about 10 pixels from the middle.
  const double size = ArrowUnit(dc, geometry, *torque) * pointSize;
  const transform scale = transform::translation(middle) * transform::uniform_scaling(size);
  DrawShapes(dc, geometry, *torque, ArrowShape(),
             {scale * transform::rotation(u.x, u.y), scale * transform::rotation(-u.x, -u.y)});
  DrawValueLabel(dc, geometry, *torque, torque->GetValue(), middle, u.unit_normal(), size, offset);
}

// Draw shows GetValue() without refreshing it, so a changed torque needs this call first. The
// context and geometry are not used.
void znAppliedTorqueImage::LayOut(tqDC*, const znViewGeometry*, const znItemHandle& handle) {
  const auto torque = LockAs<znAppliedTorque>(handle);
  if (torque && torque->AsAppliedTorque()) torque->RefreshValue();
}

wxString znAppliedTorqueImage::ValueText(znItem& item) const {
  auto* torque = AsPtr<znAppliedTorque>(&item);
  return torque ? torque->GetValueText() : wxString();
}
