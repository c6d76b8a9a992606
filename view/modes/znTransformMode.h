// The base of the transformation tools: the items selected when the tool started, the one undo
// step of the tool's whole life, and the picking of the defining item (or of an existing
// transform, which is applied instead).
#pragma once

#include <memory>
#include <vector>

#include "document/items/znItem.h"
#include "geometry/numeric/s_vector.h"
#include "view/modes/znDrawViewMode.h"

class znDocUndo;

class znTransformMode : public znDrawViewMode {
 public:
  // Copies the selection; the step is opened under the tool's name.
  znTransformMode(znModeHost* owner, const wxString& stepName);
  // The step ends stored when the tool added items, unless a roll-back was asked for; a tool
  // left without making anything stores no empty step.
  ~znTransformMode() override;

  // Undo and Escape both abandon the tool: everything it added goes again.
  void OnUndo(wxCommandEvent& event) override;
  void Cancel() override { Abandon(); }
  void Abandon();

  // The defining item under the pointer, used at once; or an existing transform under it,
  // applied to the items and ending the tool. Empty when neither is there.
  znItemHandle PickDefiningItem(wxMouseEvent& event);
  // The pointer's model point, with the objects of the masked kinds under it highlighted.
  s_point TrackPointer(wxMouseEvent& event, int mask);
  virtual bool AcceptsDefiningItem(const znItemHandle& item) = 0;
  virtual void UseDefiningItem(const znItemHandle& item) = 0;

  std::vector<znItemHandle> items;
  std::shared_ptr<znDocUndo> undo;
  // The document's item count when the tool started.
  std::size_t itemCountAtStart = 0;
};
