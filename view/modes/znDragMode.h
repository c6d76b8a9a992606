// The mode that drags the selected items: it follows the pointer and moves the selection once
// per idle event, as one "Drag" step for the whole drag.
#pragma once

#include <memory>

#include <wx/gdicmn.h>

#include "view/modes/znDrawViewMode.h"
#include "view/modes/znModeId.h"

class znDocUndo;

class znDragMode : public znDrawViewMode {
 public:
  znDragMode(znModeHost* owner, const wxPoint& start);
  // Ends the "Drag" step: stored when some step moved the selection.
  ~znDragMode() override;

  void OnIdle(wxIdleEvent& event) override;
  // Records the pointer; any event but a motion with the left button down ends the drag.
  void OnMouse(wxMouseEvent& event) override;
  wxString GetPrompt() override;
  int GetModeId() override { return kDragModeId; }

  // Moves the selection between two device points; false ends the drag.
  bool DragStep(const wxPoint& from, const wxPoint& to);
  void OnDragBegin();
  void OnDragEnd();

  // Up to where the selection has been dragged, and where the pointer is now.
  wxPoint last;
  wxPoint pointer;
  std::unique_ptr<znDocUndo> undo;
  int steps = 0;

 private:
  void End();
  bool ended_ = false;
};
