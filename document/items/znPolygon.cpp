// The polygon item: a filled region bounded by straight sides and sides along curves, over the
// engine's curvilinear polygon.
#include "document/items/znPolygon.h"

#include <algorithm>
#include <cmath>

#include <wx/intl.h>

#include "geometry/numeric/s_region.h"
#include "geometry/solver/gcurve.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/solver/gcurvilinear_polygon.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/symbolic/SymGPolygonSegment.h"

namespace znPolygonLocal {

// Samples along a curved side; the first and last are the side's own ends.
constexpr int kCurveSamples = 64;

// Callers take a null result to mean that there is no polygon to work on.
const gcurvilinear_polygon* Polygon(const gobject_ptr& object) {
  return As<gcurvilinear_polygon>(object.Get());
}

// The sides in list order.
template <class F>
void EachSide(const gcurvilinear_polygon& polygon, F&& f) {
  // List entries that are not polygon segments are passed over.
  for (gob_cursor walk = polygon.sides.cursor(); gobject* o = gob_list::first_unlocked(walk);)
    if (auto* side = dynamic_cast<gpolygon_segment*>(o)) f(*side);
}

// The curve a curved side runs along; null for a straight side.
const gobject* SideCurve(const gpolygon_segment& side) {
  const auto* curved = dynamic_cast<const SymGCurveApproximationPolygonSegment*>(&side);
  if (!curved || !Is<SymGCurveApproximationPolygonSegment>(&side)) return nullptr;
  const auto* approximation =
      dynamic_cast<const gcurve_approximation*>(curved->approximation.Get());
  // Also null when the approximation is missing or of another kind; BuildOutline then treats the
  // side as straight.
  return approximation ? approximation->curve.Get() : nullptr;
}

}  // namespace znPolygonLocal

znPolygon::znPolygon(const gobject_ptr& object) : object_(object) {}

znPolygon::~znPolygon() = default;

wxString znPolygon::GetTypeName() const {
  return wxGetTranslation("polygon");
}

bool znPolygon::ReplaceGeometry(const gobject_ptr& object) {
  if (!Is<gcurvilinear_polygon>(object.Get())) return false;
  object_ = object;
  return true;
}

bool znPolygon::GetNumericPosition(s_vector& at) const {
  s_point anchor;
  if (!FindAnchorPoint(anchor)) return false;
  at = anchor;
  return true;
}

// Averages the first end of each side, which is the mean of the corners and not the centre of the
// area. Corners (0, 0), (4, 0), (4, 3) and (0, 3) give (2, 1.5). Sides without a first end are
// left out, and if none has one the anchor stays unchanged.
bool znPolygon::FindAnchorPoint(s_point& anchor) const {
  const gcurvilinear_polygon* polygon = znPolygonLocal::Polygon(object_);
  if (!polygon) return false;
  double x = 0, y = 0;
  int n = 0;
  znPolygonLocal::EachSide(*polygon, [&](const gpolygon_segment& side) {
    if (!side.end1) return;
    const s_point p = side.end1->position();
    x += p.x.value;
    y += p.y.value;
    ++n;
  });
  if (n == 0) return false;
  anchor = s_point(x / n, y / n);
  return true;
}

// Follows the sides in list order. A straight side adds only its start, because the next side
// brings the following corner; a curved side adds both ends with samples between them. The first
// point is not repeated at the end.
void znPolygon::BuildOutline(std::vector<s_point>& outline, const s_region& region) const {
  using namespace znPolygonLocal;
  outline.clear();
  const gcurvilinear_polygon* polygon = Polygon(object_);
  if (!polygon) return;
  EachSide(*polygon, [&](const gpolygon_segment& side) {
    if (!side.end1 || !side.end2) return;
    const s_point start = side.end1->position(), end = side.end2->position();
    const gobject* curve = SideCurve(side);
    // Without a valid region to limit the samples, a curved side is drawn like a straight one.
    if (!curve || !region.valid) {
      outline.push_back(start);
      return;
    }
    ZQReal t1 = nearest_curve_parameter(*curve, start), t2 = nearest_curve_parameter(*curve, end);
    s_point p1 = curve->point_at(t1), p2 = curve->point_at(t2);
    // P1 belongs at the start corner.
    if ((end - p1).length().value < (start - p1).length().value) {
      std::swap(t1, t2);
      std::swap(p1, p2);
    }
    // Samples are taken with the parameter rising, then reversed if the side runs the other way.
    // For t1 = 5 and t2 = 1 they run from near 1 to near 5 and are turned round, so that they lead
    // from p1 to p2, which are not swapped here.
    const bool backwards = t1.value > t2.value;
    if (backwards) std::swap(t1, t2);
    std::vector<s_point> samples;
    for (int i = 1; i < kCurveSamples; ++i) {
      const double t = t1.value + (t2.value - t1.value) * i / kCurveSamples;
      const s_point q = curve->point_at(ZQReal(t));
      // Only the inner samples are tested against the region; p1 and p2 are added below even if
      // they lie outside it.
      if (!region.contains(q)) continue;
      if (!samples.empty() && (q - samples.back()).length().value <= 0) continue;
      samples.push_back(q);
    }
    if (backwards) std::reverse(samples.begin(), samples.end());
    outline.push_back(p1);
    outline.insert(outline.end(), samples.begin(), samples.end());
    outline.push_back(p2);
  });
}

int znPolygon::CountCurvedSides() const {
  const gcurvilinear_polygon* polygon = znPolygonLocal::Polygon(object_);
  int n = 0;
  if (polygon)
    znPolygonLocal::EachSide(*polygon, [&](const gpolygon_segment& side) {
      // Counts by the type of the side alone, so a curved side whose curve cannot be found is
      // included although BuildOutline draws it straight.
      if (Is<SymGCurveApproximationPolygonSegment>(&side)) ++n;
    });
  return n;
}
