// The picture radio button of the drawing modes; it stays pressed once clicked.
#pragma once

#include "toolkit/awxButton.h"

// Belongs to no radio group yet: pressing one releases no other.
class awxRadioButton : public awxButton {
 public:
  awxRadioButton() = default;
  awxRadioButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                 const wxBitmap& normal, const wxBitmap& focus, const wxBitmap& selected,
                 const wxBitmap& disabled)
      : awxButton(parent, id, pos, size, normal, focus, selected, disabled) {}

 private:
  wxDECLARE_DYNAMIC_CLASS(awxRadioButton);
};
