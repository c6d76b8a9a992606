// The "Edit Color List" dialog: one colour row per entry of the custom colour list.
#pragma once

#include "toolkit/wxDialogEx.h"

class wxPropertyGrid;

class wxColorChoiceDialog : public wxDialogEx {
 public:
  explicit wxColorChoiceDialog(wxWindow* parent);

  // Fits the grid's columns before the modal loop.
  int ShowModal() override;

  wxPropertyGrid* GetGrid() const { return grid_; }

 private:
  void OnOK(wxCommandEvent& event);

  wxPropertyGrid* grid_ = nullptr;
};
