// After a result changed: every plot and table box takes the figure's named results (the
// measurements first, then the expressions, each in name order); a plot left with nothing it
// can plot is listed for removal.
#pragma once

#include <list>
#include <utility>

#include "document/items/znItemVisitor.h"
#include "document/model/znOutputMap.h"

class znDocUpdatePlotAndTableResultVisitor : public znItemVisitor {
 public:
  // The figure's named results, as collected in mode 0.
  znDocUpdatePlotAndTableResultVisitor(znOutputMap measurements, znOutputMap expressions)
      : measurements_(std::move(measurements)), expressions_(std::move(expressions)) {}

  void VisitPlotBox(znPlotBox& box, const znItemHandle& self) override;
  void VisitTableBox(znTableBox& box, const znItemHandle& self) override;

  std::list<znItemHandle> removals;

 private:
  // The measurements first, then the expressions.
  template <class Box>
  void TakeResults(Box& box) const;

  znOutputMap measurements_;
  znOutputMap expressions_;
};
