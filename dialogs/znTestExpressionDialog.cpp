// The test-expression dialog.
#include "dialogs/znTestExpressionDialog.h"

#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpression.h"
#include "engine/simplify/SymExpressionObject.h"
#include "toolkit/wxXmlResourceEx.h"

// Loads the dialog from its resource and binds its evaluate button, which passes the typed text
// through Evaluate and shows the returned string. Evaluate is static and needs no window, so it
// can be used without the dialog.
znTestExpressionDialog::znTestExpressionDialog(wxWindow* parent) {
  wxXmlResourceEx::Get()->LoadDialog(this, parent, L"DIALOG_TEST_EXPRESSION");
  Bind(wxEVT_BUTTON, &znTestExpressionDialog::OnEvaluate, this,
       wxXmlResource::GetXRCID(L"DTE_EVALUATE"));
}

wxString znTestExpressionDialog::Evaluate(const wxString& expression) {
  AlgebraParser parser(1);
  SymExpression value = parser.Parse(expression.ToStdWstring(), false);
  // An empty value gives an empty result without looking at the parser's error.
  if (value.IsEmpty()) return wxString();
  // Only a value that holds an object is normalised; any other is printed as parsed.
  if (const SymExpressionObject* object = value.Object()) value = object->NormalizeDeep();
  wxString shown(value.AsString(15));
  // The error node prints the same for every failure; the parser's message says which it was.
  if (parser.ErrorNumber() != 0 && !parser.ErrorText().empty())
    shown << L"\n" << wxString(parser.ErrorText());
  return shown;
}

void znTestExpressionDialog::OnEvaluate(wxCommandEvent&) {
  auto* input = dynamic_cast<wxTextCtrl*>(FindWindow(L"DTE_EXPRESSION"));
  auto* output = dynamic_cast<wxTextCtrl*>(FindWindow(L"DTE_RESULT"));
  // Both fields are looked up by name on each click; if either is absent nothing happens.
  if (!input || !output) return;
  output->SetValue(Evaluate(input->GetValue()));
}
