// After a result was renamed: the entries of plot and table boxes under the old name take the
// new one.
#include "document/znDocRenamePlotAndTableResultsVisitor.h"

#include "document/items/znPlotBox.h"
#include "document/items/znTableBox.h"

void znDocRenamePlotAndTableResultsVisitor::VisitPlotBox(znPlotBox& box, const znItemHandle&) {
  box.RenameMeasurement(from_, to_);
}

void znDocRenamePlotAndTableResultsVisitor::VisitTableBox(znTableBox& box, const znItemHandle&) {
  box.RenameMeasurement(from_, to_);
}
