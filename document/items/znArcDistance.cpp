// The base of the arc-distance items: the length of an arc item along the arc, between its
// start and end points.
#include "document/items/znArcDistance.h"

#include "document/items/znArc.h"
#include "document/items/znCircle.h"
#include "document/items/znCurveAttachment.h"
#include "document/items/znItemCast.h"
#include "document/items/znTwoPointAttachment.h"

znArcDistance::znArcDistance(const znItemHandle& startPoint, const znItemHandle& endPoint,
                             const znItemHandle& arcItem)
    : znDistance(startPoint, endPoint), arc(arcItem) {
  const auto held = arc.lock();
  const auto* arcOf = AsPtr<const znArc>(held.get());
  if (!arcOf) return;
  const auto curve = arcOf->GetCurve().lock();
  if (Is<znCircle>(curve) && curve->GetGeometry()) {
    // The label hangs on the arc alone (both entries of the parent list name it) and slides
    // along it.
    SetParent(arc, 0);
    SetParent(arc, 1);
    arcOnly = true;
    SetAttachment(std::make_shared<znCurveAttachment>());
    return;
  }
  SetParent(arc, 2);
  if (const auto twoPoint = std::dynamic_pointer_cast<znTwoPointAttachment>(GetAttachment()))
    twoPoint->clampNegative = false;
}

znArcDistance::~znArcDistance() = default;

s_point znArcDistance::GetEndPoint(int index) const {
  const auto held = arc.lock();
  const auto* arcOf = AsPtr<const znArc>(held.get());
  s_point point(0, 0);
  if (!arcOf) return point;
  if (index == 0 && arcOf->GetStartPointPosition(point)) return point;
  if (index == 1 && arcOf->GetEndPointPosition(point)) return point;
  return s_point(0, 0);
}

void znArcDistance::GetParents(std::list<znItemHandle>& parents, const znItemLookup* lookup) const {
  if (!arcOnly) {
    znDistance::GetParents(parents, lookup);
    return;
  }
  parents.assign(1, arc);
}

bool znArcDistance::Connects(const gobject_ptr& a, const gobject_ptr& b) const {
  if (arcOnly) return false;
  return znDistance::Connects(a, b);
}

gobject_ptr znArcDistance::GetArcGeometry() const {
  const auto held = arc.lock();
  return held ? held->GetGeometry() : gobject_ptr();
}

bool znArcDistance::HasArc(const gobject_ptr& object) const {
  const gobject_ptr own = GetArcGeometry();
  return own && own.Get() == object.Get();
}
