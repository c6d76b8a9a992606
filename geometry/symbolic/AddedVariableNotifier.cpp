// The listener told of every symbol the engine introduces.
#include "geometry/symbolic/AddedVariableNotifier.h"

AddedVariableNotifier::~AddedVariableNotifier() = default;

void AddedVariableNotifier::AnnounceDirection(AddedVariableNotifier& notifier,
                                              const gobject_ptr& end1, const gobject_ptr& end2,
                                              const SymScalar& value) {
  if (notifier.Accepts(value)) notifier.DirectionAdded(end1, end2, value);
}

void AddedVariableNotifier::AnnounceCoordinates(AddedVariableNotifier& notifier,
                                                const gobject_ptr& point,
                                                const SymVector& coordinates) {
  if (notifier.Accepts(coordinates.GetX()) || notifier.Accepts(coordinates.GetY()))
    notifier.CoordinatesAdded(point, coordinates);
}
