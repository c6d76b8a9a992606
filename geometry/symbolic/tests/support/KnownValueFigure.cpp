// A small figure of graph objects with symbolic records, a relation store over it, and figures
// with congruences solved by the engine, for the known-value lookups.
#include "geometry/symbolic/tests/support/KnownValueFigure.h"

#include <cmath>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/gincidence.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gtangency.h"
#include "geometry/solver/vertex.h"
#include "geometry/symbolic/SymDistance.h"

namespace knownfigure {

SymScalar Symbol(double value) {
  static int counter = 0;
  return SymScalar(L"k" + std::to_wstring(counter++), ZQReal(value), false);
}

TwinPoint::TwinPoint(const s_point& p) : gpoint(p), SymGCirc(this) {
  SetPoint(SymPoint(Symbol(p.x.value), Symbol(p.y.value)));
}

TwinCircle::TwinCircle(gobject* centre_object, gobject* on)
    : gcircle(centre_object, on), SymGCirc(this) {
  SetCircle(SymCircle(SymBasicGeomObj::ForObject(centre_object)->SymbolicPoint(),
                      Symbol(as_circle().radius.value)));
}

TwinLine::TwinLine(const s_line& l) : gline(l), SymGBasicLine(this) {
  SetLine(SymLine(Symbol(l.normal.x.value), Symbol(l.normal.y.value), Symbol(l.c.value), false));
}

TwinSegment::TwinSegment(gobject* first, gobject* second)
    : gsegment(first, second), SymGBasicLine(this) {
  const SymPoint p = SymBasicGeomObj::ForObject(first)->SymbolicPoint();
  const SymPoint q = SymBasicGeomObj::ForObject(second)->SymbolicPoint();
  SetLine(SymLine((q - p).Perpendicular(), p));
}

Figure::~Figure() {
  for (const edge_ptr& e : attached_) e->detach();
}

TwinPoint* Figure::Point(double x, double y) {
  auto* p = new TwinPoint(s_point(x, y));
  objects_.emplace_back(p);
  return p;
}

TwinCircle* Figure::Circle(double cx, double cy, double r) {
  TwinPoint* centre = Point(cx, cy);
  TwinPoint* on = Point(cx + r, cy);
  auto* c = new TwinCircle(centre, on);
  objects_.emplace_back(c);
  return c;
}

TwinLine* Figure::Line(double a, double b, double c) {
  auto* l = new TwinLine(s_line(a, b, c));
  objects_.emplace_back(l);
  return l;
}

TwinSegment* Figure::Segment(gobject* first, gobject* second) {
  auto* s = new TwinSegment(first, second);
  objects_.emplace_back(s);
  return s;
}

edge* Figure::Attach(edge* e) {
  attached_.emplace_back(e);
  e->attach_to_ends();
  return e;
}

edge* Figure::Incidence(gobject* a, gobject* b) {
  return Attach(new gincidence(a, b));
}

edge* Figure::Tangency(gobject* a, gobject* b) {
  return Attach(new gtangency(a, b));
}

edge* Figure::Distance(gobject* a, gobject* b, const SymScalar& value) {
  return Attach(new SymDistance(a, b, value, true));
}

void Figure::StoreDirection(gobject* a, gobject* b, const SymScalar& value) {
  stored_.emplace_back(new ValueEdge(a, b, gk_direction, value));
}

void Figure::StoreCoordinates(gobject* p, const SymPoint& value) {
  coordinates_.emplace_back(p, value);
}

// The engine's relations first, then the stored ones, as the context looks them up.
edge* Figure::FindDistanceRelation(gobject* a, gobject* b) {
  for (const edge_ptr& e : attached_) {
    const std::int32_t k = e->kind();
    if ((k == gk_distance || k == gk_incidence || k == gk_tangency) && e->joins(a, b))
      return e.Get();
  }
  for (const edge_ptr& e : stored_)
    if (Is<gdistance>(e) && e->joins(a, b)) return e.Get();
  return nullptr;
}

edge* Figure::FindDirectionRelation(gobject* a, gobject* b) {
  for (const edge_ptr& e : stored_)
    if (Is<gdirection>(e) && e->joins(a, b)) return e.Get();
  return nullptr;
}

void Figure::AddDistanceRelation(gobject* a, gobject* b, const SymScalar& value) {
  stored_.emplace_back(new SymDistance(a, b, value, true));
  ++storedDistances_;
}

void Figure::AddDirectionRelation(gobject* a, gobject* b, const SymScalar& value) {
  StoreDirection(a, b, value);
  ++storedDirections_;
}

// Turned so that it points from a towards b in the figure.
void Figure::AddOrientedDirectionRelation(gobject* a, gobject* b, const SymScalar& value,
                                          const ZQReal& angle) {
  const s_vector d = b->position() - a->position();
  const bool away = d.x.value * std::cos(angle.value) + d.y.value * std::sin(angle.value) < 0;
  StoreDirection(a, b, away ? value + Pi() : value);
  ++storedDirections_;
}

bool Figure::KnownCoordinates(gobject* p, SymPoint& out) {
  for (const auto& [object, point] : coordinates_)
    if (object == p) {
      out = point;
      return true;
    }
  return false;
}

TwinPoint* SolvedFigure::Point(double x, double y, bool held) {
  auto* p = new TwinPoint(s_point(x, y));
  p->set_d(gobject::d_held | gobject::d_holdable, held);
  points_.push_back(p);
  return Add(p);
}

TwinSegment* SolvedFigure::Segment(gobject* first, gobject* second) {
  return Add(new TwinSegment(first, second));
}

SymGCongruence3* SolvedFigure::Congruence3(gobject* first, gobject* second, gobject* common) {
  return Add(new SymGCongruence3(nullptr, first, second, common));
}

SymGCongruence4* SolvedFigure::Congruence4(gobject* first, gobject* second) {
  return Add(new SymGCongruence4(nullptr, first, second));
}

bool SolvedFigure::Solve() {
  if (engine.solve_pass() != constraint_engine::solved) return false;
  for (TwinPoint* p : points_)
    p->SetPoint(SymPoint(Symbol(p->position().x.value), Symbol(p->position().y.value)));
  return true;
}

}  // namespace knownfigure
