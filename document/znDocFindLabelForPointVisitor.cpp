// Finds the first label, in visiting order, that hangs on a given point item.
#include "document/znDocFindLabelForPointVisitor.h"

#include "document/items/znLabel.h"

void znDocFindLabelForPointVisitor::VisitLabel(znLabel& label, const znItemHandle& self) {
  if (foundAny) return;
  const auto parent = label.GetParent(0).lock();
  if (!parent || parent != point_.lock()) return;
  found = self;
  foundAny = true;
}
