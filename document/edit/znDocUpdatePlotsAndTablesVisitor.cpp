// After the figure's variables changed: plot and table boxes over one of them follow the new
// values; those over none are listed for removal.
#include "document/edit/znDocUpdatePlotsAndTablesVisitor.h"

#include "document/items/znPlotBox.h"
#include "document/items/znTableBox.h"

template <class Box>
void znDocUpdatePlotsAndTablesVisitor::Follow(Box& box, const znItemHandle& self) {
  if (!box.UsesAnyOf(variables_)) {
    removals.push_back(self);
    return;
  }
  box.UpdateForVariables(variables_);
  ++updated;
}

void znDocUpdatePlotsAndTablesVisitor::VisitPlotBox(znPlotBox& box, const znItemHandle& self) {
  Follow(box, self);
}

void znDocUpdatePlotsAndTablesVisitor::VisitTableBox(znTableBox& box, const znItemHandle& self) {
  Follow(box, self);
}
