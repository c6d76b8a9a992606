// The renderer of arc items: an arc of a circle through the context's arc primitive, any other
// arc from its cached polyline; arrowheads at its start, end, both ends or middle.
#include "render/renderers/znArcImage.h"

#include <wx/brush.h>

#include <cmath>

#include "document/items/znArc.h"
#include "document/items/znDisplayProperties.h"
#include "geometry/solver/gcircle.h"
#include "geometry/symbolic/SymGPoint.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/tqPenBrushScope.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/ItemStyle.h"

namespace znArcImage_cpp {

constexpr int kArcKey = 1;

// The unit device direction of a model vector reversed; (0, 0) for a vector of no length.
s_vector ReversedDeviceDirection(const znViewGeometry& geometry, const s_vector& v) {
  const s_vector d = geometry.ModelToDeviceExact(v);
  const double length = std::hypot(d.x.value, d.y.value);
  // An infinite or NaN length gives the zero vector too. An arrow built on it has both ends in the
  // same place instead of at undefined coordinates.
  if (!(length > 0) || !std::isfinite(length)) return s_vector(0, 0);
  return s_vector(-d.x.value / length, -d.y.value / length);
}

// A negative k steps against d; DrawArrows uses this with its reversed tangents to step forward
// along the arc.
s_point Along(const s_point& p, double k, const s_vector& d) {
  return s_point(p.x.value + k * d.x.value, p.y.value + k * d.y.value);
}

// The circular arc from one model point to the other about the centre, outline only.
void DrawCircleArc(tqDC* dc, const znViewGeometry& geometry, znArc& arc, const s_point& from,
                   const s_point& to, const s_point& centre) {
  // Confines the pen and brush set below to this function, so drawing one arc does not change the
  // style of what follows.
  const tqPenBrushScope saved(dc, true);
  dc->SetTargetKey(kArcKey);
  dc->SetBrush(*wxTRANSPARENT_BRUSH);
  dc->SetPen(MakeItemPen(*arc.GetDisplayProperties(), arc.GetDisplayCategory(), &geometry));
  dc->DrawArc(geometry.ModelToDeviceReal(from), geometry.ModelToDeviceReal(to),
              geometry.ModelToDeviceReal(centre));
}

}  // namespace znArcImage_cpp

// Accepts any gbasic_circle, a wider test than the gcircle that DrawCurveAtValue needs. The result
// is a borrowed pointer and must not outlive the curve's geometry object.
const gbasic_circle* znArcImage::GetArcCircle(const znArc& arc) {
  const std::shared_ptr<znItem> curve = arc.GetCurve().lock();
  if (!curve) return nullptr;
  const gobject_ptr object = curve->GetGeometry();
  return dynamic_cast<const gbasic_circle*>(object.Get());
}

bool znArcImage::IsCircularArc(const znItemHandle& item) const {
  const std::shared_ptr<znArc> arc = LockAs<znArc>(item);
  return arc && GetArcCircle(*arc);
}

void znArcImage::LayOut(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) {
  // A circular arc is drawn straight from its ends and centre, so it needs no cached polyline;
  // other arcs must be laid out before DrawCurve.
  if (!IsCircularArc(item)) znLineCacheItemImage::LayOut(dc, geometry, item);
}

void znArcImage::DrawCurve(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                           const ZQReal& start, const ZQReal& end) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const std::shared_ptr<znArc> arc = LockAs<znArc>(item);
  if (!arc) return;
  if (const gbasic_circle* circle = GetArcCircle(*arc)) {
    s_point from(0, 0), to(0, 0);
    // Equal parameters stand for the whole arc, taken from the item's own end points; different
    // ones select the part of the circle between them.
    if (start == end) {
      arc->GetStartPointPosition(from);
      arc->GetEndPointPosition(to);
    } else {
      from = circle->point_at(start);
      to = circle->point_at(end);
    }
    znArcImage_cpp::DrawCircleArc(dc, *geometry, *arc, from, to, circle->as_circle().centre);
  } else {
    znLineCacheItemImage::DrawCurve(dc, geometry, item, start, end);
  }
  const znDisplayProperties& properties = *arc->GetDisplayProperties();
  const int category = arc->GetDisplayCategory();
  // Runs after both branches and uses the arc's own key points, so the arrows stay at the ends or
  // middle of the whole arc even when only a part was drawn.
  DrawArrows(dc, geometry, *arc, properties.GetArrowPlacement(category),
             properties.GetArrowSize(category));
}

void znArcImage::DrawCurveAtValue(tqDC* dc, const znViewGeometry* geometry,
                                  const znItemHandle& item, const znItemLookup* lookup,
                                  const SymScalar& variable, ZQReal value, const ZQReal& start,
                                  const ZQReal& end) {
  if (!dc || !dc->GetDC() || !geometry) return;
  const std::shared_ptr<znArc> arc = LockAs<znArc>(item);
  if (!arc) return;
  // Three cases follow: a curve that is no circle goes through the cached polyline, a circle that
  // is not a gcircle draws nothing, and a gcircle is evaluated at the given value.
  const auto* circle = dynamic_cast<const gcircle*>(GetArcCircle(*arc));
  if (!GetArcCircle(*arc)) {
    znLineCacheItemImage::DrawCurveAtValue(dc, geometry, item, lookup, variable, value, start, end);
    return;
  }
  if (!circle) return;
  const s_circle now = circle->as_circle();
  s_point from(0, 0), to(0, 0);
  arc->GetStartPointPosition(from);
  arc->GetEndPointPosition(to);
  // The ends keep their angles on the moved circle.
  const double a0 = std::atan2((from.y - now.centre.y).value, (from.x - now.centre.x).value);
  const double a1 = std::atan2((to.y - now.centre.y).value, (to.x - now.centre.x).value);
  const auto* centre = dynamic_cast<const SymGPoint*>(circle->centre.Get());
  const auto* rim = dynamic_cast<const SymGPoint*>(circle->radius_point.Get());
  s_point c, r;
  // Both points must be symbolic and have a value here; otherwise nothing is drawn for this value
  // of the variable.
  if (!centre || !rim || !centre->ValueAt(variable, value, c) || !rim->ValueAt(variable, value, r))
    return;
  if (!IsFiniteReal(c.x) || !IsFiniteReal(c.y) || !IsFiniteReal(r.x) || !IsFiniteReal(r.y)) return;
  // The radius is taken anew from the moved points. An arc from (5, 0) to (0, 5) about the origin
  // has the angles 0 and 90 degrees; if the centre moves to (10, 0) and the radius point to (12,
  // 0), the radius is 2 and the ends become (12, 0) and (10, 2).
  const double radius = (r - c).length().value;
  const s_point moved0(c.x.value + radius * std::cos(a0), c.y.value + radius * std::sin(a0));
  const s_point moved1(c.x.value + radius * std::cos(a1), c.y.value + radius * std::sin(a1));
  znArcImage_cpp::DrawCircleArc(dc, *geometry, *arc, moved0, moved1, c);
}

void znArcImage::DrawArrows(tqDC* dc, const znViewGeometry* geometry, znArc& arc, int placement,
                            int size) {
  using namespace znArcImage_cpp;
  // Placement 1 is the start, 2 the end, 3 the middle and 4 both ends; any other value means no
  // arrows.
  if (placement < 1 || placement > 4 || !dc || !geometry) return;
  const tqPenBrushScope saved(dc);
  const znDisplayProperties& properties = *arc.GetDisplayProperties();
  const int category = arc.GetDisplayCategory();
  dc->SetTargetKey(kArcKey);
  dc->SetPen(MakeItemPen(properties, category, geometry));
  dc->SetBrush(wxBrush(properties.GetLineColour(category), wxBRUSHSTYLE_SOLID));
  const double charWidth = GetItemCharWidth(dc, geometry, arc);
  // Arrows scale with the item's character width. At width 8 and size 2 they are 8.8 long and 3.52
  // wide; the positions use these values, while the head's dimensions are cut to 8 and 3.
  const double length = 0.55 * charWidth * size, width = 0.22 * charWidth * size;
  s_point start(0, 0), middle(0, 0), end(0, 0);
  s_vector ts(0, 0), tm(0, 0), te(0, 0);
  arc.GetKeyPoints(start, middle, end, ts, tm, te);
  const s_point s = geometry->ModelToDeviceReal(start), m = geometry->ModelToDeviceReal(middle),
                e = geometry->ModelToDeviceReal(end);
  const s_vector ds = ReversedDeviceDirection(*geometry, ts);
  const s_vector dm = ReversedDeviceDirection(*geometry, tm);
  const s_vector de = ReversedDeviceDirection(*geometry, te);
  const int w = static_cast<int>(width), l = static_cast<int>(length);
  // The tangents are reversed, so -length steps forward from the start and length steps back from
  // the end. With device tangents (1, 0) and length 10, the start arrow at (100, 50) runs from
  // (110, 50) to (100, 50), and the end arrow at (200, 50) from (190, 50) to (200, 50): both point
  // out of the arc.
  if (placement == 1 || placement == 4) dc->DrawArrow(Along(s, -length, ds), s, 1, w, l);
  if (placement == 2 || placement == 4) dc->DrawArrow(Along(e, length, de), e, 1, w, l);
  if (placement == 3) {
    // Half a length forward puts the arrow's centre, not its tip, on the middle point: at x = 150
    // with length 10 it runs from 145 to 155.
    const s_point head = Along(m, -length / 2, dm);
    dc->DrawArrow(Along(head, length, dm), head, 1, w, l);
  }
}
