// After the figure's variables changed: plot and table boxes over one of them follow the new
// values; those over none are listed for removal.
#pragma once

#include <list>

#include "document/items/znItemVisitor.h"
#include "engine/nodes/variable_array.h"

class znDocUpdatePlotsAndTablesVisitor : public znItemVisitor {
 public:
  explicit znDocUpdatePlotsAndTablesVisitor(const variable_array& variables)
      : variables_(variables) {}

  void VisitPlotBox(znPlotBox& box, const znItemHandle& self) override;
  void VisitTableBox(znTableBox& box, const znItemHandle& self) override;

  std::list<znItemHandle> removals;
  int updated = 0;

 private:
  // A plot and a table box follow alike.
  template <class Box>
  void Follow(Box& box, const znItemHandle& self);

  const variable_array& variables_;
};
