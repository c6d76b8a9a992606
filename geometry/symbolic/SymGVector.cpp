// The symbolic twin of a vector vertex.
#include "geometry/symbolic/SymGVector.h"

#include "geometry/numeric/transform.h"
#include "geometry/symbolic/ExactTransform.h"
#include "geometry/symbolic/SymGSegment.h"
#include "geometry/symbolic/SymLineConstructionChoice.h"
#include "geometry/symbolic/SymTransform.h"

SymGVector::SymGVector(SymFormula* formula, gobject* tail, gobject* head)
    : SymGTwin<gvector>(formula, tail, head), SymGBasicLine(this) {}

SymGVector::~SymGVector() = default;

bool SymGVector::choose_construction(std::unique_ptr<construction>& step, bool create) {
  return ChooseSymbolicLineConstruction(*this, Formula(), step, create);
}

void SymGVector::apply_symbolic_transform(const SymTransform& t) {
  ApplyTransform(t);
  apply_transform(NumericTransform(t));
}

gobject_ptr SymGVector::add_transformed_image(constraint_engine& engine, gobject& transform_vertex,
                                              ZQObjectCreationHandler* handler) {
  return SymGSegment::ImageOfTwoEndObject(*this, engine, transform_vertex, handler);
}

void SymGVector::attach(constraint_engine& engine) {
  SymGSegment::AttachEnds(*this, engine);
}

void SymGVector::take_value(const gobject& other) {
  gvector::take_value(other);
  if (const auto* part = dynamic_cast<const SymBasicGeomObj*>(&other))
    SymBasicGeomObj::operator=(*part);
}

gobject_ptr SymGVector::make_twin(gobject* first, gobject* second) const {
  return gobject_ptr(new SymGVector(Formula(), first, second));
}

SymPoint SymGVector::PointAtParameter(const SymScalar& t) const {
  return SymGSegment::PointBetweenEnds(*this, t);
}

SymVector SymGVector::SymbolicVector() const {
  return SymGSegment::VectorBetweenEnds(*this);
}

bool SymGVector::ValueAt(const SymScalar& variable, const ZQReal& number, s_point ends[2]) const {
  return SymGSegment::EndsAt(*this, variable, number, ends);
}
