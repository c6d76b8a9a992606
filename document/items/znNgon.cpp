// The regular polygon item: n sides about a centre point through a radius point, one of its
// vertices, over the engine's n-gon object.
#include "document/items/znNgon.h"

#include <wx/intl.h>

#include "document/items/znItemCast.h"
#include "document/items/znItemDocument.h"
#include "document/items/znPoint.h"
#include "geometry/solver/gngon.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/symbolic/SymGNgon.h"

// Answers questions about a regular polygon from the engine object behind the item and from
// handles to its two defining points. The point getters lock their handle on each call, so a point
// that is gone shows up as a null object, and IsBuiltOn relies on that. The count and the label
// segment come from the symbolic form of the engine object when it has one; a valid cached segment
// takes precedence over both vertices.
znNgon::znNgon(const gobject_ptr& object, const gobject_ptr& companion, znItemDocument* document,
               const SymScalar& count, const znItemHandle& centrePoint, const znItemHandle& radius)
    : znPolyLineCollection(object, companion, document, count),
      centre(centrePoint),
      radiusPoint(radius) {}

wxString znNgon::GetTypeName() const {
  return wxGetTranslation("N-gon");
}

void znNgon::GetPropertyMasks(znDisplayPropertyMask& extra, znDisplayPropertyMask& allowed) const {
  extra = DP_FILL_GROUP;
  allowed = znDisplayPropertyMask::All();
}

SymScalar znNgon::GetCount() const {
  gobject* object = GetGeometry().Get();
  // An object that is no n-gon yields a scalar around a null value, not a count of zero.
  if (!Is<gngon>(object)) return SymScalar(static_cast<RValue*>(nullptr));
  // The symbolic form goes first because the fallback below only wraps the plain corner number.
  if (const auto* symbolic = dynamic_cast<const SymGNgon*>(object))
    return symbolic->ParameterScalar();
  return SymScalar(As<gngon>(object)->corner_count);
}

bool znNgon::GetLabelSegment(s_point& first, s_point& second) const {
  if (cacheValid) {
    first = cachedFirst;
    second = cachedSecond;
    return true;
  }
  const auto* ngon = dynamic_cast<const SymGNgon*>(GetGeometry().Get());
  if (!ngon) return false;
  const gobject* a = ngon->VertexPoint(0);
  // With vertices 0 to 5 of a hexagon present, the segment is the closing side between 5 and 0.
  const gobject* b = ngon->VertexPoint(ngon->HighestIndex());
  if (!a || !b) return false;
  first = a->position();
  second = b->position();
  return true;
}

void znNgon::Delete(znItemDocument& document) {
  ReleaseSelectedVertices(document);
  document.RemoveSelection();
}

namespace znNgonLocal {

gobject_ptr PointObject(const znItemHandle& handle) {
  const auto point = AsPtr<znPoint>(handle.lock());
  return point ? point->GetGeometry() : gobject_ptr();
}

}  // namespace znNgonLocal

gobject_ptr znNgon::GetCentreObject() const {
  return znNgonLocal::PointObject(centre);
}

gobject_ptr znNgon::GetRadiusPointObject() const {
  return znNgonLocal::PointObject(radiusPoint);
}

bool znNgon::IsBuiltOn(const gobject_ptr& centreObject, const gobject_ptr& radiusObject) const {
  const gobject_ptr c = GetCentreObject(), r = GetRadiusPointObject();
  // Both points must exist: without the null tests, two missing points would match two null
  // arguments.
  return c && r && c.Get() == centreObject.Get() && r.Get() == radiusObject.Get();
}
