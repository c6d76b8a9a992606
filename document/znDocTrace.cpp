// The trace of items while a parameter runs over a range, as an envelope: the same items under
// the same parameter give the envelope they have.
#include <algorithm>

#include <wx/intl.h>

#include "document/items/znEnvelope.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "document/znDocFindEquivalentEnvelopeVisitor.h"
#include "document/znDocResolveConstraints.h"

// Adding a trace first looks for an envelope that already has this parameter and these items. If
// there is one, it is only unhidden and returned, so the start, end, steps and range flag just
// given do not reach it. Otherwise a new envelope is built and added within one undoable command.
// AddTraceOfSelection takes the same path with the selected items, and gives null when nothing is
// selected.
std::shared_ptr<znItem> znDoc::AddTrace(const SymScalar& parameter, const ZQReal& start,
                                        const ZQReal& end, const ZQReal& steps,
                                        const std::list<znItemHandle>& items,
                                        bool setVariableRange) {
  FindEquivalentEnvelopeVisitor search(parameter, items);
  Accept(search, false);
  if (const auto found = search.GetFound().lock()) {
    SetItemHidden(found, false);
    return found;
  }
  if (!GetEngine() || !itemSet) return nullptr;
  znDocUndo undo(this, wxGetTranslation("Add Trace"));
  znDocResolveConstraints lock(this);
  std::list<znItemHandle> alive;
  for (const znItemHandle& item : items)
    if (!item.expired()) alive.push_back(item);
  auto envelope =
      std::make_shared<znEnvelope>(parameter, start, end, steps, alive, engine->add_null_object());
  AddItem(envelope);
  // Set once the item is in the document; the destructor of undo hands this value to EndCommand.
  undo.discard = 0;
  if (setVariableRange) {
    const wxString name(parameter.AsString(15).c_str());
    if (znVariable* variable = variables.Find(name)) {
      // The ends may come in either order: start 5 and end 2 give minimum 2 and maximum 5.
      variable->SetMinimum(ZQReal(std::min(start.value, end.value)));
      variable->SetMaximum(ZQReal(std::max(start.value, end.value)));
      variables.UpdateInEngine(name);
    }
  }
  return envelope;
}

std::shared_ptr<znItem> znDoc::AddTraceOfSelection(const SymScalar& parameter, const ZQReal& start,
                                                   const ZQReal& end, const ZQReal& steps,
                                                   bool setVariableRange) {
  const std::list<znItemHandle> items = GetSelection();
  if (items.empty()) return nullptr;
  return AddTrace(parameter, start, end, steps, items, setVariableRange);
}
