// The engine relation of a valued quantity constraint.
#include "document/items/znQuantityRelation.h"

#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/SymPoint.h"
#include "geometry/symbolic/VectorSymEdge.h"

namespace znQuantityRelationFile {

// The relation's exact value as the constraint shows it: a point for coordinates.
SymExpression ValueOf(gobject* relation) {
  // Coordinates are looked up as a vector edge, and both components are needed to form the point;
  // with fewer the value stays empty.
  if (Is<gcoordinates>(relation)) {
    const VectorSymEdge* edge = VectorSymEdge::ForRelation(relation);
    if (!edge || edge->ComponentCount() < 2) return SymExpression();
    return SymExpression(SymPoint(edge->Component(0), edge->Component(1)));
  }
  const QuantitativeSymEdge* edge = SymEdge::ForRelation(relation);
  return edge ? SymExpression(edge->Value()) : SymExpression();
}

}  // namespace znQuantityRelationFile

bool znQuantityRelation::Bind(const gobject_ptr& relation) {
  // Tested before any member is written, so a refused object leaves the earlier relation and value
  // intact.
  if (!relation || relation->kind() != kind_) return false;
  relation_ = relation;
  // The value is read once, at binding, and not refreshed by the getters. Binding again also
  // discards an overriding value, so OverrideValue has to come after Bind.
  value_ = MakeValueObject(znQuantityRelationFile::ValueOf(relation.Get()));
  SetValueMode(value_, angle_);
  return true;
}

void znQuantityRelation::OverrideValue(const znValuePtr& value) {
  if (!value || !value->HoldsExpression()) return;
  value_ = value;
  SetValueMode(value_, angle_);
}

znValuePtr znQuantityRelation::GetValueObject() const {
  // The kind is compared on each read as well as at binding, so the cached value is withheld if it
  // no longer matches.
  if (!relation_ || relation_->kind() != kind_) return nullptr;
  return value_;
}

znResult znQuantityRelation::GetResult() const {
  // The state is complete even when the value is null, so callers must check the value itself.
  return znResult(GetValueObject(), znResult::kComplete);
}

wxString znQuantityRelation::GetValueText() const {
  const znValuePtr value = GetValueObject();
  if (!HasValue(value)) return wxString();
  return wxString(GetValueExpression(value, 0).AsString(15));
}
