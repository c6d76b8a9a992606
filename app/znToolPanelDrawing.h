// The Draw tool panel: its mode buttons show the view's current drawing mode pressed.
#pragma once

#include "app/znToolPanel.h"

class znToolPanelDrawing : public znToolPanel {
 public:
  znToolPanelDrawing() = default;
  ~znToolPanelDrawing() override;

  using znToolPanel::CreateControls;
  // The radio group of the twenty mode buttons, the select button pressed.
  void CreateControls() override;
  // Kind 0 releases every button; kind 1 presses the mode's button, or releases all for a mode
  // without one; other kinds change nothing.
  int SetState(const znToolPanelState& state) override;

  awxRadioButtonBox* GetRadioGroup() const { return group_; }
  // The button name of a mode number; null for a mode the panel has no button for.
  static const char* ButtonOfMode(int mode);

 private:
  awxRadioButtonBox* group_ = nullptr;
};
