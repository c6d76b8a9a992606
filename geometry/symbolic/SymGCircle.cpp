// The symbolic twin of a circle vertex through a point about a centre.
#include "geometry/symbolic/SymGCircle.h"

#include <string>

#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/transform.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/gconcentric.h"
#include "geometry/symbolic/ExactTransform.h"
#include "geometry/symbolic/SymIncidence.h"
#include "geometry/symbolic/SymRoundConstructionChoice.h"
#include "geometry/symbolic/SymTransform.h"
#include "geometry/symbolic/SymTwinValues.h"

namespace {

SymScalar NewVariable(const wchar_t* name) {
  return SymScalar(std::wstring(name), ZQReal(1), false);
}

}  // namespace

SymGCircle::SymGCircle(SymFormula* formula, gobject* centre_point, gobject* point_on)
    : SymGTwin<gcircle>(formula, centre_point, point_on), SymGCirc(this), SymGCurve(this, formula) {
  const SymPoint c = ExactPointOf(*centre);
  const SymPoint p = ExactPointOf(*radius_point);
  SetCircle(SymCircle(c, Distance(c, p)));
}

SymGCircle::~SymGCircle() = default;

bool SymGCircle::choose_construction(std::unique_ptr<construction>& step, bool create) {
  return ChooseSymbolicRoundConstruction(*this, SymGTwin<gcircle>::Formula(), step, create);
}

void SymGCircle::apply_symbolic_transform(const SymTransform& t) {
  Transform(t);
  apply_transform(NumericTransform(t));
}

gobject_ptr SymGCircle::add_transformed_image(constraint_engine& engine, gobject& transform_vertex,
                                              ZQObjectCreationHandler* handler) {
  if (gobject* found = engine.find_object_for_symbolic(transform_vertex, *this))
    return gobject_ptr(found);
  return gcircle::add_transformed_image(engine, transform_vertex, handler);
}

void SymGCircle::attach(constraint_engine& engine) {
  incidence_edge = edge_ptr(new SymIncidence(radius_point.Get(), this));
  concentric_edge = edge_ptr(new gconcentric(centre.Get(), this));
  engine.insert_object(incidence_edge.Get());
  engine.insert_object(concentric_edge.Get());
}

void SymGCircle::take_value(const gobject& other) {
  gcircle::take_value(other);
  if (const auto* part = dynamic_cast<const SymBasicGeomObj*>(&other))
    SymBasicGeomObj::operator=(*part);
}

gobject_ptr SymGCircle::make_twin(gobject* centre_point, gobject* point_on) const {
  return gobject_ptr(new SymGCircle(SymGTwin<gcircle>::Formula(), centre_point, point_on));
}

SymPoint SymGCircle::PointAtParameter(const SymScalar& t) const {
  SymScalar x, y;
  SymbolicCircle().PointAtAngle(t, x, y);
  return SymPoint(x, y);
}

SymLine SymGCircle::TangentAt(const SymPoint& p) const {
  const SymPoint centre_point = SymbolicCircle().CenterPoint();
  return SymLine(SymVector(p.GetX() - centre_point.GetX(), p.GetY() - centre_point.GetY(), false),
                 p);
}

SymCircle SymGCircle::CircleFor(bool symbolic) const {
  const SymCircle exact = SymbolicCircle();
  if (symbolic) return exact;
  const SymPoint centre_point = exact.CenterPoint();
  return SymCircle(SymScalar(centre_point.GetX().Value()), SymScalar(centre_point.GetY().Value()),
                   SymScalar(exact.Radius().Value()));
}

bool SymGCircle::ParametricForm(SymScalar& x, SymScalar& y, bool symbolic) const {
  CircleFor(symbolic).PointAtAngle(NewVariable(L"T"), x, y);
  return true;
}

bool SymGCircle::ImplicitForm(SymScalar& e, bool symbolic) const {
  e = CircleFor(symbolic).ImplicitForm();
  return true;
}

SymScalar SymGCircle::ParameterOfPoint(const SymPoint& p) const {
  const SymPoint centre_point = SymbolicCircle().CenterPoint();
  return DirectionAngle(
      SymVector(p.GetX() - centre_point.GetX(), p.GetY() - centre_point.GetY(), false));
}

bool SymGCircle::has_fixed_size() const {
  if (!has_c(c_rigid)) return false;
  const SymScalar r = SymbolicRadius();
  return r.Node() && r.Node()->IsConstantExpression();
}
