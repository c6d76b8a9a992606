// The road of a valued constraint, shared by the constraint adds: the checks, the search for an
// equal constraint of the quantity, and the add scope that solves and reports.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include <wx/string.h>

#include "document/edit/znDocAddParts.h"
#include "document/edit/znDocAddScope.h"
#include "document/edit/znEditAddContext.h"

class SymFigureEngine;

namespace znDocAddConstraintRoad {

// The equal constraint shown, or else the item the maker builds from the engine and the items'
// objects and places, in its own add scope; null when the items fail the test or the engine
// refuses the relation.
template <class Make>
std::shared_ptr<znItem> Add(znEditAddContext& context, bool (*test)(const znSelectionType&),
                            std::initializer_list<const znItemHandle*> items,
                            znEditQuantity quantity, const wxString& name, Make make) {
  std::vector<gobject_ptr> objects;
  if (!znDocAddParts::SelectedObjects(context, test, items, objects)) return nullptr;
  SymFigureEngine* const engine = context.FigureEngine();
  if (!engine) return nullptr;
  const znItemHandle equal =
      context.FindEquivalentQuantity(quantity, znQuantityRole::constraint, objects[0],
                                     objects.size() > 1 ? objects[1] : gobject_ptr());
  if (auto found = znDocAddParts::ShowFound(context, equal)) return found;
  znDocAddScope scope(&context, name);
  std::shared_ptr<znItem> result = make(*engine, objects);
  if (result) scope.Added(result);
  return result;
}

}  // namespace znDocAddConstraintRoad
