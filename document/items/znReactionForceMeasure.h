// The reaction of one constraint of the figure (parent 0): a scalar for a scalar quantity
// relation or an incidence, a force vector otherwise.
#pragma once

#include "document/items/znMechanicsMeasure.h"

class znReactionForceMeasure : public znMechanicsMeasure {
 public:
  // The constraint alone.
  using znMechanicsMeasure::znMechanicsMeasure;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;
  void ComputeSymbolic(znValuePtr& value, MechanicsModel* with, bool& changed,
                       bool skipSubstitution) override;
  SymExpression GetNumericExpression() override;
  // The scalar reaction; 0 before any real-mode update or without the constraint.
  ZQReal ComputeNumericValue(figure_engine*) override;
  s_vector GetNumericForce();
  // False for a gone constraint.
  bool IsVectorReaction() const;
  bool IsAttachedTo(const gobject_ptr& object) const;
  // The constraint's draw override, for a highlight; false when it is gone.
  bool SetParentDrawOverride(bool value);
};
