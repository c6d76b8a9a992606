// The visitor that finds the sizer directly holding a control or a sizer.
#pragma once

#include <vector>

#include "toolkit/wxDialogExVisitor.h"

class FindSizerParentVisitor : public wxDialogExVisitor {
 public:
  void VisitSizer(wxSizer* sizer) override;
  void VisitControl(wxControl* control) override;

  bool found = false;
  // The control looked for, or -1 when a sizer is.
  int controlId = -1;
  wxSizer* targetSizer = nullptr;
  wxSizer* result = nullptr;

 private:
  // The sizer being visited at each depth.
  std::vector<wxSizer*> stack_;
  template <typename T>
  void Found(T* child);
};

// The sizer that directly holds the control with that id in the window's sizer tree; null when
// no control there has the id.
wxSizer* FindSizerParent(wxWindow* window, int controlId);
