// What the conflict relaxation asks of the document beyond every operation's context: whether
// solving is suspended, and the removal of a relaxed constraint with the measure that takes its
// place.
#pragma once

#include "document/edit/znEditContext.h"

class znEditRelaxationContext : public virtual znEditContext {
 public:
  virtual bool SolvingSuspended() const = 0;
  // The item alone selected and removed as the selection is.
  virtual void RemoveAlone(const std::shared_ptr<znItem>& item) = 0;
  // The measure of the quantity a valued constraint fixed, in the constraint's place.
  virtual void AddEquivalentMeasurement(znItem& constraint, const znItemHandle& self) = 0;

 protected:
  ~znEditRelaxationContext() = default;
};
