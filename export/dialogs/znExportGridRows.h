// The export grid's rows: a variable with its control kind and timer style, the control-kind
// choice that shows the timer row, and an output with its flag and label.
#pragma once

#include <vector>

#include <wx/propgrid/props.h>

#include "document/znExportVariableSettings.h"

// The control kinds stored in the records, and the timer styles offered in the grid's order.
namespace znExportCodes {
constexpr int kNone = 0;
constexpr int kSlider = 1;
constexpr int kTextBox = 2;
constexpr int kDraggable = 4;
constexpr int kAdvanceButton = 7;
constexpr int kMediaControls = 8;
constexpr int kTimer = 9;
constexpr int kRandom = 10;
constexpr int kPlainText = 11;
constexpr int kShowHideButton = 12;

// Labels and codes, translated once per process; copies share the one list.
wxPGChoices VariableKinds(bool draggable);
wxPGChoices TimerStyles();
wxPGChoices OutputKinds();
}  // namespace znExportCodes

class znInputVarPGProperty : public wxPGProperty {
 public:
  znInputVarPGProperty(const wxString& label, const wxString& name,
                       const znExportVariableSettings& record, int index, bool draggable);
  // The timer row is shown exactly while the kind is Timer.
  void UpdateTimerStyleVisibility();
  int GetIndex() const { return index_; }
  wxString ValueToString(wxVariant& value, int flags = 0) const override;

 private:
  int index_;
};

class znUITypeProperty : public wxEnumProperty {
 public:
  znUITypeProperty(znInputVarPGProperty* owner, wxPGChoices choices, int value);
  void OnSetValue() override;

 private:
  znInputVarPGProperty* owner_;
};

class znOutputPGProperty : public wxPGProperty {
 public:
  // Without choices the row has no control-kind child; an unsupported row has no children.
  znOutputPGProperty(const wxString& name, const wxString& label, int uiType, bool shown,
                     bool supported, const wxPGChoices* choices);
  bool IsSupported() const { return supported_; }
  wxString ValueToString(wxVariant& value, int flags = 0) const override;

 private:
  bool supported_;
};
