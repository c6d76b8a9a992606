// The Variables tool panel: its lists, the selected variable's details and their edits.
#include "app/znToolPanelVariables.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <wx/docview.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "engine/nodes/SymScalar.h"
#include "engine/simplify/SymExpression.h"
#include "render/validators/ExpressionValidators.h"
#include "render/validators/ValidatorManager.h"
#include "toolkit/wxBitmapButtonEx.h"

namespace znToolPanelVariables_cpp {

// The controls that follow the selection, in the order they are enabled.
constexpr const char* kDetailIds[] = {
    "wxID_PVD_BEGINNING", "wxID_PVD_END",       "wxID_PVD_MODE_BITMAP", "wxID_PVD_MODE_SPINNER",
    "wxID_PVD_PAUSE",     "wxID_PVD_PLAY",      "wxID_PVD_STOP",        "wxID_PVD_DURATION",
    "wxID_PVD_LOCKED",    "wxID_PVD_NAME",      "wxID_PVD_SLIDER",      "wxID_PVD_VALUE",
    "wxID_PVD_VALUE_MAX", "wxID_PVD_VALUE_MIN",
};

// Turns a resource name into the numeric id that the XRC system gives it, so the same id serves
// FindWindow and the event bindings.
int Id(const char* name) {
  return wxXmlResource::GetXRCID(name);
}

// Pads with trailing blanks and never shortens: "Name" at width 10 gets six blanks, while a longer
// translation passes through whole. The list columns are sized to their headers, so the blanks
// reserve room for the cells.
wxString Padded(const wxString& text, std::size_t width) {
  wxString out = text;
  if (out.length() < width) out.append(width - out.length(), L' ');
  return out;
}

// A box's text set without sending a text event.
void ShowText(wxTextCtrl* box, const wxString& text) {
  if (box && box->GetValue() != text) box->ChangeValue(text);
}

// Wraps the out-parameter of GetValueText so that the text can be used inside an expression;
// serves variables and functions alike.
wxString ValueText(const znBaseVariable& variable) {
  wxString text;
  variable.GetValueText(text);
  return text;
}

}  // namespace znToolPanelVariables_cpp

// The player has no timer of its own: idle events reach OnIdle, which advances the animation one
// step at a time.
znToolPanelVariables::znToolPanelVariables() {
  Bind(wxEVT_IDLE, &znToolPanelVariables::OnIdle, this);
}

znToolPanelVariables::~znToolPanelVariables() = default;

// Null without a document manager, without a current document, or when the current one is of
// another type; callers test for it.
znDoc* znToolPanelVariables::CurrentDocument() const {
  wxDocManager* manager = wxDocManager::GetDocumentManager();
  return manager ? dynamic_cast<znDoc*>(manager->GetCurrentDocument()) : nullptr;
}

// The lookup goes by the text of the name label, not by selectedVariable_, so the label must be
// set before anything reads or edits the selection. The scratch record is reset on each call that
// falls back to it, so an edit made there is gone at the next lookup. Fetch the reference again
// after a call that may renew the document's records.
znVariable& znToolPanelVariables::GetCurrentVariable() {
  znDoc* document = CurrentDocument();
  if (document && name_ && !name_->GetLabel().empty())
    if (znVariable* found = document->variables.Find(name_->GetLabel())) return *found;
  scratchVariable_ = znVariable();
  return scratchVariable_;
}

// Unlike the variable lookup this goes by selectedFunction_, as functions have no name label. The
// scratch record is again reset on each fallback.
znFunctionVariable& znToolPanelVariables::GetCurrentFunction() {
  znDoc* document = CurrentDocument();
  if (document && !selectedFunction_.empty())
    if (znFunctionVariable* found = document->functions.Find(selectedFunction_)) return *found;
  scratchFunction_ = znFunctionVariable();
  return scratchFunction_;
}

// Makes the same tests as GetCurrentVariable, so a null result means that edits go to the scratch
// record. The edit methods use it to decide whether an undo step is opened at all.
znDoc* znToolPanelVariables::VariableDocument() {
  znDoc* document = CurrentDocument();
  if (!document || !name_ || name_->GetLabel().empty()) return nullptr;
  return document->variables.Find(name_->GetLabel()) ? document : nullptr;
}

// Passes the changed record on to the engine by name; the views are redrawn only when that update
// reports success. Callers finish changing the value and its limits first.
void znToolPanelVariables::ApplyVariable() {
  znDoc* document = CurrentDocument();
  if (!document || !name_ || name_->GetLabel().empty()) return;
  if (document->variables.UpdateInEngine(name_->GetLabel())) document->UpdateAllViews();
}

// Looks the controls up, then fills and binds them. The order matters: the image builders and
// BindEvents use the pointers found before them, and clearing the details shows a clock image that
// must have been built by then.
void znToolPanelVariables::CreateControls() {
  using namespace znToolPanelVariables_cpp;
  notebook_ = dynamic_cast<wxNotebook*>(FindWindow(Id("wxID_VARIABLE_NOTEBOOK")));
  variableList_ = dynamic_cast<wxListCtrl*>(FindWindow(Id("wxID_PV_LIST")));
  // Without the variable list none of the detail controls are looked up and their pointers stay
  // null, which is why the other methods test them before use.
  if (variableList_) {
    SetupVariableColumns();
    duration_ = dynamic_cast<wxSpinCtrl*>(FindWindow(Id("wxID_PVD_DURATION")));
    durationBitmap_ = dynamic_cast<wxStaticBitmap*>(FindWindow(Id("wxID_PVD_DURATION_BM")));
    locked_ = dynamic_cast<wxBitmapButtonEx*>(FindWindow(Id("wxID_PVD_LOCKED")));
    name_ = dynamic_cast<wxStaticText*>(FindWindow(Id("wxID_PVD_NAME")));
    slider_ = dynamic_cast<wxSlider*>(FindWindow(Id("wxID_PVD_SLIDER")));
    value_ = dynamic_cast<wxTextCtrl*>(FindWindow(Id("wxID_PVD_VALUE")));
    maximum_ = dynamic_cast<wxTextCtrl*>(FindWindow(Id("wxID_PVD_VALUE_MAX")));
    minimum_ = dynamic_cast<wxTextCtrl*>(FindWindow(Id("wxID_PVD_VALUE_MIN")));
    if (slider_) {
      // The slider counts thousandths of the variable's range. ShowVariableDetails and OnSlider
      // both convert with this 1000, so the three must change together.
      slider_->SetRange(0, 1000);
      slider_->SetLineSize(10);
      slider_->SetPageSize(100);
    }
    play_ = dynamic_cast<wxBitmapButtonEx*>(FindWindow(Id("wxID_PVD_PLAY")));
    pause_ = dynamic_cast<wxBitmapButtonEx*>(FindWindow(Id("wxID_PVD_PAUSE")));
    modeSpinner_ = dynamic_cast<wxSpinButton*>(FindWindow(Id("wxID_PVD_MODE_SPINNER")));
    modeBitmap_ = dynamic_cast<wxStaticBitmap*>(FindWindow(Id("wxID_PVD_MODE_BITMAP")));
    LoadModeImages();
    BuildDurationIcons();
  }
  functionList_ = dynamic_cast<wxListCtrl*>(FindWindow(Id("wxID_FUNCTION_LIST")));
  if (functionList_) {
    SetupFunctionColumns();
    functionValue_ = dynamic_cast<wxTextCtrl*>(FindWindow(Id("wxID_FUNCTION_VALUE")));
  }
  BindEvents();
  // The panel starts with no selection: an empty name label sends lookups to the scratch record,
  // and the details stay disabled until a row is selected.
  ClearVariableDetails();
  EnableDetails(false, false);
  if (functionValue_) functionValue_->Disable();
}

void znToolPanelVariables::BindEvents() {
  using namespace znToolPanelVariables_cpp;
  // An edit is committed by Enter and again when the focus leaves. The second run is harmless
  // because the edit methods return early when nothing differs from the stored value.
  const auto onEnterAndFocusLost = [this](wxWindow* box, void (znToolPanelVariables::*edit)()) {
    if (!box) return;
    box->Bind(wxEVT_TEXT_ENTER, [this, edit](wxCommandEvent&) { (this->*edit)(); });
    box->Bind(wxEVT_KILL_FOCUS, [this, edit](wxFocusEvent& event) {
      // Destroying the panel can also take the focus from a box; no edit may run then. The event
      // is skipped on so that the control still does its own focus handling.
      if (!IsBeingDeleted()) (this->*edit)();
      event.Skip();
    });
  };
  onEnterAndFocusLost(value_, &znToolPanelVariables::SetValueFromText);
  onEnterAndFocusLost(maximum_, &znToolPanelVariables::SetMaximumFromText);
  onEnterAndFocusLost(minimum_, &znToolPanelVariables::SetMinimumFromText);
  onEnterAndFocusLost(duration_, &znToolPanelVariables::SetDurationFromText);
  onEnterAndFocusLost(functionValue_, &znToolPanelVariables::SetFunctionFromText);

  // Binds one action to a control's id as a button click and as a menu command, so either kind of
  // event triggers it.
  const auto both = [this](const char* name, auto action) {
    Bind(
        wxEVT_BUTTON, [action](wxCommandEvent&) { action(); }, Id(name));
    Bind(
        wxEVT_MENU, [action](wxCommandEvent&) { action(); }, Id(name));
  };
  // Jumps the value to one end of the range and applies it. No undo step is opened here.
  const auto toLimit = [this](bool maximum) {
    znVariable& variable = GetCurrentVariable();
    variable.value.SetValue(maximum ? variable.maximum : variable.minimum);
    ShowVariableDetails();
    ApplyVariable();
  };
  both("wxID_PVD_BEGINNING", [toLimit] { toLimit(false); });
  both("wxID_PVD_END", [toLimit] { toLimit(true); });
  both("wxID_PVD_LOCKED", [this] { ToggleLock(); });
  // Pause switches between paused and playing and does nothing while the player is stopped.
  both("wxID_PVD_PAUSE", [this] {
    if (playerState_ == kPaused)
      SetPlayerState(kPlaying);
    else if (playerState_ == kPlaying)
      SetPlayerState(kPaused);
  });
  // Play works as a toggle too: it pauses a running animation, and starts or resumes one
  // otherwise. Resuming from pause keeps the value, while starting from stopped begins at the
  // minimum.
  both("wxID_PVD_PLAY", [this] { SetPlayerState(playerState_ == kPlaying ? kPaused : kPlaying); });
  both("wxID_PVD_STOP", [this] { StopPlayer(); });

  // The handlers are bound on the panel and filtered by the list's id. The flag tells whether the
  // rows are variables or functions.
  const auto onList = [this](wxListCtrl* list, bool variables) {
    if (!list) return;
    Bind(
        wxEVT_LIST_ITEM_SELECTED,
        [this, list, variables](wxListEvent& event) {
          const wxString name = list->GetItemText(event.GetIndex(), 0);
          if (variables) {
            // The name is stored and the label set before the details are shown, because
            // GetCurrentVariable finds the record through the label.
            SelectVariable(name);
            if (name_) name_->SetLabel(name);
            ShowVariableDetails();
            EnableDetails(true, false);
            // The state is set directly instead of through StopPlayer, which would write the start
            // value of the previously selected variable into the one just chosen.
            SetPlayerState(kStopped);
            // Stop before any play keeps the value the variable had when chosen.
            startValue_ = GetCurrentVariable().value.Value().value;
          } else {
            SelectFunction(name);
            ShowFunctionValue();
            if (functionValue_) functionValue_->Enable();
          }
        },
        list->GetId());
    Bind(
        wxEVT_LIST_ITEM_DESELECTED,
        [this, list, variables](wxListEvent& event) {
          const wxString name = list->GetItemText(event.GetIndex(), 0);
          // Only the row that is still selected clears the details. If the new row's selection was
          // reported first, the late deselection of the old row carries another name and is
          // ignored.
          if (variables && name == selectedVariable_) {
            SelectVariable(wxString());
            ClearVariableDetails();
            EnableDetails(false, false);
          } else if (!variables && name == selectedFunction_) {
            SelectFunction(wxString());
            if (functionValue_) {
              functionValue_->ChangeValue(wxString());
              functionValue_->Disable();
            }
          }
        },
        list->GetId());
  };
  onList(variableList_, true);
  onList(functionList_, false);

  for (wxEventType type :
       {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN,
        wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK,
        wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED})
    // A spin button's event shares the thumb-track type: both arrive as command events.
    Bind(wxEventTypeTag<wxCommandEvent>(type), &znToolPanelVariables::OnSlider, this);
  if (modeSpinner_)
    Bind(wxEVT_SPIN, &znToolPanelVariables::OnModeSpin, this, modeSpinner_->GetId());
  if (duration_)
    Bind(wxEVT_SPINCTRL, &znToolPanelVariables::OnDurationSpin, this, duration_->GetId());
}

// The document in the state is used by kind 2 alone, and one of another type is ignored. The
// result is 0 for every kind.
int znToolPanelVariables::SetState(const znToolPanelState& state) {
  switch (state.kind) {
    case 0: EnableDetails(true, true); break;
    case 1: EnableDetails(false, true); break;
    case 2:
      if (auto* document = dynamic_cast<znDoc*>(state.document); document && variableList_)
        RefreshLists(document);
      break;
    case 3:
      ClearVariableDetails();
      // ClearAll removes the columns along with the rows, so emptying the list means setting its
      // columns up again. The function list is left as it is.
      if (variableList_) SetupVariableColumns();
      break;
    default: break;
  }
  return 0;
}

// Drops all rows and columns and inserts the columns anew. Widths follow the headers, hence the
// padded titles; they are set once the columns exist.
void znToolPanelVariables::SetupVariableColumns() {
  using znToolPanelVariables_cpp::Padded;
  variableList_->ClearAll();
  variableList_->InsertColumn(0, Padded(_("Name"), 10), wxLIST_FORMAT_LEFT);
  variableList_->InsertColumn(1, Padded(_("Value"), 18), wxLIST_FORMAT_LEFT);
  variableList_->InsertColumn(2, _("Locked"), wxLIST_FORMAT_CENTRE);
  for (int column = 0; column < 3; ++column)
    variableList_->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
}

void znToolPanelVariables::SetupFunctionColumns() {
  using znToolPanelVariables_cpp::Padded;
  functionList_->ClearAll();
  functionList_->InsertColumn(0, Padded(_("Name"), 10), wxLIST_FORMAT_LEFT);
  functionList_->InsertColumn(1, Padded(_("Value"), 18), wxLIST_FORMAT_LEFT);
  for (int column = 0; column < 2; ++column)
    functionList_->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
}

int znToolPanelVariables::FindRow(wxListCtrl* list, const wxString& name) {
  if (!list) return -1;
  const int rows = list->GetItemCount();
  for (int row = 0; row < rows; ++row)
    if (list->GetItemText(row, 0) == name) return row;
  return -1;
}

// Brings both lists in line with the records without emptying them, so surviving rows keep their
// place. With rows a, b, c and records b, d, the rows c and a are deleted, b is refilled and d is
// appended.
void znToolPanelVariables::RefreshLists(znDoc* document) {
  using znToolPanelVariables_cpp::ValueText;
  if (!document) return;
  const auto sync = [](wxListCtrl* list, const auto& records, const auto& fill) {
    if (!list) return;
    // Runs from the last row up, since deleting a row shifts those below it and a forward walk
    // would skip one.
    for (int row = list->GetItemCount() - 1; row >= 0; --row)
      if (!records.count(list->GetItemText(row, 0).ToStdWstring())) list->DeleteItem(row);
    for (const auto& [key, record] : records) {
      const wxString name(key);
      int row = FindRow(list, name);
      if (row < 0) row = static_cast<int>(list->InsertItem(list->GetItemCount(), name));
      list->SetItem(row, 0, name);
      fill(list, row, record);
    }
  };
  sync(variableList_, document->variables.records,
       [](wxListCtrl* list, int row, const znVariable& variable) {
         list->SetItem(row, 1, ValueText(variable));
         list->SetItem(row, 2, variable.GetLockedText());
       });
  // Clearing the details empties the label but not selectedVariable_, so the label is restored
  // here before the details are looked up through it.
  if (name_) name_->SetLabel(selectedVariable_);
  ShowVariableDetails();
  sync(functionList_, document->functions.records,
       [](wxListCtrl* list, int row, const znFunctionVariable& function) {
         list->SetItem(row, 1, ValueText(function));
       });
  ShowFunctionValue();
}

// Records the selection in the panel and as the title of the document's variable table; an empty
// name means none. The label and the list row are the caller's concern.
void znToolPanelVariables::SelectVariable(const wxString& name) {
  selectedVariable_ = name;
  if (znDoc* document = CurrentDocument()) document->variables.title = name.ToStdWstring();
}

void znToolPanelVariables::SelectFunction(const wxString& name) {
  selectedFunction_ = name;
  if (znDoc* document = CurrentDocument()) document->functions.title = name.ToStdWstring();
}

// Copies the current record into the controls, or the scratch record's contents without a
// selection. Texts are set without events, so showing a value does not come back as an edit. Any
// text still being typed in the boxes is overwritten.
void znToolPanelVariables::ShowVariableDetails() {
  using namespace znToolPanelVariables_cpp;
  const znVariable& variable = GetCurrentVariable();
  if (duration_) {
    duration_->SetValue(variable.animationDuration);
    shownDuration_ = duration_->GetValue();
  }
  if (locked_) {
    locked_->SetToggled(variable.locked != 0);
    locked_->Update();
  }
  ShowText(value_, ValueText(variable));
  ShowText(maximum_, variable.GetMaximumText());
  ShowText(minimum_, variable.GetMinimumText());
  if (slider_) {
    // Example: minimum 2, maximum 10 and value 4 give (4 - 2) * 1000 / 8 = 250. An empty or
    // reversed range leaves the slider at 0, and a result that is not finite is dropped before the
    // conversion to int, which would be undefined for it.
    const double range = variable.maximum.value - variable.minimum.value;
    int position = 0;
    if (range > 0) {
      const double at = (variable.value.Value().value - variable.minimum.value) * 1000 / range;
      if (std::isfinite(at)) position = static_cast<int>(std::clamp(at + 0.0, 0.0, 1000.0));
    }
    slider_->SetValue(position);
  }
  if (modeBitmap_) modeBitmap_->SetBitmap(GetModeImage(variable.animationMode));
  if (durationBitmap_) durationBitmap_->SetBitmap(GetDurationImage(variable.animationDuration));
  // A duration that is not positive would play at rate 0 for ever.
  if (play_) play_->Enable(detailsEnabled_ && variable.animationDuration > 0);
}

// Emptying the label also detaches the details from the record, since lookups go through it. The
// duration shown is remembered, so that a later loss of focus does not take the minimum for
// something the user entered.
void znToolPanelVariables::ClearVariableDetails() {
  using znToolPanelVariables_cpp::ShowText;
  if (duration_) {
    duration_->SetValue(duration_->GetMin());
    shownDuration_ = duration_->GetValue();
  }
  if (name_) name_->SetLabel(wxString());
  ShowText(value_, wxString());
  ShowText(maximum_, wxString());
  ShowText(minimum_, wxString());
  if (durationBitmap_) durationBitmap_->SetBitmap(GetDurationImage(0));
}

void znToolPanelVariables::ShowFunctionValue() {
  using namespace znToolPanelVariables_cpp;
  if (!functionValue_) return;
  ShowText(functionValue_,
           selectedFunction_.empty() ? wxString() : ValueText(GetCurrentFunction()));
}

void znToolPanelVariables::EnableDetails(bool enable, bool includeList) {
  using namespace znToolPanelVariables_cpp;
  detailsEnabled_ = enable;
  for (const char* name : kDetailIds)
    if (wxWindow* control = FindWindow(Id(name))) control->Enable(enable);
  if (includeList && variableList_) variableList_->Enable(enable);
  // Must follow the loop, which has just enabled the play button with the other controls; this
  // disables it again for a duration that is not positive.
  if (play_ && enable) play_->Enable(GetCurrentVariable().animationDuration > 0);
}

// Example with range 0 to 10 and value 15: mode 0 gives the range 0 to 15, mode 1 the value 10.
// With minimum 12, maximum 10 and value 4, mode 1 swaps the limits to 10 and 12 and raises the
// value to 10.
void znToolPanelVariables::FitRange(int mode) {
  znVariable& variable = GetCurrentVariable();
  double v = variable.value.Value().value;
  double a = variable.minimum.value, b = variable.maximum.value;
  // std::clamp requires its lower bound not to exceed the upper one, so the limits are put in
  // order first.
  if (b < a) std::swap(a, b);
  if (mode == 0) {
    a = std::min(a, v);
    b = std::max(b, v);
  } else {
    v = std::clamp(v, a, b);
  }
  variable.value.SetValue(ZQReal(v));
  // A limit that is not finite is not written back; the record keeps what it had.
  if (std::isfinite(a)) variable.SetMinimum(ZQReal(a));
  if (std::isfinite(b)) variable.SetMaximum(ZQReal(b));
}

// The text is taken by value because trimming changes it. ToCDouble expects a decimal point
// whatever the user's locale and rejects trailing characters: " 2.5 " reads as 2.5, while "2.5x"
// and an empty text fail.
bool znToolPanelVariables::ReadNumber(wxString text, double& out) {
  text.Trim(true).Trim(false);
  return !text.empty() && text.ToCDouble(&out);
}

bool znToolPanelVariables::IsScaleValid(double value, bool report) {
  ScaleValidator scale;
  ValidatorManager manager{SymExpression(SymScalar(ZQReal(value)))};
  manager.Add(&scale);
  return manager.Validate(report) == 0;
}

// Compares the typed text with the stored one, checks it, then writes the number, fits the range,
// refreshes the controls and updates the engine, in that order. The index selects the box, the
// stored value and the step's name alike.
void znToolPanelVariables::SetNumberFromText(int which) {
  using namespace znToolPanelVariables_cpp;
  static const char* const kSteps[] = {"Set Variable Value", "Set Variable Maximum Value",
                                       "Set Variable Minimum Value"};
  wxTextCtrl* const boxes[] = {value_, maximum_, minimum_};
  wxTextCtrl* box = boxes[which];
  // The message box of a refused text takes the focus away from the box, which would check
  // the same text again behind it.
  if (!box || checking_) return;
  checking_ = true;
  // Clears the flag on whichever return is taken; left set, it would block all later edits of the
  // three boxes.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{checking_};
  znVariable& variable = GetCurrentVariable();
  const wxString stored = which == 0   ? ValueText(variable)
                          : which == 1 ? variable.GetMaximumText()
                                       : variable.GetMinimumText();
  const double current = which == 0   ? variable.value.Value().value
                         : which == 1 ? variable.maximum.value
                                      : variable.minimum.value;
  const wxString typed = box->GetValue();
  double number = 0;
  // The stored text read back (rounded to its digits) is no new number.
  if (typed == stored || !ReadNumber(typed, number) || number == current ||
      !IsScaleValid(number, true)) {
    // An unchanged, unreadable or refused text ends here alike: the box goes back to the stored
    // text. The scale check comes last in the test, so its message appears only for a number that
    // really is new.
    ShowText(box, stored);
    return;
  }
  // Opened before the record changes, and only when a document owns the variable. Setting discard
  // to 0 at the end keeps the step.
  std::optional<znDocUndo> undo;
  if (znDoc* document = VariableDocument()) undo.emplace(document, wxGetTranslation(kSteps[which]));
  if (which == 0)
    variable.value.SetValue(ZQReal(number));
  else if (which == 1)
    variable.SetMaximum(ZQReal(number));
  else
    variable.SetMinimum(ZQReal(number));
  // A typed value wins over the limits and widens them, whereas a typed limit wins over the value
  // and pulls it in. In a range of 0 to 10, typing the value 15 moves the maximum to 15.
  FitRange(which == 0 ? 0 : 1);
  ShowVariableDetails();
  ApplyVariable();
  if (undo) undo->discard = 0;
}

void znToolPanelVariables::SetValueFromText() {
  SetNumberFromText(0);
}

void znToolPanelVariables::SetMaximumFromText() {
  SetNumberFromText(1);
}

void znToolPanelVariables::SetMinimumFromText() {
  SetNumberFromText(2);
}

// The step's name is chosen before the flag flips, so it names the action being taken. Any nonzero
// flag counts as locked.
void znToolPanelVariables::ToggleLock() {
  if (!locked_) return;
  znVariable& variable = GetCurrentVariable();
  std::optional<znDocUndo> undo;
  if (znDoc* document = VariableDocument())
    undo.emplace(document, wxGetTranslation(variable.locked ? "Unlock Variable" : "Lock Variable"));
  variable.locked = variable.locked ? 0 : 1;
  ShowVariableDetails();
  ApplyVariable();
  if (undo) undo->discard = 0;
}

// Needs a document that still has the selected function, so the scratch record is never edited
// here. A text equal to the shown value returns before an undo step is opened.
void znToolPanelVariables::SetFunctionFromText() {
  if (!functionValue_) return;
  znDoc* document = CurrentDocument();
  if (!document || selectedFunction_.empty() || !document->functions.Find(selectedFunction_))
    return;
  const wxString typed = functionValue_->GetValue();
  if (typed == znToolPanelVariables_cpp::ValueText(GetCurrentFunction())) return;
  znDocUndo undo(document, wxGetTranslation("Set Function Value"));
  // A text that does not parse stays in the box and changes nothing.
  if (!document->functions.DefineFromText(selectedFunction_, typed)) return;
  document->UpdateAllViews();
  // Shows the value as the document now formats it, which may differ from the typed text.
  ShowFunctionValue();
  undo.discard = 0;
}

void znToolPanelVariables::CommitPendingEdits() {
  SetMinimumFromText();
  SetMaximumFromText();
  SetDurationFromText();
  SetValueFromText();
}

void znToolPanelVariables::OnSlider(wxCommandEvent& command) {
  // Must come before the cast below: the spin button's events can arrive under the same type and
  // are not scroll events. They are passed on.
  if (!slider_ || command.GetEventObject() != slider_) {
    command.Skip();
    return;
  }
  auto& event = static_cast<wxScrollEvent&>(command);
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_SCROLL_THUMBRELEASE) dragging_ = false;
  // The first thumb-track event of a drag asks for the old point traces to be cleared; the
  // following ones extend the new trace until the release resets the flag.
  if (type == wxEVT_SCROLL_THUMBTRACK) {
    if (!dragging_) clearTraces_ = true;
    dragging_ = true;
  }
  znVariable& variable = GetCurrentVariable();
  const double a = variable.minimum.value, b = variable.maximum.value;
  // The inverse of the position computed in ShowVariableDetails: with limits -5 and 5, position
  // 750 gives -5 + 10 * 0.75 = 2.5.
  variable.value.SetValue(ZQReal(a + (b - a) * event.GetPosition() / 1000.0));
  FitRange(1);
  ShowVariableDetails();
  znDoc* document = VariableDocument();
  UpdateTraces(document);
  std::optional<znDocUndo> undo;
  if (document) undo.emplace(document, wxGetTranslation("Set Variable Value"));
  ApplyVariable();
  // A drag is one step, at its release.
  const bool step = type != wxEVT_SCROLL_THUMBTRACK && type != wxEVT_SCROLL_CHANGED;
  // Line, page, top and bottom moves keep their step at once. The changed event follows a move
  // that was already handled, so it adds none.
  if (undo && step) undo->discard = 0;
}

// A clear request stays pending until a document is there to take it, and then turns tracing on
// again. When an animation ends by itself, StepAnimation turns tracing off without a request, so
// the traces stay as drawn until a new drag or a play from stopped.
void znToolPanelVariables::UpdateTraces(znDoc* document) {
  if (!document) return;
  if (clearTraces_) {
    document->ClearPointTraces();
    clearTraces_ = false;
    tracesActive_ = true;
  }
  if (tracesActive_) document->UpdatePointTraces();
}

void znToolPanelVariables::OnModeSpin(wxSpinEvent& event) {
  // Has to run first: ShowVariableDetails below rewrites the boxes from the record and would lose
  // a text still being typed. The record is looked up after it, since a commit may apply changes
  // to the document.
  CommitPendingEdits();
  znVariable& variable = GetCurrentVariable();
  const int mode = event.GetPosition();
  if (mode == variable.animationMode) return;
  std::optional<znDocUndo> undo;
  if (znDoc* document = VariableDocument())
    undo.emplace(document, wxGetTranslation("Set Animation Mode"));
  variable.animationMode = mode;
  // The mode is read when the animation steps and leaves the value and limits alone, so the
  // document is marked modified without going through ApplyVariable.
  if (znDoc* document = VariableDocument()) document->MarkModified();
  ShowVariableDetails();
  if (undo) undo->discard = 0;
}

// Handles the arrows of the duration control. Showing the details afterwards updates
// shownDuration_, so the next loss of focus finds nothing to commit.
void znToolPanelVariables::OnDurationSpin(wxSpinEvent& event) {
  znVariable& variable = GetCurrentVariable();
  const int seconds = event.GetPosition();
  if (seconds == variable.animationDuration) return;
  std::optional<znDocUndo> undo;
  if (znDoc* document = VariableDocument())
    undo.emplace(document, wxGetTranslation("Set Animation Duration"));
  variable.animationDuration = seconds;
  if (znDoc* document = VariableDocument()) document->MarkModified();
  ShowVariableDetails();
  if (undo) undo->discard = 0;
}

void znToolPanelVariables::SetDurationFromText() {
  if (!duration_) return;
  znVariable& variable = GetCurrentVariable();
  const int seconds = std::clamp(duration_->GetValue(), duration_->GetMin(), duration_->GetMax());
  // Two tests, because a stored duration outside the control's range is shown clamped. If the
  // control ended at 60 and the record held 100, the box would show 60; leaving it untouched
  // matches shownDuration_ and the record keeps 100.
  if (seconds == shownDuration_ || seconds == variable.animationDuration) return;
  std::optional<znDocUndo> undo;
  if (znDoc* document = VariableDocument())
    undo.emplace(document, wxGetTranslation("Set Animation Duration"));
  variable.animationDuration = seconds;
  if (znDoc* document = VariableDocument()) document->MarkModified();
  ShowVariableDetails();
  if (undo) undo->discard = 0;
}
