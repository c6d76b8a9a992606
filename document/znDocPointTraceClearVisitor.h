// Every point trace starts again: its recorded positions dropped, its point's current position
// the first.
#pragma once

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

class znDoc::PointTraceClearVisitor final : public znItemVisitor {
 public:
  void VisitPointTrace(znPointTrace& trace, const znItemHandle& self) override;
};
