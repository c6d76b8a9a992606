// Collects the document's expression items in visiting order.
#include "document/GetExpressionsVisitor.h"

void GetExpressionsVisitor::VisitExpression(znExpression&, const znItemHandle& self) {
  items.push_back(self);
}
