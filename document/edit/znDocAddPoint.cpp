// The point adds: a free point at a position (or the hidden point already there), and the item
// of a point the engine already holds.
#include "document/edit/znDocAddPoint.h"

#include <wx/intl.h>

#include "document/edit/znDocAddParts.h"
#include "document/edit/znEditAddContext.h"
#include "document/edit/znEditSolveLock.h"
#include "document/items/znPoint.h"
#include "document/model/znDocUndo.h"
#include "geometry/symbolic/SymFigureEngine.h"

std::shared_ptr<znItem> znDocAddPoint::Add(const s_point& position, int trace,
                                           const ZQReal& tolerance) {
  if (!context_.HasItemSet()) return nullptr;
  if (auto found =
          znDocAddParts::ShowFound(context_, context_.FindHiddenPoint(position, tolerance)))
    return found;
  std::shared_ptr<znItem> result;
  znDocUndo undo(context_.StepDocument(), wxGetTranslation("Add Point"));
  znEditSolveLock lock(&context_);
  SymFigureEngine* const engine = context_.FigureEngine();
  if (!engine) return nullptr;
  if (const gobject_ptr object =
          engine->add_point_xy(SymScalar(position.x), SymScalar(position.y), true)) {
    result = AddForObject(object, trace != 0);
    // A point the user placed is a step of its own.
    if (result) undo.discard = 0;
  }
  return result;
}

std::shared_ptr<znItem> znDocAddPoint::AddForObject(const gobject_ptr& object, bool trace) {
  if (!context_.HasItemSet() || !object) return nullptr;
  znDocUndo undo(context_.StepDocument(), wxGetTranslation("Add Point"));
  znEditSolveLock lock(&context_);
  auto point = std::make_shared<znPoint>(object);
  context_.AddItem(point);
  if (trace) context_.UpdatePointTrace(point);
  // Name labels are not made here yet.
  context_.MarkModified();
  undo.discard = 0;
  return point;
}
