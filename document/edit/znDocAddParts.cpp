// The steps the add operations share.
#include "document/edit/znDocAddParts.h"

#include "document/edit/znEditAddContext.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "geometry/symbolic/SymFigureEngine.h"

// Turns the handles and values an add receives into engine objects and exact scalars, and enters
// the resulting item in the item set through the add context. SelectedObjects classifies the
// handles, then lets Objects resolve them. No undo step or solve lock is opened here, so a caller
// that needs either holds it around these calls.
bool znDocAddParts::ScalarValue(const znValuePtr& value, SymScalar& scalar) {
  const SymExpression expression = GetValueExpression(value, 0);
  // The cast below relies on this check; on false the caller's scalar keeps its old value.
  if (!expression.HoldsScalar()) return false;
  scalar = static_cast<const SymExpressionScalar*>(expression.Object())->Scalar();
  return true;
}

bool znDocAddParts::Objects(std::initializer_list<const znItemHandle*> items,
                            std::vector<gobject_ptr>& objects) {
  for (const znItemHandle* handle : items) {
    const std::shared_ptr<znItem> item = handle->lock();
    if (!item) return false;
    gobject_ptr object = item->GetGeometry();
    if (!object) return false;
    // Objects are appended as they resolve, so a failure at the second handle leaves the first
    // object in the vector.
    objects.push_back(std::move(object));
  }
  return true;
}

bool znDocAddParts::SelectedObjects(znEditAddContext& context, bool (*test)(const znSelectionType&),
                                    std::initializer_list<const znItemHandle*> items,
                                    std::vector<gobject_ptr>& objects) {
  znSelectionType type;
  // The list must hold one or two handles, since every size but one reads a second entry.
  if (items.size() == 1)
    ClassifyItems(type, **items.begin());
  else
    ClassifyItems(type, **items.begin(), **(items.begin() + 1));
  if (!test(type) || !context.HasItemSet()) return false;
  return Objects(items, objects);
}

std::shared_ptr<znItem> znDocAddParts::ShowFound(znEditAddContext& context,
                                                 const znItemHandle& found) {
  const std::shared_ptr<znItem> item = found.lock();
  if (item) context.SetItemHidden(item, false);
  return item;
}

void znDocAddParts::Place(znEditAddContext& context, const std::shared_ptr<znItem>& item,
                          const std::vector<std::shared_ptr<znItem>>& neighbours) {
  std::vector<const znItem*> anchors;
  // Null neighbours are skipped: {null, B} anchors on B alone, and a list of nulls puts the item
  // on top.
  for (const auto& neighbour : neighbours)
    if (neighbour) anchors.push_back(neighbour.get());
  if (anchors.empty())
    context.AddItem(item);
  else
    context.AddItemBeforeAny(item, anchors);
  context.MarkModified();
}

bool znDocAddParts::Hold(znEditAddContext& context, const std::shared_ptr<znItem>& item) {
  if (!item || !context.HasItemSet()) return false;
  context.AddItem(item);
  context.MarkModified();
  return true;
}

void znDocAddParts::RemoveAuxiliary(znEditAddContext& context,
                                    const std::shared_ptr<znItem>& auxiliary) {
  const gobject_ptr object = auxiliary ? auxiliary->GetGeometry() : gobject_ptr();
  SymFigureEngine* const engine = object ? context.ExistingEngine() : nullptr;
  if (engine) engine->remove_object(object.Get(), engine->object_creation_handler(), false);
}
