// Fresh engine names made into the values of new constraints and annotations.
#include "view/generators/znGeneratorValues.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "document/items/znCircle.h"
#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/znAngleMode.h"
#include "document/znDoc.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/ZQName.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/symbolic/SymVector.h"

// Supplies what new constraints and annotations start from. The naming functions take fresh names
// from the document's engine and wrap them as values, with start numbers that the measuring
// functions read from the present drawing. AnnotationLayout turns such a value into the object
// that is shown. Failure travels as null on the naming side and as 0 on the measuring side. Angles
// are in degrees when GetAngleMode() is 1 and in radians otherwise.
znValuePtr NewNamedValue(znDoc& document, std::int32_t kind, double start) {
  figure_engine* engine = document.GetEngine();
  if (!engine) return nullptr;
  const ZQName name = engine->next_name(kind, false);
  const SymScalar variable(name, ZQReal(start), false);
  return MakeValueObject(SymExpression(variable), GetAngleMode());
}

znValuePtr NewNamedPairValue(znDoc& document, std::int32_t kind, double x, double y) {
  figure_engine* engine = document.GetEngine();
  if (!engine) return nullptr;
  // The vector is sized to two before the call to ask for two names, and checked again afterwards
  // because both are indexed below.
  std::vector<ZQName> names(2);
  engine->name_array(kind, names);
  if (names.size() < 2) return nullptr;
  const SymVector pair(SymScalar(names[0], ZQReal(x), false), SymScalar(names[1], ZQReal(y), false),
                       false);
  return MakeValueObject(SymExpression(static_cast<const SymExpressionObject&>(pair)),
                         GetAngleMode());
}

MUIObjectPtr AnnotationLayout(const znValuePtr& value) {
  if (!value) return MUIObjectPtr();
  // An empty expression or one without an object gives an empty layout, since the last line calls
  // through that object.
  const SymExpression expression = GetValueExpression(value, 0);
  if (expression.IsEmpty() || !expression.Object()) return MUIObjectPtr();
  MathLayoutOptions options;
  options.withDefinitions = true;
  options.degreeForm = false;
  options.digits = 7;
  options.variableValues = true;
  return expression.Object()->ToMUIObject(options);
}

namespace znGeneratorValuesLocal {

// Leaves out untouched and returns false unless the handle holds a point with a numeric position.
bool PointOf(const znItemHandle& handle, s_point& out) {
  const std::shared_ptr<znItem> item = handle.lock();
  s_vector position(0, 0);
  if (!Is<znPoint>(item) || !item->GetNumericPosition(position)) return false;
  out = s_point(position.x, position.y);
  return true;
}

// The line with a unit normal; false for anything but a line item.
bool LineOf(const znItemHandle& handle, double& a, double& b, double& c) {
  const auto line = AsPtr<znLine>(handle.lock());
  if (!line || !line->GetGeometry()) return false;
  const s_line l = line->GetLineGeometry();
  // Dividing by the normal's length makes a * x + b * y + c a signed distance. For 3x + 4y - 10 =
  // 0 the length is 5 and the result 0.6, 0.8, -2, so the origin is 2 away.
  const double n = std::hypot(l.normal.x.value, l.normal.y.value);
  // Written as a negation so that a NaN length fails along with zero.
  if (!(n > 0) || !std::isfinite(n)) return false;
  a = l.normal.x.value / n;
  b = l.normal.y.value / n;
  c = l.c.value / n;
  return true;
}

double Finite(double v) {
  return std::isfinite(v) ? v : 0;
}

}  // namespace znGeneratorValuesLocal

double CurrentDistance(const znItemHandle& first, const znItemHandle& second) {
  using namespace znGeneratorValuesLocal;
  s_point p, q;
  double a, b, c, d, e, f;
  // Both flags are computed up front because the cases below depend on the pair: two points, a
  // point and a line either way round, then two lines.
  const bool pointA = PointOf(first, p), pointB = PointOf(second, q);
  if (pointA && pointB) return Finite(std::hypot((q.x - p.x).value, (q.y - p.y).value));
  if (pointA && LineOf(second, a, b, c))
    return Finite(std::fabs(a * p.x.value + b * p.y.value + c));
  if (pointB && LineOf(first, a, b, c)) return Finite(std::fabs(a * q.x.value + b * q.y.value + c));
  if (LineOf(first, a, b, c) && LineOf(second, d, e, f)) {
    // Parallel lines only: crossing ones are 0 apart.
    if (std::fabs(a * e - b * d) > 1e-12) return 0;
    // Parallel lines may have opposite normals, and then one constant changes sign. For x = 2 as
    // (1, 0, -2) and x = 5 as (-1, 0, 5) the dot product is -1, so the gap is |-2 + 5| = 3.
    return Finite(std::fabs(a * d + b * e > 0 ? c - f : c + f));
  }
  return 0;
}

double CurrentAngle(const znItemHandle& first, const znItemHandle& second,
                    const tqAngleQuadrant& quadrant) {
  const auto a = AsPtr<znLine>(first.lock());
  const auto b = AsPtr<znLine>(second.lock());
  if (!a || !b || !a->GetGeometry() || !b->GetGeometry()) return 0;
  const auto arms = quadrant.GetArmDirections(a->GetLineGeometry(), b->GetLineGeometry());
  const s_vector& u = arms.first;
  const s_vector& v = arms.second;
  // The cross and dot products give the signed turn from the first arm to the second. Arms (1, 0)
  // and (0, -1) give -90 degrees, which the next step lifts to 270.
  double angle = std::atan2(u.x.value * v.y.value - u.y.value * v.x.value,
                            u.x.value * v.x.value + u.y.value * v.y.value);
  if (angle < 0) angle += 2 * std::numbers::pi;
  return znGeneratorValuesLocal::Finite(GetAngleMode() == 1 ? angle * 180 / std::numbers::pi
                                                            : angle);
}

double CurrentDirection(const znItemHandle& handle, int directionForm) {
  const auto line = AsPtr<znLine>(handle.lock());
  if (!line || !line->GetGeometry()) return 0;
  const s_vector d = line->GetDirection();
  // A vertical line has no finite slope and starts at 0.
  if (directionForm == 0)
    return d.x.value != 0 ? znGeneratorValuesLocal::Finite(d.y.value / d.x.value) : 0;
  // Unlike CurrentAngle this keeps negative angles: direction (1, -1) gives -45 degrees.
  const double angle = std::atan2(d.y.value, d.x.value);
  return znGeneratorValuesLocal::Finite(GetAngleMode() == 1 ? angle * 180 / std::numbers::pi
                                                            : angle);
}

double CurrentRadius(const znItemHandle& handle) {
  const auto circle = AsPtr<znCircle>(handle.lock());
  if (!circle || !circle->GetGeometry()) return 0;
  const s_point c = circle->GetCentre(), r = circle->GetRadiusPoint();
  return znGeneratorValuesLocal::Finite(std::hypot((r.x - c.x).value, (r.y - c.y).value));
}

double CurrentRatio(const znItemHandle& path, const znItemHandle& point) {
  using namespace znGeneratorValuesLocal;
  // Only a segment has two ends to measure between; other paths start at 0.
  const auto segment = AsPtr<znLineSegment>(path.lock());
  s_point p, s, e;
  if (!segment || !PointOf(point, p) || !segment->GetFirstPoint(s) || !segment->GetSecondPoint(e))
    return 0;
  const double dx = (e.x - s.x).value, dy = (e.y - s.y).value;
  const double length2 = dx * dx + dy * dy;
  if (!(length2 > 0)) return 0;
  // Projects the point on the segment: from (0, 0) to (4, 0), the point (1, 3) gives 4 / 16 =
  // 0.25. Points beyond the ends give values below 0 or above 1.
  return Finite(((p.x - s.x).value * dx + (p.y - s.y).value * dy) / length2);
}
