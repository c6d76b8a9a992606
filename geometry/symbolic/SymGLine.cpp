// The symbolic twin of an infinite line vertex.
#include "geometry/symbolic/SymGLine.h"

#include <cmath>

#include "geometry/numeric/transform.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/symbolic/ExactTransform.h"
#include "geometry/symbolic/SymBaseVector.h"
#include "geometry/symbolic/SymLineConstructionChoice.h"
#include "geometry/symbolic/SymTransform.h"
#include "geometry/symbolic/SymTwinValues.h"

// Holds an exact line record beside a numeric line vertex and carries changes between them. Exact
// transforms are applied to both halves, while copies and images receive their numeric value
// separately from the exact one. Setting a numeric line flows the other way, into the cached
// numbers of the exact parameters.
SymGLine::SymGLine(SymFormula* formula, const SymLine& line)
    : SymGTwin<gline>(formula, line.ToNumericNormalized()), SymGBasicLine(this) {
  SetLine(line);
}

SymGLine::~SymGLine() = default;

bool SymGLine::choose_construction(std::unique_ptr<construction>& step, bool create) {
  return ChooseSymbolicLineConstruction(*this, Formula(), step, create);
}

void SymGLine::apply_symbolic_transform(const SymTransform& t) {
  ApplyTransform(t);
  apply_transform(NumericTransform(t));
}

gobject_ptr SymGLine::add_transformed_image(constraint_engine& engine, gobject& transform_vertex,
                                            ZQObjectCreationHandler* handler) {
  if (gobject* found = engine.find_object_for_symbolic(transform_vertex, *this))
    return gobject_ptr(found);
  SymTransform t;
  if (!ExactTransformOf(transform_vertex, t)) return gobject_ptr();
  RefCountPtr<SymGLine> line(new SymGLine(Formula(), SymTransform::Apply(t, SymbolicLine())));
  // The numeric image of the numeric line, as the numeric class makes it.
  s_line numeric = transformed(as_line(), NumericTransform(t));
  numeric.normalize();
  // Replaces the number the constructor took from the exact image, since the exact record's cached
  // values may trail the numeric line.
  line->value.set(numeric);
  const gobject_ptr image(line.Get());
  engine.adopt_image(transform_vertex, *this, image, 2, handler);
  return image;
}

void SymGLine::take_value(const gobject& other) {
  gline::take_value(other);
  // A source without a symbolic record hands over its numeric value only, and the exact part here
  // stays unchanged.
  if (const auto* part = dynamic_cast<const SymBasicGeomObj*>(&other))
    SymBasicGeomObj::operator=(*part);
}

// The copy starts on the numeric line: the exact record may lag behind it until the next run.
gobject_ptr SymGLine::make_line_copy() const {
  RefCountPtr<SymGLine> copy(new SymGLine(Formula(), SymbolicLine()));
  copy->value = value;
  copy->reference_point = reference_point;
  return gobject_ptr(copy.Get());
}

SymPoint SymGLine::PointAtParameter(const SymScalar& t) const {
  SymScalar x, y;
  SymbolicLine().PointAt(t, x, y);
  return SymPoint(x, y);
}

void SymGLine::SetNumericLine(const s_line& l) {
  set_line(l);
  // The line is read back from the vertex, so the parameters follow what was stored.
  const s_line n = as_line();
  // The first two parameters mean different things by mode: a normal (0, 1) is stored as length 1
  // and angle π/2 in polar form, and as 0 and 1 otherwise. The third is the constant term in both.
  if (mode_ == SymBaseVector::kPolar) {
    const double a = n.normal.x.value, b = n.normal.y.value;
    MoveParameterValue(parameters_[0], ZQReal(std::hypot(a, b)));
    MoveParameterValue(parameters_[1], ZQReal(std::atan2(b, a)));
  } else {
    MoveParameterValue(parameters_[0], n.normal.x);
    MoveParameterValue(parameters_[1], n.normal.y);
  }
  MoveParameterValue(parameters_[2], n.c);
}

bool SymGLine::ValueAt(const SymScalar& variable, const ZQReal& number, s_line& out) const {
  const SymLine l = SymbolicLine();
  const ZQReal a = l.A().ValueAt(variable, number);
  const ZQReal b = l.B().ValueAt(variable, number);
  const ZQReal c = l.C().ValueAt(variable, number);
  // The result is written before the test, so after a false return its coefficients may not be
  // finite and must not be used.
  out = s_line(a, b, c);
  return IsFiniteNumber(a) && IsFiniteNumber(b) && IsFiniteNumber(c);
}
