// The tangent add: a free line near the tangent of a circle, conic or curve at a point, held by
// a tangency (and, for circles and conics, an incidence of the point).
#include "document/edit/znDocAddTangentToCurve.h"

#include <wx/intl.h>

#include "document/edit/znDocAddParts.h"
#include "document/edit/znDocAddPoint.h"
#include "document/edit/znDocAddRelation.h"
#include "document/edit/znDocAddShape.h"
#include "document/edit/znDocConstructionScope.h"
#include "document/edit/znEditAddContext.h"
#include "document/items/znCircle.h"
#include "document/items/znConic.h"
#include "document/items/znItemCast.h"
#include "document/items/znPoint.h"
#include "geometry/numeric/s_line.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"

namespace {

enum class TangentCase { none, circle, conic, curve };

TangentCase CaseOf(const gobject* object) {
  if (Is<gcircle>(object)) return TangentCase::circle;
  if (Is<gcentral_conic>(object)) return TangentCase::conic;
  return InFamily(object, graph_family::curve) ? TangentCase::curve : TangentCase::none;
}

}  // namespace

std::shared_ptr<znItem> znDocAddTangentToCurve::Add(const znItemHandle& curve,
                                                    std::shared_ptr<znItem>& point) {
  const auto curveItem = curve.lock();
  const gobject_ptr object = curveItem ? curveItem->GetGeometry() : gobject_ptr();
  const TangentCase kind = CaseOf(object.Get());
  // A curve without a tangent (a line, a point) is refused before anything is placed.
  if (kind == TangentCase::none || !context_.HasItemSet() || !context_.FigureEngine())
    return nullptr;
  const auto circleItem = AsPtr<znCircle>(curveItem);
  const auto conicItem = AsPtr<znConic>(curveItem);
  if ((kind == TangentCase::circle && !circleItem) || (kind == TangentCase::conic && !conicItem))
    return nullptr;
  znDocConstructionScope scope(context_, wxGetTranslation("Add Tangent to Curve"));
  znDocAddRelation relations(context_);
  znDocAddShape shapes(context_);
  std::shared_ptr<znItem> placed;
  if (!Is<znPoint>(point)) {
    s_vector at(0, 0);
    s_point position = curveItem->GetAnchorPoint();
    if (curveItem->GetNumericPosition(at)) position = s_point(at.x, at.y);
    placed = znDocAddPoint(context_).Add(position, 1, ZQReal(0));
    if (!Is<znPoint>(placed)) return nullptr;
    point = placed;
    relations.AddIncidence(curveItem, point);
  }
  const s_point p = point->GetAnchorPoint();
  std::shared_ptr<znItem> line, tangency;
  if (kind == TangentCase::circle || kind == TangentCase::conic) {
    // Through the point, with the radius direction as its normal.
    const s_point c = circleItem ? circleItem->GetCentre() : conicItem->GetCentrePosition();
    line = shapes.AddLineInfinite(s_line(s_vector(p.x - c.x, p.y - c.y), p), {});
    if (line) {
      relations.AddIncidence(point, line);
      tangency = relations.AddTangency(curveItem, line, point);
    }
  } else {
    if (!znDocAddParts::ShowFound(context_,
                                  context_.FindEquivalentRelation(znEditRelation::incidence,
                                                                  point->GetGeometry(), object)))
      relations.AddIncidence(point, curveItem);
    line = shapes.AddLineInfinite(s_line(s_vector(0, 1), p), {});
    if (line) tangency = relations.AddTangency(curveItem, line, point);
  }
  if (tangency) {
    scope.Keep();
    return line;
  }
  // Only what this add made goes again: the line, and the point it placed.
  znDocAddParts::RemoveAuxiliary(context_, line);
  znDocAddParts::RemoveAuxiliary(context_, placed);
  if (placed) point.reset();
  return nullptr;
}
