// The reaction force at a pin: the force the point (parent 0) transmits to the body (parent 1),
// always a vector.
#pragma once

#include "document/items/znMechanicsMeasure.h"

class znPinReactionMeasure : public znMechanicsMeasure {
 public:
  // The pin and the body.
  using znMechanicsMeasure::znMechanicsMeasure;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;
  // Nothing when the pin is no point: the previous result stays.
  void ComputeSymbolic(znValuePtr& value, MechanicsModel* with, bool& changed,
                       bool skipSubstitution) override;
  SymExpression GetNumericExpression() override;
  // The reaction is a vector: no scalar value.
  ZQReal ComputeNumericValue(figure_engine*) override { return ZQReal(0); }
  // Zero before any real-mode update.
  s_vector GetNumericForce();
  // The two objects, in either order.
  bool IsAttachedTo(const gobject_ptr& a, const gobject_ptr& b) const;
  bool IsOnPoint() const;
};
