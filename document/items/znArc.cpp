// The arc item: the piece of a circle or conic between two of its points, drawn from a
// parametric graph of the curve between their parameters.
#include "document/items/znArc.h"

#include <numbers>

#include <wx/intl.h>

#include "document/items/znItemCast.h"
#include "document/items/znPoint.h"
#include "engine/simplify/ParametricGraph.h"
#include "engine/simplify/SymScalarFunction.h"
#include "geometry/solver/gcurve.h"
#include "geometry/solver/gcurve_approximation.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymGCurve.h"
#include "geometry/symbolic/SymGCurveApproximation.h"

namespace {

// Turns an arc's curve and two end points into a drawable parametric graph. ArcForm finds the
// parameter range and the curve's point as expressions in T, and both graph makers wrap these into
// functions. The key points are then sampled from such a graph, while the end positions are read
// straight from the point items. The links to curve and ends are handles that must be locked at
// each use, so a vanished item leads to a false or null result.
bool ArcEndPosition(const znItemHandle& handle, s_point& position) {
  const auto item = handle.lock();
  const auto* point = AsPtr<const znPoint>(item.get());
  s_vector at(0, 0);
  if (!point || !point->GetNumericPosition(at)) return false;
  position = s_point(at.x, at.y);
  return true;
}

// The order of the tests matters: a face that is a graph object goes before the basic record, and
// any other face comes after it. The last resort is plain numbers at t's current value, or the
// origin without a curve.
SymPoint ArcCurvePoint(const SymGCurveApproximation& approximation, const SymScalar& t) {
  gobject* curve = approximation.curve.Get();
  if (SymGCurve* face = SymGCurve::ForObject(curve); face && SymGCurve::AsGraphObject(face))
    return face->PointAt(t);
  if (const SymBasicGeomObj* record = SymBasicGeomObj::ForObject(curve))
    return record->PointAtParameter(t);
  if (SymGCurve* face = SymGCurve::ForObject(curve)) return face->PointAt(t);
  const s_point q = curve ? curve->point_at(t.Value()) : s_point(0, 0);
  return SymPoint(SymScalar(q.x), SymScalar(q.y));
}

}  // namespace

znArc::znArc(const gobject_ptr& object, const znItemHandle& curve, const znItemHandle& startPoint,
             const znItemHandle& endPoint)
    : object_(object), curve_(curve), startPoint_(startPoint), endPoint_(endPoint) {}

znArc::~znArc() = default;

wxString znArc::GetTypeName() const {
  return _("arc");
}

// The out values are meaningful only on true, since t0 and t1 are written partway through.
bool znArc::ArcForm(ZQReal& t0, ZQReal& t1, SymScalar& x, SymScalar& y, SymScalar& t) const {
  auto* approximation = dynamic_cast<SymGCurveApproximation*>(object_.Get());
  if (!approximation || !Is<gcurve_approximation>(object_)) return false;
  const auto curve = curve_.lock();
  const auto start = startPoint_.lock();
  const auto end = endPoint_.lock();
  if (!curve || !start || !end) return false;
  const gobject_ptr curveObject = curve->GetGeometry();
  const gobject_ptr startObject = start->GetGeometry();
  const gobject_ptr endObject = end->GetGeometry();
  if (!curveObject || !startObject || !endObject) return false;
  t0 = curve_parameter(*curveObject, *startObject);
  t1 = curve_parameter(*curveObject, *endObject);
  // One point at both ends is the whole turn of a round curve.
  if (t1 < t0 || (t1 == t0 && start == end && approximation->source_is_round())) {
    // A round curve's parameter wraps: the arc runs on through the parameter's origin.
    if (approximation->source_is_round()) {
      // With the start at 5 and the end at 1, the range becomes 5 to about 7.283, so the arc
      // crosses the origin instead of running backwards.
      t1 = t1 + ZQReal(2 * std::numbers::pi);
    } else {
      // An open range has no way around, so only its order is mended: 3 and -1 become -1 to 3.
      // From here on the low end may belong to the end point's item.
      std::swap(t0, t1);
    }
  }
  // x and y are built on this very symbol, so it must also be the variable handed to
  // SymScalarFunction.
  t = SymScalar(std::wstring(L"T"), ZQReal(0), false);
  // The curve's own point at T: the approximation's points are numbered by index, not by the
  // curve parameter.
  const SymPoint p = ArcCurvePoint(*approximation, t);
  x = p.GetX();
  y = p.GetY();
  return true;
}

std::unique_ptr<Graph> znArc::MakeGraph() const {
  ZQReal t0, t1;
  SymScalar x, y, t;
  if (!ArcForm(t0, t1, x, y, t)) return nullptr;
  return std::make_unique<ParametricGraph>(std::make_unique<SymScalarFunction>(x, t),
                                           std::make_unique<SymScalarFunction>(y, t), t0, t1);
}

std::unique_ptr<Graph> znArc::MakeGraphAtParameter(const SymScalar& driver,
                                                   const ZQReal& value) const {
  // Only a plain variable can be replaced by a number in the expressions; for other drivers there
  // is no graph.
  if (!IsPlainVariable(driver)) return nullptr;
  ZQReal t0, t1;
  SymScalar x, y, t;
  if (!ArcForm(t0, t1, x, y, t)) return nullptr;
  // The driver is replaced in x and y alone; the range stays the one ArcForm took from the present
  // figure.
  return std::make_unique<ParametricGraph>(
      std::make_unique<SymScalarFunction>(SubstituteDriver(x, driver, value), t),
      std::make_unique<SymScalarFunction>(SubstituteDriver(y, driver, value), t), t0, t1);
}

bool znArc::GetStartPointPosition(s_point& at) const {
  return ArcEndPosition(startPoint_, at);
}

bool znArc::GetEndPointPosition(s_point& at) const {
  return ArcEndPosition(endPoint_, at);
}

void znArc::GetKeyPoints(s_point& start, s_point& middle, s_point& end, s_vector& startDirection,
                         s_vector& middleDirection, s_vector& endDirection) const {
  const std::unique_ptr<Graph> graph = MakeGraph();
  if (!graph) return;
  const ZQRealRange range = graph->GetParameterRange();
  // The middle is halfway in the parameter, not in length: a range of 5 to 7.283 gives about
  // 6.142.
  const ZQReal t0 = range.low, t1 = range.high, tm = (t0 + t1) * ZQReal(0.5);
  start = s_point(graph->X(t0), graph->Y(t0));
  middle = s_point(graph->X(tm), graph->Y(tm));
  end = s_point(graph->X(t1), graph->Y(t1));
  startDirection = graph->Tangent(t0);
  middleDirection = graph->Tangent(tm);
  endDirection = graph->Tangent(t1);
}
