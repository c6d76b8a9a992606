// The curve approximation item: a chain of control points the engine keeps on a curve between
// two end points, with the point and segment items made with it.
#include "document/items/znCurveApproximation.h"

#include <wx/intl.h>

#include "document/items/znItemDocument.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/symbolic/SymGCurveApproximation.h"

// Describes a curve replaced by a chain of control points: the base receives the object,
// companion, document and count, and this class adds the parameter range, the curve and the end
// point items. Count and closedness are read from the approximation object at each call, and so
// are the ends unless a valid cache supplies them.
znCurveApproximation::znCurveApproximation(const gobject_ptr& object, const gobject_ptr& companion,
                                           znItemDocument* document, const SymScalar& count,
                                           const znItemHandle& curveItem, const ZQReal& start,
                                           const ZQReal& end, const znItemHandle& first,
                                           const znItemHandle& last)
    : znPolyLineCollection(object, companion, document, count),
      startParameter(start),
      endParameter(end),
      curve(curveItem),
      startPoint(first),
      endPoint(last) {}

wxString znCurveApproximation::GetTypeName() const {
  return wxGetTranslation("curve approximation");
}

SymScalar znCurveApproximation::GetCount() const {
  const auto* approximation = dynamic_cast<const SymGCurveApproximation*>(GetGeometry().Get());
  return approximation ? approximation->CountScalar() : SymScalar(static_cast<RValue*>(nullptr));
}

// The item itself is not passed on, so the document's selection at the time of the call decides
// what is removed.
void znCurveApproximation::Delete(znItemDocument& document) {
  document.RemoveSelection();
}

bool znCurveApproximation::GetEndPoints(s_point& first, s_point& second) const {
  // The cached pair is used even without an approximation object, so code that changes the chain
  // must clear cacheValid or the old ends come back.
  if (cacheValid) {
    first = cachedFirst;
    second = cachedSecond;
    return true;
  }
  const auto* approximation = dynamic_cast<const SymGCurveApproximation*>(GetGeometry().Get());
  if (!approximation) return false;
  // In an open chain with highest index 5, first comes from control point 5 and second from -1.
  const gobject* a = approximation->ControlPoint(approximation->HighestIndex());
  const gobject* b = approximation->ControlPoint(approximation->closed ? 0 : -1);
  // Both points are checked before either output is written, so a failure never changes just one
  // of them.
  if (!a || !b) return false;
  first = a->position();
  second = b->position();
  return true;
}

bool znCurveApproximation::IsClosed() const {
  const auto* approximation = As<gcurve_approximation>(GetGeometry().Get());
  return approximation && approximation->closed != 0;
}
