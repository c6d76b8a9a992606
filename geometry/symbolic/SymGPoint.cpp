// The symbolic twin of a point vertex.
#include "geometry/symbolic/SymGPoint.h"

#include "geometry/numeric/transform.h"
#include "geometry/symbolic/ExactTransform.h"
#include "geometry/symbolic/SymRoundConstructionChoice.h"
#include "geometry/symbolic/SymTransform.h"
#include "geometry/symbolic/SymTwinValues.h"

// Keeps a point in two records, the numeric position and a pair of exact coordinates in
// parameters_[0] and parameters_[1]. Construction steps write the exact pair, while dragging,
// transforming and copying have to update both records. RefreshSymbolic goes the other way and
// gives the exact pair the numeric position as its values.
SymGPoint::SymGPoint(const s_point& p) : SymGTwin<gpoint>(nullptr, p), SymGCirc(this) {
  SetPoint(SymPoint(SymScalar(p.get_x()), SymScalar(p.get_y())));
}

SymGPoint::SymGPoint(SymFormula* formula, const SymVector& position)
    : SymGTwin<gpoint>(formula, position.ToNumeric()), SymGCirc(this) {
  SetPoint(position);
}

SymGPoint::~SymGPoint() = default;

bool SymGPoint::choose_construction(std::unique_ptr<construction>& step, bool create) {
  return ChooseSymbolicRoundConstruction(*this, Formula(), step, create);
}

void SymGPoint::drag_to(const s_vector& offset) {
  const s_point moved = position() + offset;
  set_position(moved);
  // The offset is added to the coordinate's own value, not copied from the moved position, so a
  // gap between the records survives. With numeric x at 5 and record x at 4, a drag by 2 gives 7
  // and 6, if the symbol may move.
  MoveParameterValue(parameters_[0], parameters_[0].Value() + offset.x);
  MoveParameterValue(parameters_[1], parameters_[1].Value() + offset.y);
}

void SymGPoint::apply_symbolic_transform(const SymTransform& t) {
  Transform(t);
  apply_transform(NumericTransform(t));
}

void SymGPoint::take_value(const gobject& other) {
  gpoint::take_value(other);
  if (const auto* part = dynamic_cast<const SymBasicGeomObj*>(&other))
    SymBasicGeomObj::operator=(*part);
}

bool SymGPoint::is_fixed() const {
  if (!gpoint::is_fixed()) return false;
  // Both coordinates must be constant: a point at (3, a) still counts as free even when it is held
  // numerically.
  const SymPoint p = SymbolicPoint();
  return IsConstantExpression(p.GetX()) && IsConstantExpression(p.GetY());
}

// The numeric values of copies and images come from the numeric point: the exact record may
// lag behind it until the next symbolic run, and a copy must start where the source is.
gobject_ptr SymGPoint::transformed_point(const transform& t) const {
  RefCountPtr<SymGPoint> image(
      new SymGPoint(Formula(), SymTransform::Apply(ExactTransform(t), SymbolicPoint())));
  // The constructor placed the image at the numeric value of the exact position, so this
  // overwrites it with the image of the numeric point.
  image->set_position(t.apply(position()));
  return gobject_ptr(image.Get());
}

gobject_ptr SymGPoint::make_copy() const {
  RefCountPtr<SymGPoint> copy(new SymGPoint(Formula(), SymbolicPoint()));
  copy->set_position(position());
  return gobject_ptr(copy.Get());
}

SymPoint SymGPoint::PointAtParameter(const SymScalar&) const {
  return SymbolicPoint();
}

void SymGPoint::RefreshSymbolic() {
  const s_point p = position();
  parameters_[0].SetValue(p.x);
  parameters_[1].SetValue(p.y);
}

bool SymGPoint::ValueAt(const SymScalar& variable, const ZQReal& number, s_point& out) const {
  return PointValueAt(SymbolicPoint(), variable, number, out);
}
