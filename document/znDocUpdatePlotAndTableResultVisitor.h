// After a result changed: every plot and table box takes the figure's named results (the
// measurements first, then the expressions, each in name order); a plot left with nothing it
// can plot is listed for removal.
#pragma once

#include <list>

#include "document/items/znItemVisitor.h"
#include "document/znOutputMap.h"

class znDoc;

class znDocUpdatePlotAndTableResultVisitor : public znItemVisitor {
 public:
  explicit znDocUpdatePlotAndTableResultVisitor(znDoc& document);

  void VisitPlotBox(znPlotBox& box, const znItemHandle& self) override;
  void VisitTableBox(znTableBox& box, const znItemHandle& self) override;

  std::list<znItemHandle> removals;

 private:
  znOutputMap measurements_;
  znOutputMap expressions_;
};
