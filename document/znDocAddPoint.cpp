// The point adds of the document: a free point at a position (or the hidden point already
// there), and the item of a point the engine already holds.
#include <wx/intl.h>

#include "document/znDoc.h"
#include "document/znDocFindEquivalentHiddenPointVisitor.h"
#include "document/znDocResolveConstraints.h"
#include "document/znDocUndo.h"
#include "document/znPoint.h"

std::shared_ptr<znItem> znDoc::AddPoint(const s_point& position, int trace,
                                        const ZQReal& tolerance) {
  if (!itemSet) return nullptr;
  FindEquivalentHiddenPointVisitor search(position, tolerance);
  Accept(search, false);
  if (const std::shared_ptr<znItem> found = search.GetFound().lock()) {
    SetItemHidden(found, false);
    return found;
  }
  std::shared_ptr<znItem> result;
  znDocUndo undo(this, wxGetTranslation("Add Point"));
  znDocResolveConstraints lock(this);
  if (!GetEngine()) return nullptr;
  if (const gobject_ptr object =
          engine->add_point_xy(SymScalar(position.x), SymScalar(position.y), true)) {
    result = AddPointForObject(object, trace != 0);
    // A point the user placed is a step of its own.
    if (result) undo.discard = 0;
  }
  return result;
}

std::shared_ptr<znItem> znDoc::AddPointForObject(const gobject_ptr& object, bool trace) {
  if (!itemSet || !object) return nullptr;
  znDocUndo undo(this, wxGetTranslation("Add Point"));
  znDocResolveConstraints lock(this);
  auto point = std::make_shared<znPoint>(object);
  itemSet->Add(point);
  if (trace) UpdatePointTrace(point);
  // Name labels are not made here yet.
  Modify(true);
  undo.discard = 0;
  return point;
}
