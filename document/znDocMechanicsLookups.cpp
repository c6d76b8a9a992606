// The document's mechanics lookups: the first equations of motion, and whether some
// velocity-acceleration measure shows exact results.
#include "document/items/znDifferentialEquation.h"
#include "document/items/znItemVisitor.h"
#include "document/items/znVelocityAccelerationMeasure.h"
#include "document/znDoc.h"

// Each lookup walks the document with a visitor local to the function and reads the answer from it
// when the walk ends. An empty handle or false means that nothing matched.
znItemHandle znDoc::FindDifferentialEquations() {
  struct Find : znItemVisitor {
    void VisitDifferentialEquation(znDifferentialEquation&, const znItemHandle& self) override {
      // Only an empty handle is filled, so later equations do not replace the first.
      if (found.expired()) found = self;
    }
    znItemHandle found;
  } find;
  Accept(find, false);
  return find.found;
}

bool znDoc::HaveSymbolicAccelerations() {
  struct Find : znItemVisitor {
    void VisitVelocityAccelerationMeasure(znVelocityAccelerationMeasure&,
                                          const znItemHandle& self) override {
      // Result mode 0 counts as exact. Once one measure has it, the others are no longer asked.
      if (const auto item = self.lock()) symbolic = symbolic || item->GetResultMode() == 0;
    }
    bool symbolic = false;
  } find;
  Accept(find, false);
  return find.symbolic;
}
