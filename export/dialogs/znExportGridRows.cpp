// The export grid's rows and the vocabularies they offer.
#include "export/dialogs/znExportGridRows.h"

#include <wx/intl.h>

#include "dialogs/znPropertyEditors.h"

namespace znExportGridRows_cpp {

// The entries appear in the order given, while the explicit codes are what rows store, so
// reordering a list does not change the meaning of saved settings.
wxPGChoices Choices(const std::vector<std::pair<wxString, int>>& entries) {
  wxPGChoices choices;
  for (const auto& [label, code] : entries) choices.Add(label, code);
  return choices;
}

// This text is the child's name as well as its label. The export dialog looks the child up by the
// same translated text, so a change here must be made there too.
wxString ShowLabel() {
  return _("Show in Export");
}

}  // namespace znExportGridRows_cpp

// The list without a handle lacks kDraggable, which is how a stored draggable kind gets replaced
// in a row that cannot offer it. Both lists are built once and keep the language of the first
// call.
wxPGChoices znExportCodes::VariableKinds(bool draggable) {
  using znExportGridRows_cpp::Choices;
  static const wxPGChoices plain = Choices({{_("Slider"), kSlider},
                                            {_("Text Box"), kTextBox},
                                            {_("Advance Button"), kAdvanceButton},
                                            {_("Media Controls"), kMediaControls},
                                            {_("Timer"), kTimer},
                                            {_("Random"), kRandom}});
  static const wxPGChoices withHandle = Choices({{_("Draggable"), kDraggable},
                                                 {_("Slider"), kSlider},
                                                 {_("Text Box"), kTextBox},
                                                 {_("Advance Button"), kAdvanceButton},
                                                 {_("Media Controls"), kMediaControls},
                                                 {_("Timer"), kTimer},
                                                 {_("Random"), kRandom}});
  return draggable ? withHandle : plain;
}

// The codes run 8, 7, 6, 5, 4, 3, 1. There is no entry for 2, so a record holding 2 does not match
// any choice.
wxPGChoices znExportCodes::TimerStyles() {
  static const wxPGChoices styles =
      znExportGridRows_cpp::Choices({{_("Animation period, continuous"), 8},
                                     {_("1 minute period, continuous"), 7},
                                     {_("1 minute period in 1 second increments"), 6},
                                     {_("1 hour period, continuous"), 5},
                                     {_("1 hour period in 1 minute increments"), 4},
                                     {_("12 hour period, continuous"), 3},
                                     {_("24 hour period, continuous"), 1}});
  return styles;
}

wxPGChoices znExportCodes::OutputKinds() {
  static const wxPGChoices kinds = znExportGridRows_cpp::Choices(
      {{_("Plain Text"), kPlainText}, {_("Show/Hide Button"), kShowHideButton}});
  return kinds;
}

znInputVarPGProperty::znInputVarPGProperty(const wxString& label, const wxString& name,
                                           const znExportVariableSettings& record, int index,
                                           bool draggable)
    : wxPGProperty(label, name), index_(index) {
  wxPGChoices kinds = znExportCodes::VariableKinds(draggable);
  int kind = draggable ? znExportCodes::kDraggable : znExportCodes::kSlider;
  // A kind the list does not offer falls back to its first entry. A record with kDraggable opens
  // as a slider when draggable is false, and keeps its kind when it is true.
  if (kinds.Index(record.uiType) != wxNOT_FOUND) kind = record.uiType;
  AppendChild(new znBoolProperty(znExportGridRows_cpp::ShowLabel(),
                                 znExportGridRows_cpp::ShowLabel(), record.shown));
  AppendChild(new wxStringProperty(_("Label"), _("Label"), record.label));
  // The kind row is given its owner before the Timer Style child exists;
  // UpdateTimerStyleVisibility returns early as long as either is missing.
  AppendChild(new znUITypeProperty(this, kinds, kind));
  wxPGChoices styles = znExportCodes::TimerStyles();
  // An unknown style becomes 8, the animation period, so a stored 2 opens as 8 and a stored 4
  // stays 4.
  const int style = styles.Index(record.timerStyle) != wxNOT_FOUND ? record.timerStyle : 8;
  // The style row is appended whatever the kind; AddInput and the drag handle's SetSplit call
  // UpdateTimerStyleVisibility afterwards to match it to the kind.
  AppendChild(new wxEnumProperty(_("Timer Style"), _("Timer Style"), styles, style));
}

// The parent row shows no text of its own, only its children do.
wxString znInputVarPGProperty::ValueToString(wxVariant&, int) const {
  return wxString();
}

void znInputVarPGProperty::UpdateTimerStyleVisibility() {
  // Both children are found by their translated names, which must stay the same as in the
  // constructor.
  wxPGProperty* kind = GetPropertyByName(_("UI Type"));
  wxPGProperty* style = GetPropertyByName(_("Timer Style"));
  if (!kind || !style) return;
  // A timer style has meaning only for the Timer kind, so any other kind hides the row.
  const bool shown = kind->GetValue().GetLong() == znExportCodes::kTimer;
  if (style->IsVisible() == shown) return;
  // Outside a grid the flag alone changes; in one the grid lays the rows out again.
  if (GetGrid())
    style->Hide(!shown, wxPG_RECURSE);
  else
    style->ChangeFlag(wxPG_PROP_HIDDEN, !shown);
}

znUITypeProperty::znUITypeProperty(znInputVarPGProperty* owner, wxPGChoices choices, int value)
    : wxEnumProperty(_("UI Type"), _("UI Type"), choices, value), owner_(owner) {}

void znUITypeProperty::OnSetValue() {
  // The base class goes first so that its own handling of the new value is finished before the
  // owner reads the kind back from this row.
  wxEnumProperty::OnSetValue();
  if (owner_) owner_->UpdateTimerStyleVisibility();
}

znOutputPGProperty::znOutputPGProperty(const wxString& name, const wxString& label, int uiType,
                                       bool shown, bool supported, const wxPGChoices* choices)
    : wxPGProperty(name, name), supported_(supported) {
  // An unsupported output is one greyed line with a message and no children. The export dialog
  // relies on IsSupported to skip it when storing.
  if (!supported) {
    SetValue(wxVariant(_("Unsupported expression")));
    ChangeFlag(wxPG_PROP_DISABLED, true);
    return;
  }
  AppendChild(new znBoolProperty(znExportGridRows_cpp::ShowLabel(),
                                 znExportGridRows_cpp::ShowLabel(), shown));
  AppendChild(new wxStringProperty(_("Label"), _("Label"), label));
  // With a null or empty list there is no UI Type child, and the export dialog then reads the kind
  // as kNone.
  if (choices && choices->GetCount() > 0) {
    // An unknown kind becomes the first one offered, whatever that is in the caller's list.
    const int kind = choices->Index(uiType) != wxNOT_FOUND ? uiType : choices->GetValue(0);
    // wxEnumProperty takes its choices by non-const reference, so it is given a copy and not the
    // caller's const list.
    wxPGChoices offered = *choices;
    AppendChild(new wxEnumProperty(_("UI Type"), _("UI Type"), offered, kind));
  }
}

// The constructor sets a value only for an unsupported row, so its message is shown here; a null
// value gives a blank cell.
wxString znOutputPGProperty::ValueToString(wxVariant& value, int) const {
  return value.IsNull() ? wxString() : value.GetString();
}
