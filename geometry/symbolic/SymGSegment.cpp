// The symbolic twin of a segment vertex.
#include "geometry/symbolic/SymGSegment.h"

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/transform.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/symbolic/ExactTransform.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymIncidence.h"
#include "geometry/symbolic/SymLineConstructionChoice.h"
#include "geometry/symbolic/SymTransform.h"
#include "geometry/symbolic/SymTwinValues.h"

// Holds a segment's exact line beside its numeric ends, while points, vectors and end values are
// worked out afresh from the exact points of the two ends. The static functions do this work for
// any two-end object, and the members forward to them. Attaching creates the incidences that tie
// the segment to its ends.
SymGSegment::SymGSegment(SymFormula* formula, gobject* first, gobject* second)
    : SymGTwin<gsegment>(formula, first, second), SymGBasicLine(this) {
  const SymPoint p1 = ExactPointOf(*end1);
  const SymPoint p2 = ExactPointOf(*end2);
  // The through-points line is a closed form: no name is drawn, so no context is needed.
  SetLine(SymFormula(nullptr).LineThroughPoints(p1, p2));
}

SymGSegment::~SymGSegment() = default;

bool SymGSegment::choose_construction(std::unique_ptr<construction>& step, bool create) {
  return ChooseSymbolicLineConstruction(*this, Formula(), step, create);
}

void SymGSegment::apply_symbolic_transform(const SymTransform& t) {
  ApplyTransform(t);
  // The numeric map is derived from the same t, so the exact line and the numeric segment move
  // together.
  apply_transform(NumericTransform(t));
}

gobject_ptr SymGSegment::add_transformed_image(constraint_engine& engine, gobject& transform_vertex,
                                               ZQObjectCreationHandler* handler) {
  return ImageOfTwoEndObject(*this, engine, transform_vertex, handler);
}

void SymGSegment::AttachEnds(gsegment& s, constraint_engine& engine) {
  // Each incidence is stored in the segment before it is inserted, so an owning pointer already
  // holds it when the engine receives it.
  s.incidence1 = edge_ptr(new SymIncidence(s.end1.Get(), &s));
  s.incidence2 = edge_ptr(new SymIncidence(s.end2.Get(), &s));
  engine.insert_object(s.incidence1.Get());
  engine.insert_object(s.incidence2.Get());
}

void SymGSegment::attach(constraint_engine& engine) {
  AttachEnds(*this, engine);
}

void SymGSegment::take_value(const gobject& other) {
  // The numeric value is taken in any case; the exact record follows only if the other object has
  // one.
  gsegment::take_value(other);
  if (const auto* part = dynamic_cast<const SymBasicGeomObj*>(&other))
    SymBasicGeomObj::operator=(*part);
}

gobject_ptr SymGSegment::make_twin(gobject* first, gobject* second) const {
  return gobject_ptr(new SymGSegment(Formula(), first, second));
}

SymPoint SymGSegment::PointAtParameter(const SymScalar& t) const {
  return PointBetweenEnds(*this, t);
}

SymVector SymGSegment::SymbolicVector() const {
  return VectorBetweenEnds(*this);
}

bool SymGSegment::ValueAt(const SymScalar& variable, const ZQReal& number, s_point ends[2]) const {
  return EndsAt(*this, variable, number, ends);
}

SymPoint SymGSegment::PointBetweenEnds(const gsegment& s, const SymScalar& t) {
  const SymVector p1 = ExactPointOf(*s.end1);
  const SymVector p2 = ExactPointOf(*s.end2);
  // This equals p1 + t·(p2 - p1) with the product spread out. For ends (1,0) and (5,4) and t =
  // 1/4, it gives (2.25, 1) - (0.25, 0) = (2, 1).
  const SymVector at = (p1 + t * p2) - t * p1;
  return SymPoint(at.GetX(), at.GetY());
}

SymVector SymGSegment::VectorBetweenEnds(const gsegment& s) {
  return ExactPointOf(*s.end2) - ExactPointOf(*s.end1);
}

bool SymGSegment::EndsAt(const gsegment& s, const SymScalar& variable, const ZQReal& value,
                         s_point ends[2]) {
  // Both results are computed before they are combined, so the second end is evaluated even when
  // the first one fails.
  const bool first = PointValueAt(ExactPointOf(*s.end1), variable, value, ends[0]);
  const bool second = PointValueAt(ExactPointOf(*s.end2), variable, value, ends[1]);
  return first && second;
}

gobject_ptr SymGSegment::ImageOfTwoEndObject(gsegment& s, constraint_engine& engine,
                                             gobject& transform_vertex,
                                             ZQObjectCreationHandler* handler) {
  // Looking for an existing image first keeps the figure from getting a second object for the same
  // image.
  if (gobject* found = engine.find_object_for_symbolic(transform_vertex, s))
    return gobject_ptr(found);
  // The qualified name bypasses virtual dispatch. A plain call would reach the override that
  // forwards here and recurse without end.
  return s.gsegment::add_transformed_image(engine, transform_vertex, handler);
}
