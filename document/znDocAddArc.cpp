// The arc add of the document: the piece of a circle or conic between two of its points, the
// points made at the given parameters when the caller has none.
#include <wx/intl.h>

#include <cmath>

#include "document/items/znArc.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gpoint.h"

namespace znDocAddArcLocal {

bool IsPoint(const std::shared_ptr<znItem>& item) {
  return item && Is<gpoint>(item->GetGeometry().Get());
}

bool Visible(const znItem& item) {
  const znDisplayProperties* own = const_cast<znItem&>(item).GetDisplayProperties();
  return (own ? *own : znDisplayProperties()).GetVisible(item.GetDisplayCategory());
}

}  // namespace znDocAddArcLocal

std::shared_ptr<znItem> znDoc::AddArc(const znItemHandle& circle, const ZQReal& start,
                                      const ZQReal& end, std::shared_ptr<znItem> startPoint,
                                      std::shared_ptr<znItem> endPoint) {
  using namespace znDocAddArcLocal;
  const auto curve = circle.lock();
  const gobject_ptr object = curve ? curve->GetGeometry() : gobject_ptr();
  if (!object || !(Is<gcircle>(object.Get()) || dynamic_cast<gellipse*>(object.Get())) ||
      !itemSet || !GetEngine())
    return nullptr;
  // A given end that is not a point, or one made at a parameter that is not finite, is refused
  // before anything changes.
  if ((startPoint && !IsPoint(startPoint)) || (endPoint && !IsPoint(endPoint))) return nullptr;
  if ((!startPoint && !std::isfinite(start.value)) || (!endPoint && !std::isfinite(end.value)))
    return nullptr;
  znDocUndo undo(this, wxGetTranslation("Add Arc"));
  znDocResolveConstraints lock(this);
  if (!startPoint) startPoint = AddPoint(object->point_at(start), 1, ZQReal(0));
  if (!endPoint) endPoint = AddPoint(object->point_at(end), 1, ZQReal(0));
  if (!IsPoint(startPoint) || !IsPoint(endPoint)) return nullptr;
  // Tying the ends to a hidden circle must not show it.
  const bool visible = Visible(*curve);
  AddIncidence(startPoint, curve);
  AddIncidence(endPoint, curve);
  if (Visible(*curve) != visible) SetItemHidden(curve, !visible);
  const gobject_ptr arc = engine->add_arc(object.Get());
  if (!arc) return nullptr;
  engine->add_curve_point(arc.Get(), startPoint->GetGeometry().Get(), 0);
  engine->add_curve_point(arc.Get(), endPoint->GetGeometry().Get(), -1);
  auto item = std::make_shared<znArc>(arc, curve, startPoint, endPoint);
  itemSet->Add(item);
  // The ends stay pickable above the arc.
  itemSet->Arrange({startPoint}, 0);
  itemSet->Arrange({endPoint}, 0);
  Modify(true);
  undo.discard = 0;
  return item;
}
