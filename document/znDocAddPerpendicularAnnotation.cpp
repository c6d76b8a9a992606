// The perpendicular mark of two straight lines, as an annotation: no relation, the equal mark or
// constraint reused.
#include <wx/intl.h>

#include "document/items/znPerpendicularAnnotation.h"
#include "document/model/znDocUndo.h"
#include "document/model/znFindSelectionTypeVisitor.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentRelationVisitor.h"
#include "document/znDocResolveConstraints.h"
#include "document/znSelectionTypeTests.h"

// Classifies the pair, refuses it with null unless it carries code 12 and both items are alive
// with geometry, then looks for an equivalent mark before making one.
std::shared_ptr<znItem> znDoc::AddPerpendicularAnnotation(const znItemHandle& a,
                                                          const znItemHandle& b) {
  znSelectionType type;
  ClassifyItems(type, a, b);
  if (!HasAnyCode(type, {12})) return nullptr;
  const std::shared_ptr<znItem> first = a.lock(), second = b.lock();
  if (!first || !second || !first->GetGeometry() || !second->GetGeometry() || !itemSet)
    return nullptr;
  FindEquivalentPerpendicularVisitor search(this, first->GetGeometry(), second->GetGeometry());
  Accept(search, false);
  // A match is shown again and returned before the undo object below exists, so reuse never opens
  // the add step.
  if (const std::shared_ptr<znItem> found = search.GetFound().lock()) {
    SetItemHidden(found, false);
    return found;
  }
  znDocUndo undo(this, wxGetTranslation("Add Perpendicular Annotation"));
  znDocResolveConstraints lock(this);
  const std::shared_ptr<znItem> mark = AddItem(std::make_shared<znPerpendicularAnnotation>(a, b));
  // When AddItem gives null, discard keeps its initial value, and the caller gets that null.
  if (mark) undo.discard = 0;
  return mark;
}
