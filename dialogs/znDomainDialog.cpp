// The domain fields shared by the curve dialogs.
#include "dialogs/znDomainDialog.h"

#include <cmath>

#include <wx/choice.h>
#include <wx/config.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "document/items/znComponentCurve.h"
#include "document/items/znItemCast.h"
#include "document/znDoc.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/parser/AlgebraParser.h"

bool znDomainDialog::ParseConstant(const wxString& text, ZQReal& out) {
  AlgebraParser parser(1);
  const SymExpression parsed = parser.Parse(CEString(text.ToStdWstring()), false);
  if (parser.ErrorNumber() != 0 || !parsed.HoldsScalar()) return false;
  SymScalar scalar = parsed.Object()->AsScalar();
  const RValue* node = scalar.Node();
  if (!node || node->TypeCode() == CodeOf(NodeKind::Error) || !node->IsConstantExpression())
    return false;
  SymScalar simple = scalar.RationalSimplify();
  const RValue* reduced = simple.Node();
  if (!reduced || simple.IsRootOfNegative()) {
    out = ZQReal(ZQReal::Indeterminate);
    return true;
  }
  const std::int32_t code = reduced->TypeCode();
  if (code == CodeOf(NodeKind::Infinite)) {
    out = ZQReal(ZQReal::PlusInfinity);
    return true;
  }
  if (code == CodeOf(NodeKind::NegativeInfinite)) {
    out = ZQReal(ZQReal::MinusInfinity);
    return true;
  }
  if (code == CodeOf(NodeKind::Indeterminate)) {
    out = ZQReal(ZQReal::Indeterminate);
    return true;
  }
  simple.Reevaluate();
  const ZQReal value = simple.Value();
  out = value.IsFinite() && !std::isfinite(value.value) ? ZQReal(ZQReal::Indeterminate) : value;
  return true;
}

wxString znDomainDialog::NumberText(const ZQReal& value) {
  return wxString(value.ToString(15));
}

bool znDomainDialog::ValidateDomain(ZQReal& start, ZQReal& end, bool showMessages) {
  if (!startControl || !endControl) return false;
  const wxString startText = startControl->GetValue();
  const wxString endText = endControl->GetValue();
  const wxString both = wxGetTranslation("Error in <Start> and <End>");
  if (!ParseConstant(startText, start)) {
    ReportFieldError(startControl, wxGetTranslation("Please enter a valid number for <Start>"),
                     wxGetTranslation("Error in <Start>"), showMessages);
    return false;
  }
  if (!ParseConstant(endText, end)) {
    ReportFieldError(endControl, wxGetTranslation("Please enter a valid number for <End>"),
                     wxGetTranslation("Error in <End>"), showMessages);
    return false;
  }
  if (!start.IsFinite() || !end.IsFinite()) {
    ReportFieldError(endControl, wxGetTranslation("<Start> and <End> must be valid values."), both,
                     showMessages);
    return false;
  }
  if (start.value >= end.value) {
    ReportFieldError(endControl, wxGetTranslation("<Start> must be less than <End>"), both,
                     showMessages);
    return false;
  }
  return true;
}

void znDomainDialog::ReportFieldError(wxTextCtrl* control, const wxString& message,
                                      const wxString& caption, bool show) {
  if (!show) return;
  wxMessageBox(message, caption, wxOK | wxICON_ERROR, this);
  if (!control) return;
  control->SetFocus();
  control->SelectAll();
}

bool znDomainDialog::GetCurveDomain(const znItemHandle& item, wxString* parameter, wxString* start,
                                    wxString* end) {
  const auto curve = std::dynamic_pointer_cast<znComponentCurve>(item.lock());
  if (!curve) return false;
  SymScalar variable;
  curve->GetVariable(variable);
  const std::pair<ZQReal, ZQReal> domain = curve->GetDomain();
  if (parameter) *parameter = wxString(variable.AsString(15));
  if (start) *start = NumberText(domain.first);
  if (end) *end = NumberText(domain.second);
  return true;
}

bool znDomainDialog::GetVariableRange(znDoc* document, const wxString& name, wxString* start,
                                      wxString* end) {
  if (!document) return false;
  znVariable variable;
  if (!document->variables.FindVariable(name, variable) || variable.GetNameString() != name)
    return false;
  const double minimum = variable.minimum.value, maximum = variable.maximum.value;
  if (std::fabs(minimum - maximum) < 1e-8) return false;
  if (start) *start = NumberText(ZQReal(minimum));
  if (end) *end = NumberText(ZQReal(maximum));
  return true;
}

void znDomainDialog::FillVariableChoice(wxChoice& choice, znDoc* document,
                                        const wxString& selected) {
  if (!document) return;
  for (const auto& [name, variable] : document->variables.records)
    choice.Append(variable.GetNameString());
  int chosen = 0;
  for (unsigned index = 0; index < choice.GetCount(); ++index)
    if (choice.GetString(index).IsSameAs(selected, false)) {
      chosen = static_cast<int>(index);
      break;
    }
  if (choice.GetCount() > 0) choice.SetSelection(chosen);
}

wxString znDomainDialog::FirstVariableName(znDoc* document) {
  if (!document || document->variables.records.empty()) return wxString();
  return document->variables.records.begin()->second.GetNameString();
}

wxString znRememberedText::Get() {
  if (!loaded_) {
    if (wxConfigBase* store = wxConfigBase::Get()) {
      store->SetPath("/Settings");
      store->Read(key_, &text_);
      loaded_ = true;
    }
  }
  return text_;
}

void znRememberedText::Set(const wxString& text) {
  if (text == text_) return;
  text_ = text;
  if (wxConfigBase* store = wxConfigBase::Get()) {
    store->SetPath("/Settings");
    store->Write(key_, text_);
  }
}
