// After a result changed: every plot and table box takes the figure's named results (the
// measurements first, then the expressions, each in name order); a plot left with nothing it
// can plot is listed for removal.
#include "document/znDocUpdatePlotAndTableResultVisitor.h"

#include "document/items/znPlotBox.h"
#include "document/items/znTableBox.h"
#include "document/znDoc.h"

znDocUpdatePlotAndTableResultVisitor::znDocUpdatePlotAndTableResultVisitor(znDoc& document) {
  document.GetMeasurementsAndExpressions(measurements_, expressions_);
}

void znDocUpdatePlotAndTableResultVisitor::VisitPlotBox(znPlotBox& box, const znItemHandle& self) {
  for (const znOutputMap* map : {&measurements_, &expressions_})
    for (const auto& [name, result] : *map) box.UpdateResult(result);
  if (box.DropUnplottable()) removals.push_back(self);
}

void znDocUpdatePlotAndTableResultVisitor::VisitTableBox(znTableBox& box, const znItemHandle&) {
  for (const znOutputMap* map : {&measurements_, &expressions_})
    for (const auto& [name, result] : *map) box.UpdateResult(result);
}
