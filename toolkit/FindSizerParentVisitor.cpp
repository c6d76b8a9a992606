// The visitor that finds the sizer directly holding a control or a sizer.
#include "toolkit/FindSizerParentVisitor.h"

#include <wx/control.h>
#include <wx/sizer.h>

template <typename T>
void FindSizerParentVisitor::Found(T* child) {
  // The walk also descends into windows' children, whose depth has no sizer of the tree: the
  // sizer one level up counts only when it really holds the child.
  const auto up = static_cast<std::size_t>(depth - 1);
  wxSizer* candidate = depth >= 1 && up < stack_.size() ? stack_[up] : nullptr;
  result = candidate && candidate->GetItem(child, false) ? candidate : nullptr;
  found = true;
}

void FindSizerParentVisitor::VisitSizer(wxSizer* sizer) {
  if (found) return;
  const auto at = static_cast<std::size_t>(depth);
  if (stack_.size() <= at) stack_.resize(at + 1, nullptr);
  stack_[at] = sizer;
  if (targetSizer && targetSizer == sizer) Found(sizer);
}

void FindSizerParentVisitor::VisitControl(wxControl* control) {
  if (found || targetSizer || control->GetId() != controlId) return;
  Found(control);
}

wxSizer* FindSizerParent(wxWindow* window, int controlId) {
  FindSizerParentVisitor visitor;
  visitor.controlId = controlId;
  VisitDialog(window, visitor);
  return visitor.result;
}
