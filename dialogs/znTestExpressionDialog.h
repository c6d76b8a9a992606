// A developer's dialog on the test menu: a typed expression parsed, normalised and printed back.
#pragma once

#include "toolkit/wxDialogEx.h"

class znTestExpressionDialog : public wxDialogEx {
 public:
  // Built from its resource; without the resource the dialog has no window.
  explicit znTestExpressionDialog(wxWindow* parent);

  // The expression's normalised form in the linear syntax, or what the parser's error node
  // prints with the parser's message on a line below.
  static wxString Evaluate(const wxString& expression);

 private:
  void OnEvaluate(wxCommandEvent& event);
};
