// The conversion of a measure into its constraint.
#include "document/znDocAddEquivalentConstraintVisitor.h"

#include <string>

#include "document/znAngleMeasure.h"
#include "document/znAngleMode.h"
#include "engine/nodes/ZQName.h"

void znDoc::AddEquivalentConstraintVisitor::VisitAngleMeasure(znAngleMeasure& item,
                                                              const znItemHandle& self) {
  if (!document_ || !document_->GetEngine()) return;
  // The next free angle name, taken from the generator.
  const ZQName name = document_->engine->next_name(1, false);
  if (std::wstring(name.ToString()).empty()) return;
  // The symbol starts at the measured angle, so the figure stays as it is.
  const int mode = GetAngleMode();
  const ZQReal radians = item.ComputeNumericValue(document_->engine.get());
  const SymScalar symbol(name, mode == 1 ? RadiansToDegrees(radians) : radians, true);
  const znValuePtr value = MakeValueObject(SymExpression(symbol), mode);
  constraint_ = document_->AddAngleConstraint(value, item.GetParent(0), item.GetParent(1),
                                              item.GetQuadrant());
  if (constraint_) constraint_->CopyDisplayPropertiesFrom(self.lock());
}
