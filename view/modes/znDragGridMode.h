// The mode that moves the whole picture: it pans the view, or moves the model's origin on the
// page as one undoable step per drag.
#pragma once

#include <memory>

#include "view/modes/znDrawViewMode.h"

class znDocUndo;

class znDragGridMode : public znDrawViewMode {
 public:
  // `leftButton` picks the button that drags (the panel commands); the right button otherwise.
  znDragGridMode(znModeHost* owner, bool panning, bool leftButton);
  ~znDragGridMode() override;

  // Control switches a geometry move to panning while held.
  void OnKeyDown(wxKeyEvent& event) override;
  void OnKeyUp(wxKeyEvent& event) override;
  void OnMouse(wxMouseEvent& event) override;
  wxString GetPrompt() override;
  int GetModeId() override;
  const wxCursor* GetCursor() override;

  // Moves by a device displacement; false only without a geometry.
  virtual bool MoveBy(int dx, int dy);
  bool Refresh();
  void SetPanning(bool pan);

  bool panning;
  int lastX = 0;
  int lastY = 0;
  bool dragging = false;
  bool leftButton;
  // Something moved since the mode began.
  bool moved = false;
  // Panning that Control turned on, which its release turns off again.
  bool panningByControl = false;
  std::unique_ptr<znDocUndo> undo;

 private:
  void OpenMoveScope();
  void EndMoveScope();
};
