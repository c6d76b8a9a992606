// The walk over a dialog's sizers and controls, and the visitor it calls.
#include "toolkit/wxDialogExVisitor.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

// Walks the layout of a window and reports the sizers and controls it reaches to a
// wxDialogExVisitor, first through a general call and then through at most one call for the kind.
// VisitDialog starts at the window's sizer; VisitSizerTree and VisitWindowTree recurse from there
// and share the visitor's depth as their level counter. Once the walk passes from a sizer item to
// a window it follows child windows only, so a sizer set on a nested panel is not reported. The
// empty bodies let a visitor override just the calls it needs.
wxDialogExVisitor::~wxDialogExVisitor() = default;
void wxDialogExVisitor::Begin(wxWindow*) {}
void wxDialogExVisitor::VisitSizer(wxSizer*) {}
void wxDialogExVisitor::VisitControl(wxControl*) {}
void wxDialogExVisitor::End(wxWindow*) {}
void wxDialogExVisitor::VisitBoxSizer(wxBoxSizer*) {}
void wxDialogExVisitor::VisitFlexGridSizer(wxFlexGridSizer*) {}
void wxDialogExVisitor::VisitGridSizer(wxGridSizer*) {}
void wxDialogExVisitor::VisitUnused(wxSizer*) {}
void wxDialogExVisitor::VisitStaticBoxSizer(wxStaticBoxSizer*) {}
void wxDialogExVisitor::VisitBitmapButton(wxBitmapButton*) {}
void wxDialogExVisitor::VisitButton(wxButton*) {}
void wxDialogExVisitor::VisitCheckBox(wxCheckBox*) {}
void wxDialogExVisitor::VisitCheckListBox(wxCheckListBox*) {}
void wxDialogExVisitor::VisitChoice(wxChoice*) {}
void wxDialogExVisitor::VisitComboBox(wxComboBox*) {}
void wxDialogExVisitor::VisitGauge(wxGauge*) {}
void wxDialogExVisitor::VisitListBox(wxListBox*) {}
void wxDialogExVisitor::VisitListCtrl(wxListCtrl*) {}
void wxDialogExVisitor::VisitNotebook(wxNotebook*) {}
void wxDialogExVisitor::VisitRadioBox(wxRadioBox*) {}
void wxDialogExVisitor::VisitRadioButton(wxRadioButton*) {}
void wxDialogExVisitor::VisitScrollBar(wxScrollBar*) {}
void wxDialogExVisitor::VisitSlider(wxSlider*) {}
void wxDialogExVisitor::VisitSpinButton(wxSpinButton*) {}
void wxDialogExVisitor::VisitSpinCtrl(wxSpinCtrl*) {}
void wxDialogExVisitor::VisitStaticBitmap(wxStaticBitmap*) {}
void wxDialogExVisitor::VisitStaticBox(wxStaticBox*) {}
void wxDialogExVisitor::VisitStaticLine(wxStaticLine*) {}
void wxDialogExVisitor::VisitStaticText(wxStaticText*) {}
void wxDialogExVisitor::VisitTextCtrl(wxTextCtrl*) {}
void wxDialogExVisitor::VisitTreeCtrl(wxTreeCtrl*) {}
void wxDialogExVisitor::VisitOtherControl(wxControl*) {}

namespace {

// Calls `visit` when the object is of class T (or derived from it).
template <typename T, typename Base>
bool Try(Base* object, wxDialogExVisitor& visitor, void (wxDialogExVisitor::*visit)(T*)) {
  T* as = dynamic_cast<T*>(object);
  // A failed cast returns false without a call, so callers can chain attempts with || and stop at
  // the first match.
  if (!as) return false;
  (visitor.*visit)(as);
  return true;
}

}  // namespace

// Begin and End are called even for a null window or one without a sizer, so a visitor can rely on
// the pair. The reset of depth lets one visitor serve several walks.
void VisitDialog(wxWindow* window, wxDialogExVisitor& visitor) {
  visitor.depth = 0;
  visitor.Begin(window);
  if (wxSizer* sizer = window ? window->GetSizer() : nullptr) VisitSizerTree(visitor, sizer);
  visitor.End(window);
}

// The sizer must not be null. Its live child list is iterated below, so a visitor must not add or
// remove items while the walk is inside it.
void VisitSizerTree(wxDialogExVisitor& visitor, wxSizer* sizer) {
  // A sizer that matches none of the kinds below gets this call alone. wxFlexGridSizer derives
  // from wxGridSizer, so it too has to be tried before its base.
  visitor.VisitSizer(sizer);
  // A static box sizer is also a box sizer: the derived kind is tried first, or its own call
  // would never come.
  using V = wxDialogExVisitor;
  (void)(Try<wxStaticBoxSizer>(sizer, visitor, &V::VisitStaticBoxSizer) ||
         Try<wxBoxSizer>(sizer, visitor, &V::VisitBoxSizer) ||
         Try<wxFlexGridSizer>(sizer, visitor, &V::VisitFlexGridSizer) ||
         Try<wxGridSizer>(sizer, visitor, &V::VisitGridSizer));
  // Raised after the sizer's own calls: the top sizer is reported at depth 0, its direct items at
  // 1, and a control in a sizer nested in it at 2.
  ++visitor.depth;
  for (wxSizerItem* item : sizer->GetChildren()) {
    if (wxSizer* nested = item->GetSizer())
      VisitSizerTree(visitor, nested);
    else if (wxWindow* window = item->GetWindow())
      VisitWindowTree(visitor, window);
  }
  --visitor.depth;
}

void VisitWindowTree(wxDialogExVisitor& visitor, wxWindow* window) {
  // A window that is no wxControl, such as a plain panel, gets no call but still counts as a
  // level: a button on a panel in the top sizer is reported at depth 2.
  if (auto* control = dynamic_cast<wxControl*>(window)) {
    // Order matters in the chain below: wxBitmapButton derives from wxButton and wxCheckListBox
    // from wxListBox, so each must come before its base or its own call would be lost.
    visitor.VisitControl(control);
    using V = wxDialogExVisitor;
    // In the visitor's order, except that a combo box is tried before a choice: here it derives
    // from one and would otherwise be reported as a choice.
    const bool known = Try<wxBitmapButton>(control, visitor, &V::VisitBitmapButton) ||
                       Try<wxButton>(control, visitor, &V::VisitButton) ||
                       Try<wxCheckBox>(control, visitor, &V::VisitCheckBox) ||
                       Try<wxCheckListBox>(control, visitor, &V::VisitCheckListBox) ||
                       Try<wxComboBox>(control, visitor, &V::VisitComboBox) ||
                       Try<wxChoice>(control, visitor, &V::VisitChoice) ||
                       Try<wxGauge>(control, visitor, &V::VisitGauge) ||
                       Try<wxListBox>(control, visitor, &V::VisitListBox) ||
                       Try<wxListCtrl>(control, visitor, &V::VisitListCtrl) ||
                       Try<wxNotebook>(control, visitor, &V::VisitNotebook) ||
                       Try<wxRadioBox>(control, visitor, &V::VisitRadioBox) ||
                       Try<wxRadioButton>(control, visitor, &V::VisitRadioButton) ||
                       Try<wxScrollBar>(control, visitor, &V::VisitScrollBar) ||
                       Try<wxSlider>(control, visitor, &V::VisitSlider) ||
                       Try<wxSpinButton>(control, visitor, &V::VisitSpinButton) ||
                       Try<wxSpinCtrl>(control, visitor, &V::VisitSpinCtrl) ||
                       Try<wxStaticBitmap>(control, visitor, &V::VisitStaticBitmap) ||
                       Try<wxStaticBox>(control, visitor, &V::VisitStaticBox) ||
                       Try<wxStaticLine>(control, visitor, &V::VisitStaticLine) ||
                       Try<wxStaticText>(control, visitor, &V::VisitStaticText) ||
                       Try<wxTextCtrl>(control, visitor, &V::VisitTextCtrl) ||
                       Try<wxTreeCtrl>(control, visitor, &V::VisitTreeCtrl);
    if (!known) visitor.VisitOtherControl(control);
  }
  ++visitor.depth;
  // Controls are descended into as well, which is how the pages of a notebook and the controls on
  // them are reached.
  for (wxWindow* child : window->GetChildren()) VisitWindowTree(visitor, child);
  --visitor.depth;
}
