// Finds the trace of a point item.
#include "document/znDocFindPointTraceVisitor.h"

#include "document/items/znPointTrace.h"

void znDocFindPointTraceVisitor::VisitPointTrace(znPointTrace& trace, const znItemHandle& self) {
  if (foundAny) return;
  const auto parent = trace.GetParent(0).lock();
  if (!parent || parent != point_.lock()) return;
  found = self;
  foundAny = true;
}
