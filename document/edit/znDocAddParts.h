// The steps the add operations share: the exact value and the objects of the items an add is
// made from, the equal item found instead of a new one, and the new item's place in the drawing
// order.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "document/items/znItem.h"
#include "document/results/znValueObject.h"

class SymScalar;
struct znSelectionType;

class znEditAddContext;

namespace znDocAddParts {

// The exact form of the value when it holds a scalar.
bool ScalarValue(const znValuePtr& value, SymScalar& scalar);

// The engine objects of the live items, in order; false when one has gone or has none.
bool Objects(std::initializer_list<const znItemHandle*> items, std::vector<gobject_ptr>& objects);

// The objects of one or two items whose selection passes the test, in a document that holds an
// item set; false otherwise.
bool SelectedObjects(znEditAddContext& context, bool (*test)(const znSelectionType&),
                     std::initializer_list<const znItemHandle*> items,
                     std::vector<gobject_ptr>& objects);

// The found item, shown when hidden; null when the search found none.
std::shared_ptr<znItem> ShowFound(znEditAddContext& context, const znItemHandle& found);

// Below the first live neighbour in the drawing order, or on top without one; the document is
// modified.
void Place(znEditAddContext& context, const std::shared_ptr<znItem>& item,
           const std::vector<std::shared_ptr<znItem>>& neighbours);

// The item joins the item set on top and the document is modified; without an item set (while
// it is cleared) the item is held nowhere. False then.
bool Hold(znEditAddContext& context, const std::shared_ptr<znItem>& item);

// The auxiliary item's object leaves the engine with everything tied to it; the engine's notices
// take its items out.
void RemoveAuxiliary(znEditAddContext& context, const std::shared_ptr<znItem>& auxiliary);

}  // namespace znDocAddParts
