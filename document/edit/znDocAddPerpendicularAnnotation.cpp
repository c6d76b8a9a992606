// The perpendicular mark of two straight lines, as an annotation: no relation, the equal mark or
// constraint reused.
#include "document/edit/znDocAddPerpendicularAnnotation.h"

#include <wx/intl.h>

#include "document/edit/znDocAddParts.h"
#include "document/edit/znEditAddContext.h"
#include "document/edit/znEditSolveLock.h"
#include "document/items/znPerpendicularAnnotation.h"
#include "document/model/znDocUndo.h"
#include "document/model/znFindSelectionTypeVisitor.h"

// Checks the pair, looks for an equal item to show, and only then builds a new mark inside one
// undo step and solve lock. The mark is made from the two handles and enters the item set alone;
// no engine object is created.
std::shared_ptr<znItem> znDocAddPerpendicularAnnotation::Add(const znItemHandle& a,
                                                             const znItemHandle& b) {
  znSelectionType type;
  ClassifyItems(type, a, b);
  // Two straight lines.
  if (!type.Has(12)) return nullptr;
  const std::shared_ptr<znItem> first = a.lock(), second = b.lock();
  if (!first || !second || !first->GetGeometry() || !second->GetGeometry() ||
      !context_.HasItemSet())
    return nullptr;
  const znItemHandle equal =
      context_.FindEquivalentPerpendicular(first->GetGeometry(), second->GetGeometry());
  // Returning before the undo step opens means a reused mark adds no step of this name.
  if (const std::shared_ptr<znItem> found = znDocAddParts::ShowFound(context_, equal)) return found;
  znDocUndo undo(context_.StepDocument(), wxGetTranslation("Add Perpendicular Annotation"));
  znEditSolveLock lock(&context_);
  const auto mark = std::make_shared<znPerpendicularAnnotation>(a, b);
  context_.AddItem(mark);
  context_.MarkModified();
  // Cleared last, once the mark is in the item set and the document is marked modified.
  undo.discard = 0;
  return mark;
}
