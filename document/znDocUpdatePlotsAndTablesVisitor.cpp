// After the figure's variables changed: plot and table boxes over one of them follow the new
// values; those over none are listed for removal.
#include "document/znDocUpdatePlotsAndTablesVisitor.h"

#include "document/items/znPlotBox.h"
#include "document/items/znTableBox.h"

void znDocUpdatePlotsAndTablesVisitor::VisitPlotBox(znPlotBox& box, const znItemHandle& self) {
  if (!box.UsesAnyOf(variables_)) {
    removals.push_back(self);
    return;
  }
  box.UpdateForVariables(variables_);
  ++updated;
}

void znDocUpdatePlotsAndTablesVisitor::VisitTableBox(znTableBox& box, const znItemHandle& self) {
  if (!box.UsesAnyOf(variables_)) {
    removals.push_back(self);
    return;
  }
  box.UpdateForVariables(variables_);
  ++updated;
}
