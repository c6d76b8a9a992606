// The variable context's notifier.
#include "geometry/symbolic/StoreAddedVariablesNotifier.h"

#include <atomic>

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVVariable.h"
#include "engine/simplify/SimplificationPasses.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SymAnimation.h"
#include "geometry/symbolic/SymDirectionBetweenPoints.h"
#include "geometry/symbolic/SymDistance.h"
#include "geometry/symbolic/SymRadius.h"

namespace {

std::atomic<bool> simplifiesBareSymbols{false};

bool IsBareSymbol(const SymScalar& value) {
  const RValue* node = value.Node();
  if (!node || node->TypeCode() != CodeOf(NodeKind::Variable)) return false;
  return !static_cast<const RVVariable*>(node)->IsBound();
}

SymScalar Simplified(const SymScalar& value) {
  if (IsBareSymbol(value) && !simplifiesBareSymbols.load(std::memory_order_relaxed)) return value;
  FullSubstituteAndSimplifyMorpher simplify;
  return simplify.Morph(value);
}

}  // namespace

void StoreAddedVariablesNotifier::SetSimplifiesBareSymbols(bool on) {
  simplifiesBareSymbols.store(on, std::memory_order_relaxed);
}

bool StoreAddedVariablesNotifier::SimplifiesBareSymbols() {
  return simplifiesBareSymbols.load(std::memory_order_relaxed);
}

StoreAddedVariablesNotifier::~StoreAddedVariablesNotifier() {
  Clear();
}

void StoreAddedVariablesNotifier::Clear() {
  stored_.clear();
}

void StoreAddedVariablesNotifier::Keep(std::int32_t kind, gobject* relation) {
  Stored item;
  item.kind = kind;
  item.relation = gobject_ptr(relation);
  stored_.push_back(std::move(item));
}

void StoreAddedVariablesNotifier::DistanceAdded(const gobject_ptr& end1, const gobject_ptr& end2,
                                                const SymScalar& distance) {
  Keep(gk_distance, new SymDistance(end1.Get(), end2.Get(), Simplified(distance), true));
}

void StoreAddedVariablesNotifier::DirectionAdded(const gobject_ptr& end1, const gobject_ptr& end2,
                                                 const SymScalar& angle) {
  Keep(gk_direction_between_points,
       new SymDirectionBetweenPoints(end1.Get(), end2.Get(), Simplified(angle)));
}

void StoreAddedVariablesNotifier::RadiusAdded(const gobject_ptr& circle, const SymScalar& radius) {
  Keep(gk_radius, new SymRadius(circle.Get(), Simplified(radius)));
}

void StoreAddedVariablesNotifier::CoordinatesAdded(const gobject_ptr& point,
                                                   const SymVector& coordinates) {
  Stored item;
  item.kind = gk_coordinates;
  item.object = point;
  item.coordinates = coordinates;
  stored_.push_back(std::move(item));
}

void StoreAddedVariablesNotifier::AnimationAdded(const gobject_ptr& point, const gobject_ptr& curve,
                                                 const SymScalar& parameter) {
  Keep(gk_animation, new SymAnimation(point.Get(), curve.Get(), Simplified(parameter)));
}

void StoreAddedVariablesNotifier::LineEquationAdded(const gobject_ptr& line,
                                                    const SymScalar& equation) {
  if (!line || (!Is<gline>(line) && !Is<gsegment>(line))) return;
  Stored item;
  item.kind = gk_line_equation;
  item.object = line;
  item.equation = Simplified(equation);
  stored_.push_back(std::move(item));
}

void StoreAddedVariablesNotifier::ReplayTo(AddedVariableNotifier& other) {
  // A copy, so that a receiver that announces back into this notifier cannot disturb the walk.
  const std::vector<Stored> items = stored_;
  for (const Stored& item : items) {
    auto* relation = dynamic_cast<edge*>(item.relation.Get());
    const gobject_ptr first(relation ? relation->first_end() : item.object.Get());
    const gobject_ptr second(relation ? relation->second_end() : nullptr);
    switch (item.kind) {
      case gk_distance:
      case gk_direction_between_points:
      case gk_radius: {
        const SymScalar value = dynamic_cast<SymEdge&>(*relation).Value();
        if (!other.Accepts(value)) break;
        if (item.kind == gk_distance)
          other.DistanceAdded(first, second, value);
        else if (item.kind == gk_radius)
          other.RadiusAdded(first, value);
        else
          other.DirectionAdded(first, second, value);
        break;
      }
      case gk_animation: {
        const SymScalar value = dynamic_cast<SymAnimation&>(*relation).ValueRef();
        if (other.Accepts(value)) other.AnimationAdded(first, second, value);
        break;
      }
      case gk_coordinates: AnnounceCoordinates(other, first, item.coordinates); break;
      case gk_line_equation:
        if (other.Accepts(item.equation)) other.LineEquationAdded(first, item.equation);
        break;
      default: break;
    }
  }
}
