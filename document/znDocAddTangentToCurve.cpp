// The tangent add of the document: a free line near the tangent of a circle, conic or curve at
// a point, held by a tangency (and, for circles and conics, an incidence of the point).
#include <wx/intl.h>

#include "document/items/znCircle.h"
#include "document/items/znConic.h"
#include "document/items/znItemCast.h"
#include "document/items/znPoint.h"
#include "document/znDoc.h"
#include "document/znDocConstructionScope.h"
#include "document/znDocFindEquivalentIncidenceVisitor.h"
#include "geometry/numeric/s_line.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"

namespace znDocAddTangentToCurveLocal {

enum class TangentCase { none, circle, conic, curve };

TangentCase CaseOf(const gobject* object) {
  if (Is<gcircle>(object)) return TangentCase::circle;
  if (Is<gcentral_conic>(object)) return TangentCase::conic;
  return InFamily(object, graph_family::curve) ? TangentCase::curve : TangentCase::none;
}

void RemoveObject(znDoc& document, const std::shared_ptr<znItem>& item) {
  const gobject_ptr object = item ? item->GetGeometry() : gobject_ptr();
  if (object && document.engine)
    document.engine->remove_object(object.Get(), document.engine->object_creation_handler(), false);
}

}  // namespace znDocAddTangentToCurveLocal

std::shared_ptr<znItem> znDoc::AddTangentToCurve(const znItemHandle& curve,
                                                 std::shared_ptr<znItem>& point) {
  using namespace znDocAddTangentToCurveLocal;
  const auto curveItem = curve.lock();
  const gobject_ptr object = curveItem ? curveItem->GetGeometry() : gobject_ptr();
  const TangentCase kind = CaseOf(object.Get());
  // A curve without a tangent (a line, a point) is refused before anything is placed.
  if (kind == TangentCase::none || !itemSet || !GetEngine()) return nullptr;
  const auto circleItem = AsPtr<znCircle>(curveItem);
  const auto conicItem = AsPtr<znConic>(curveItem);
  if ((kind == TangentCase::circle && !circleItem) || (kind == TangentCase::conic && !conicItem))
    return nullptr;
  znDocConstructionScope scope(this, wxGetTranslation("Add Tangent to Curve"));
  std::shared_ptr<znItem> placed;
  if (!Is<znPoint>(point)) {
    s_vector at(0, 0);
    s_point position = curveItem->GetAnchorPoint();
    if (curveItem->GetNumericPosition(at)) position = s_point(at.x, at.y);
    placed = AddPoint(position, 1, ZQReal(0));
    if (!Is<znPoint>(placed)) return nullptr;
    point = placed;
    AddIncidence(curveItem, point);
  }
  const s_point p = point->GetAnchorPoint();
  std::shared_ptr<znItem> line, tangency;
  if (kind == TangentCase::circle || kind == TangentCase::conic) {
    // Through the point, with the radius direction as its normal.
    const s_point c = circleItem ? circleItem->GetCentre() : conicItem->GetCentrePosition();
    line = AddLineInfinite(s_line(s_vector(p.x - c.x, p.y - c.y), p), {});
    if (line) {
      AddIncidence(point, line);
      tangency = AddTangency(curveItem, line, point);
    }
  } else {
    FindEquivalentIncidenceVisitor search(this, point->GetGeometry(), object);
    Accept(search, false);
    if (const auto found = search.GetFound().lock())
      SetItemHidden(found, false);
    else
      AddIncidence(point, curveItem);
    line = AddLineInfinite(s_line(s_vector(0, 1), p), {});
    if (line) tangency = AddTangency(curveItem, line, point);
  }
  if (tangency) {
    scope.Keep();
    return line;
  }
  // Only what this add made goes again: the line, and the point it placed.
  RemoveObject(*this, line);
  RemoveObject(*this, placed);
  if (placed) point.reset();
  return nullptr;
}
