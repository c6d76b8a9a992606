// The visibility-condition dialog, its validator and the asker the hide/show mode reaches.
#include "dialogs/znVisibilityConditionDialog.h"

#include <memory>

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "document/items/znDisplayProperties.h"
#include "view/modes/znVisibilityConditionAsker.h"

namespace znVisibilityConditionDialog_cpp {

class DialogAsker : public znVisibilityConditionAsker {
 public:
  // Both references are input and output: they fill the dialog, and are written only after OK, so
  // cancelling leaves the caller's values as they were.
  bool Ask(wxWindow* parent, bool& visible, wxString& condition) override {
    znVisibilityConditionDialog dialog(parent, true, visible, condition);
    dialog.CentreOnParent(wxBOTH);
    if (dialog.ShowModal() != wxID_OK) return false;
    visible = dialog.IsShowSelected();
    condition = dialog.GetCondition();
    return true;
  }
};

}  // namespace znVisibilityConditionDialog_cpp

ConditionalExpressionValidator::ConditionalExpressionValidator(wxTextCtrl* control,
                                                               const wxString& condition)
    : control_(control), condition_(condition) {}

// SetValidator keeps a clone, so the control's validator is a separate object that shares the
// control pointer but has its own condition text.
wxObject* ConditionalExpressionValidator::Clone() const {
  return new ConditionalExpressionValidator(control_, condition_);
}

bool ConditionalExpressionValidator::IsAcceptable(const wxString& condition) {
  // The same check that storing the condition makes, so what passes here is stored.
  znDisplayProperties scratch;
  // The check runs on a throwaway object, so no item's stored condition changes.
  return scratch.SetVisibilityCondition(condition, 0).accepted;
}

bool ConditionalExpressionValidator::Validate(wxWindow*) {
  // The toolkit validates before it transfers: the text as it stands now is what OK takes.
  return IsAcceptable(control_ ? control_->GetValue() : condition_);
}

// ChangeValue sets the text without sending a text event, which SetValue would send. Without a
// control there is nothing to move, and that counts as success.
bool ConditionalExpressionValidator::TransferToWindow() {
  if (control_) control_->ChangeValue(condition_);
  return true;
}

bool ConditionalExpressionValidator::TransferFromWindow() {
  if (control_) condition_ = control_->GetValue();
  return true;
}

znVisibilityConditionDialog::znVisibilityConditionDialog(wxWindow* parent, bool showChoice,
                                                         bool visible, const wxString& condition)
    : wxDialogEx(parent, wxID_ANY,
                 showChoice ? wxGetTranslation("Visibility Settings")
                            : wxGetTranslation("Visibility Condition"),
                 wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER,
                 L"dialog"),
      validator_(nullptr, condition) {
  text_ = new wxTextCtrl(this, wxID_ANY, condition, wxDefaultPosition, wxSize(200, 40), 0,
                         wxDefaultValidator, L"text");
  // The control must be set before SetValidator makes its clone, or the clone would hold the null
  // pointer given in the initialiser list.
  validator_.SetControl(text_);
  text_->SetValidator(validator_);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(text_, 1, wxEXPAND | wxALL, 5);
  const wxString choices[] = {wxGetTranslation("Show"), wxGetTranslation("Hide")};
  // Built even when no choice is offered, so that IsShowSelected always has a box to ask; it is
  // then hidden and left out of the sizer.
  choice_ = new wxRadioBox(this, wxID_ANY, wxGetTranslation("Show/Hide"), wxDefaultPosition,
                           wxDefaultSize, 2, choices, 0, wxRA_SPECIFY_COLS, wxDefaultValidator,
                           L"radioBox");
  choice_->Show(showChoice);
  if (showChoice) {
    choice_->SetSelection(visible ? 0 : 1);
    // A condition can be edited only while "Show" is chosen; OnShowHide keeps to the same rule
    // later.
    text_->Enable(visible);
    sizer->Add(choice_, 0, wxEXPAND | wxALL, 5);
  }
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALIGN_RIGHT | wxALL, 5);
  SetSizerAndFit(sizer);
  text_->SetFocus();
  Bind(wxEVT_BUTTON, &znVisibilityConditionDialog::OnOK, this, wxID_OK);
  Bind(wxEVT_RADIOBOX, &znVisibilityConditionDialog::OnShowHide, this);
}

wxString znVisibilityConditionDialog::GetCondition() const {
  return text_->GetValue();
}

bool znVisibilityConditionDialog::IsShowSelected() const {
  return choice_->GetSelection() == 0;
}

// Skipping the event lets the toolkit's own OK handling go on to close the dialog. A rejected
// condition is reported without skipping, so the dialog stays open with the text still there to
// correct.
void znVisibilityConditionDialog::OnOK(wxCommandEvent& event) {
  validator_.TransferFromWindow();
  if (validator_.Validate(this)) {
    event.Skip();
    return;
  }
  znDisplayProperties::ReportRejectedCondition();
}

// Disabling leaves the typed text in place, so switching back to "Show" brings it back, and
// GetCondition still returns it under "Hide".
void znVisibilityConditionDialog::OnShowHide(wxCommandEvent&) {
  text_->Enable(IsShowSelected());
}

// Ownership of the asker passes to the installed slot; each Ask then builds a fresh dialog.
void znVisibilityConditionDialog::Install() {
  znVisibilityConditionAsker::Install(
      std::make_unique<znVisibilityConditionDialog_cpp::DialogAsker>());
}
