// Hides or shows the axes of a document, counting those whose visibility changed.
#pragma once

#include "document/items/znItemVisitor.h"

class znDoc;

class znHideAxesVisitor : public znItemVisitor {
 public:
  znHideAxesVisitor(znDoc* owner, bool hiding) : document(owner), hide(hiding) {}
  void VisitLineAxis(znLineAxis& item, const znItemHandle& self) override;

  znDoc* document;
  bool hide;
  int total = 0;
};
