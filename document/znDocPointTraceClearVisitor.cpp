// Every point trace starts again at its point's current position.
#include "document/znDocPointTraceClearVisitor.h"

#include "document/items/znPointTrace.h"

void znDoc::PointTraceClearVisitor::VisitPointTrace(znPointTrace& trace, const znItemHandle&) {
  trace.record.Clear();
  if (trace.GetTracedPointObject()) trace.record.AddPosition(trace.GetTracedPosition());
}

void znDoc::ClearPointTraces() {
  PointTraceClearVisitor visitor;
  Accept(visitor, false);
}
