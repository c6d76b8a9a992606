// Brings every point's trace item in line with the point's trace property.
#include "document/znDocUpdateObjectTraceVisitor.h"

void znDoc::UpdateObjectTraceVisitor::VisitPoint(znPoint&, const znItemHandle& self) {
  if (document_) document_->UpdatePointTrace(self);
}
