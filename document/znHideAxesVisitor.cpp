// Hides or shows the axes of a document.
#include "document/znHideAxesVisitor.h"

#include "document/znDoc.h"

void znHideAxesVisitor::VisitLineAxis(znLineAxis&, const znItemHandle& self) {
  if (document) total += document->SetItemHidden(self, hide);
}
