// The page-setup dialog of imperial mode: the four margins in thousandths of an inch.
#pragma once

#include <wx/spinctrl.h>

#include "toolkit/wxDialogEx.h"

class wxInchMarginsDialog : public wxDialogEx {
 public:
  // Left, top, right and bottom, each at least its minimum.
  wxInchMarginsDialog(wxWindow* parent, const int thousandths[4], const int minimum[4]);

  void GetThousandths(int thousandths[4]) const;
  void SetThousandths(const int thousandths[4]);

 private:
  wxSpinCtrl* fields_[4];
};
