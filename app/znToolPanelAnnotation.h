// The Annotate tool panel: its one mode button shows the expression-annotation mode pressed.
#pragma once

#include "app/znToolPanel.h"

class znToolPanelAnnotation : public znToolPanel {
 public:
  znToolPanelAnnotation() = default;
  ~znToolPanelAnnotation() override;

  using znToolPanel::CreateControls;
  // The radio group of the annotation button; no button is pressed.
  void CreateControls() override;
  // Kind 0 releases; kind 1 presses the button for the expression-annotation mode and releases
  // it for any other; other kinds change nothing.
  int SetState(const znToolPanelState& state) override;

  awxRadioButtonBox* GetRadioGroup() const { return group_; }

 private:
  awxRadioButtonBox* group_ = nullptr;
};
