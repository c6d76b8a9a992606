// The function and drag-handle rows of the app export grid.
#include "export/dialogs/znAppInputRows.h"

#include <wx/intl.h>

#include "dialogs/znPropertyEditors.h"

// The list is built on the first call, so its labels stay in the language active then. Copies of
// wxPGChoices share their data by reference count, which makes returning by value cheap.
wxPGChoices znExportCodes::FunctionKinds() {
  static const wxPGChoices kinds = [] {
    wxPGChoices made;
    made.Add(_("Text Box"), kFunctionTextBox);
    made.Add(_("Multiline Text Box"), kFunctionMultiline);
    return made;
  }();
  return kinds;
}

znInputFunctionPGProperty::znInputFunctionPGProperty(const wxString& label, const wxString& name,
                                                     const znExportVariableSettings& record,
                                                     int index)
    : wxPGProperty(label, name), index_(index) {
  // Any code but kFunctionMultiline becomes the text box, so a record holding 0 is shown as 5 and
  // the enum row always starts on an entry it offers.
  const int kind = record.uiType == znExportCodes::kFunctionMultiline
                       ? record.uiType
                       : znExportCodes::kFunctionTextBox;
  AppendChild(new znBoolProperty(_("Show in Export"), _("Show in Export"), record.shown));
  AppendChild(new wxStringProperty(_("Label"), _("Label"), record.label));
  wxPGChoices kinds = znExportCodes::FunctionKinds();
  AppendChild(new wxEnumProperty(_("UI Type"), _("UI Type"), kinds, kind));
}

// The parent row stays blank; the base class would show its children's values joined together.
wxString znInputFunctionPGProperty::ValueToString(wxVariant&, int) const {
  return wxString();
}

znDragHandleSplitPGProperty::znDragHandleSplitPGProperty(znDragHandlePGProperty* owner, bool value)
    : wxBoolProperty(_("Draggable"), _("Draggable"), value), owner_(owner) {
  SetAttribute(wxPG_BOOL_USE_CHECKBOX, true);
}

// The base class handles the new value first. Ticked means one draggable point, so the owner gets
// the opposite: a tick calls SetSplit(false) and hides both coordinate rows.
void znDragHandleSplitPGProperty::OnSetValue() {
  wxBoolProperty::OnSetValue();
  if (owner_) owner_->SetSplit(!GetValue().GetBool());
}

znDragHandlePGProperty::znDragHandlePGProperty(const wxString& label, ZQReal pointSize,
                                               const gobject_ptr& point, bool split,
                                               const wxString& xLabel,
                                               const znExportVariableSettings& x, int xIndex,
                                               const wxString& yLabel,
                                               const znExportVariableSettings& y, int yIndex)
    : wxPGProperty(label, label), pointSize_(pointSize), point_(point) {
  // The owner is null for now because OnSetValue skips a null owner, while xRow_ and yRow_ do not
  // exist yet.
  draggable_ = new znDragHandleSplitPGProperty(nullptr, !split);
  AppendChild(draggable_);
  xRow_ = new znInputVarPGProperty(xLabel, xLabel, x, xIndex, false);
  yRow_ = new znInputVarPGProperty(yLabel, yLabel, y, yIndex, false);
  AppendChild(xRow_);
  AppendChild(yRow_);
  // Only now, so that building the check box shows or hides nothing.
  draggable_->SetOwner(this);
}

// The check box is the only record of the split state, so there is no second flag to keep in step.
bool znDragHandlePGProperty::IsSplit() const {
  return !draggable_->GetValue().GetBool();
}

void znDragHandlePGProperty::SetSplit(bool split) {
  for (znInputVarPGProperty* row : {xRow_, yRow_}) {
    // Hidden equal to split means the row is in the wrong state: with split true a hidden row must
    // appear, and with split false a visible one must go. Rows already right are left alone.
    if ((row->HasFlag(wxPG_PROP_HIDDEN) != 0) == split) {
      // Outside a grid the flag alone changes; in one the grid lays the rows out again.
      if (GetGrid())
        row->Hide(!split, wxPG_RECURSE);
      else
        row->ChangeFlag(wxPG_PROP_HIDDEN, !split);
    }
    // Showing a row with wxPG_RECURSE also shows its children, Timer Style among them, so the row
    // is asked to match that child to its kind again.
    row->UpdateTimerStyleVisibility();
  }
}

// Applies the current tick to the two rows, which the constructor appends without hiding either.
void znDragHandlePGProperty::UpdateSplit() {
  SetSplit(IsSplit());
}

wxString znDragHandlePGProperty::ValueToString(wxVariant&, int) const {
  return wxString();
}
