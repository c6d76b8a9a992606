// Collects the document's expression items in visiting order.
#pragma once

#include <vector>

#include "document/znItemVisitor.h"

class GetExpressionsVisitor : public znItemVisitor {
 public:
  void VisitExpression(znExpression& item, const znItemHandle& self) override;

  std::vector<znItemHandle> items;
};
