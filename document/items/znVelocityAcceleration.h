// A prescribed velocity and acceleration on the coordinate of a constraint item: a motor for a
// scalar coordinate, an applied velocity for a coordinate pair.
#pragma once

#include "document/items/znMechanicsInput.h"
#include "engine/simplify/SymExpression.h"

class znVelocityAcceleration : public znMechanicsInput {
 public:
  znVelocityAcceleration(const gobject_ptr& object, const znItemHandle& constraint);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;

  // Scalars of a motor, vectors of an applied velocity; false, the outputs untouched, for any
  // other object.
  bool GetValues(SymExpression& velocity, SymExpression& acceleration) const;
  // The same forms in; false, nothing changed, for another object or a value of the other form.
  bool SetValues(const SymExpression& velocity, const SymExpression& acceleration);
  // The engine replaced the driven relation.
  void OnObjectChanged(const gobject_ptr& old, const gobject_ptr& replacement);

  // The kind of coordinate the constraint item gives: an angle (or a direction angle), a length
  // (radius, distance, ratio, slope), or a coordinate pair. False for a gone item.
  static bool IsAngularTarget(const znItemHandle& item);
  static bool IsLinearTarget(const znItemHandle& item);
  static bool IsVectorTarget(const znItemHandle& item);

  // The line the user picked: 1 the velocity, 2 the acceleration, anything else none. Display
  // state only: neither saved nor undone.
  std::int32_t chosenResult = 0;
};
