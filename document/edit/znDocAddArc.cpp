// The arc add: the piece of a circle or conic between two of its points, the points made at the
// given parameters when the caller has none.
#include "document/edit/znDocAddArc.h"

#include <wx/intl.h>

#include <cmath>

#include "document/edit/znDocAddPoint.h"
#include "document/edit/znDocAddRelation.h"
#include "document/edit/znEditAddContext.h"
#include "document/edit/znEditSolveLock.h"
#include "document/items/znArc.h"
#include "document/model/znDocUndo.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gpoint.h"
#include "geometry/symbolic/SymFigureEngine.h"

namespace {

bool IsPoint(const std::shared_ptr<znItem>& item) {
  return item && Is<gpoint>(item->GetGeometry().Get());
}

bool Visible(const znItem& item) {
  const znDisplayProperties* own = const_cast<znItem&>(item).GetDisplayProperties();
  return (own ? *own : znDisplayProperties()).GetVisible(item.GetDisplayCategory());
}

}  // namespace

std::shared_ptr<znItem> znDocAddArc::Add(const znItemHandle& circle, const ZQReal& start,
                                         const ZQReal& end, std::shared_ptr<znItem> startPoint,
                                         std::shared_ptr<znItem> endPoint, bool wholeTurn) {
  const auto curve = circle.lock();
  const gobject_ptr object = curve ? curve->GetGeometry() : gobject_ptr();
  if (!object || !(Is<gcircle>(object.Get()) || dynamic_cast<gellipse*>(object.Get())) ||
      !context_.HasItemSet())
    return nullptr;
  SymFigureEngine* const engine = context_.FigureEngine();
  if (!engine) return nullptr;
  // A given end that is not a point, or one made at a parameter that is not finite, is refused
  // before anything changes.
  if ((startPoint && !IsPoint(startPoint)) || (endPoint && !IsPoint(endPoint))) return nullptr;
  if ((!startPoint && !std::isfinite(start.value)) || (!endPoint && !std::isfinite(end.value)))
    return nullptr;
  znDocUndo undo(context_.StepDocument(), wxGetTranslation("Add Arc"));
  znEditSolveLock lock(&context_);
  znDocAddPoint points(context_);
  if (!startPoint) startPoint = points.Add(object->point_at(start), 1, ZQReal(0));
  if (wholeTurn) endPoint = startPoint;
  if (!endPoint) endPoint = points.Add(object->point_at(end), 1, ZQReal(0));
  if (!IsPoint(startPoint) || !IsPoint(endPoint)) return nullptr;
  // Tying the ends to a hidden circle must not show it.
  const bool visible = Visible(*curve);
  znDocAddRelation relations(context_);
  relations.AddIncidence(startPoint, curve);
  relations.AddIncidence(endPoint, curve);
  if (Visible(*curve) != visible) context_.SetItemHidden(curve, !visible);
  const gobject_ptr arc = engine->add_arc(object.Get());
  if (!arc) return nullptr;
  engine->add_curve_point(arc.Get(), startPoint->GetGeometry().Get(), 0);
  engine->add_curve_point(arc.Get(), endPoint->GetGeometry().Get(), -1);
  auto item = std::make_shared<znArc>(arc, curve, startPoint, endPoint);
  context_.AddItem(item);
  // The ends stay pickable above the arc.
  context_.BringToFront(startPoint);
  context_.BringToFront(endPoint);
  context_.MarkModified();
  undo.discard = 0;
  return item;
}
