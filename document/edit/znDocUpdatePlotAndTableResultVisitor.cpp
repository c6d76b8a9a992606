// After a result changed: every plot and table box takes the figure's named results (the
// measurements first, then the expressions, each in name order); results that cannot be plotted
// or no longer hold the plot's variable leave, and a plot left with none is listed for removal.
#include "document/edit/znDocUpdatePlotAndTableResultVisitor.h"

#include "document/items/znPlotBox.h"
#include "document/items/znTableBox.h"

template <class Box>
void znDocUpdatePlotAndTableResultVisitor::TakeResults(Box& box) const {
  for (const znOutputMap* map : {&measurements_, &expressions_})
    for (const auto& [name, result] : *map) box.UpdateResult(result);
}

void znDocUpdatePlotAndTableResultVisitor::VisitPlotBox(znPlotBox& box, const znItemHandle& self) {
  TakeResults(box);
  const bool unplottable = box.DropUnplottable();
  const std::shared_ptr<znPlotData> data = box.GetPlotData();
  const bool vanished = data && data->RemoveVanishedResults();
  if (unplottable || vanished) removals.push_back(self);
}

void znDocUpdatePlotAndTableResultVisitor::VisitTableBox(znTableBox& box, const znItemHandle&) {
  TakeResults(box);
}
