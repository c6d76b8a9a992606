// The dialog in which an item's visibility condition is typed, with an optional Show/Hide
// choice, and the validator that lets OK through only for a condition the figure can store.
#pragma once

#include <wx/string.h>
#include <wx/validate.h>

#include "toolkit/wxDialogEx.h"

class wxRadioBox;
class wxTextCtrl;

class ConditionalExpressionValidator : public wxValidator {
 public:
  ConditionalExpressionValidator(wxTextCtrl* control, const wxString& condition);

  wxObject* Clone() const override;
  // The figure's own check of a condition decides: an empty text passes.
  bool Validate(wxWindow* parent) override;
  bool TransferToWindow() override;
  bool TransferFromWindow() override;

  const wxString& GetConditionText() const { return condition_; }
  void SetControl(wxTextCtrl* control) { control_ = control; }
  static bool IsAcceptable(const wxString& condition);

 private:
  wxTextCtrl* control_;
  wxString condition_;
};

class znVisibilityConditionDialog : public wxDialogEx {
 public:
  znVisibilityConditionDialog(wxWindow* parent, bool showChoice, bool visible,
                              const wxString& condition);

  wxString GetCondition() const;
  // "Show" chosen.
  bool IsShowSelected() const;
  wxTextCtrl* GetTextControl() const { return text_; }
  wxRadioBox* GetChoice() const { return choice_; }

  // The hide/show mode asks this dialog from now on.
  static void Install();

 private:
  void OnOK(wxCommandEvent& event);
  void OnShowHide(wxCommandEvent& event);

  wxTextCtrl* text_ = nullptr;
  wxRadioBox* choice_ = nullptr;
  ConditionalExpressionValidator validator_;
};
