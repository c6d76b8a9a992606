// The variable context's notifier: keeps every announced symbol so it can be replayed.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/symbolic/AddedVariableNotifier.h"

// Values are simplified once, when they are announced. Distances, directions, radii and
// animation parameters are kept as their relations; coordinates and line equations, whose
// relation kinds the symbolic layer does not have yet, as their plain values. Either way the
// replay gives them back in announcement order.
class StoreAddedVariablesNotifier : public AddedVariableNotifier {
 public:
  struct Stored {
    std::int32_t kind = 0;
    gobject_ptr relation;
    // Coordinates and line equations only.
    gobject_ptr object;
    SymVector coordinates;
    SymScalar equation;
  };

  StoreAddedVariablesNotifier() = default;
  ~StoreAddedVariablesNotifier() override;

  void Clear() override;
  void DistanceAdded(const gobject_ptr& end1, const gobject_ptr& end2,
                     const SymScalar& distance) override;
  void DirectionAdded(const gobject_ptr& end1, const gobject_ptr& end2,
                      const SymScalar& angle) override;
  void RadiusAdded(const gobject_ptr& circle, const SymScalar& radius) override;
  void CoordinatesAdded(const gobject_ptr& point, const SymVector& coordinates) override;
  void AnimationAdded(const gobject_ptr& point, const gobject_ptr& curve,
                      const SymScalar& parameter) override;
  // Kept for lines and segments only.
  void LineEquationAdded(const gobject_ptr& line, const SymScalar& equation) override;
  void ReplayTo(AddedVariableNotifier& other) override;

  const std::vector<Stored>& StoredItems() const { return stored_; }

  // A bare unbound symbol (every free point's new distance and angle) is kept as it is: the
  // full simplification gives the same node back at a cost near a tenth of an open. Switching
  // this on runs it anyway, the plain path (process-wide, for twin tests).
  static void SetSimplifiesBareSymbols(bool on);
  static bool SimplifiesBareSymbols();

 private:
  void Keep(std::int32_t kind, gobject* relation);

  std::vector<Stored> stored_;
};
