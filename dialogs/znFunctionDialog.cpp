// The function dialog's fields, templates, checks and the edit of an existing function.
#include "dialogs/znFunctionDialog.h"

#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "document/edit/znFunctionRequest.h"
#include "document/items/znFunction.h"
#include "document/items/znFunctionEquationConstraint.h"
#include "document/items/znItemCast.h"
#include "document/model/znDocUndo.h"
#include "document/znAngleMode.h"
#include "document/znDoc.h"
#include "engine/nodes/BinaryRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpression.h"
#include "engine/simplify/SymExpressionObject.h"
#include "geometry/solver/KindNameGenerators.h"
#include "geometry/solver/SymbolsThenSubscriptsNameGenerator.h"
#include "geometry/solver/figure_engine.h"

namespace znFunctionDialogFile {

constexpr int kDistanceNames = 0;

// The equation constraint that defines the function.
class ConstraintSearch final : public znItemVisitor {
 public:
  explicit ConstraintSearch(const std::shared_ptr<znItem>& function) : function_(function) {}
  void VisitFunctionEquationConstraint(znFunctionEquationConstraint& item,
                                       const znItemHandle&) override {
    // Parent 0 is the function a constraint belongs to. An expired parent locks to null and so
    // cannot equal the live function searched for, and once found is set later constraints are
    // passed over, so the first match wins.
    if (!found && item.GetParent(0).lock() == function_) found = &item;
  }
  znFunctionEquationConstraint* found = nullptr;

 private:
  std::shared_ptr<znItem> function_;
};

// The expression as the user reads it in the program's angle mode.
wxString Shown(const SymExpression& value) {
  // This is the display half of a round trip: in angle mode 1 the stored radian trigonometry is
  // turned into degree trigonometry for reading, and ToRadianTrigs turns the typed text back when
  // the dialog is accepted. Changing one side without the other would alter a function merely by
  // opening and confirming it.
  if (value.IsEmpty()) return wxString();
  const SymExpression shown =
      GetAngleMode() == 1 ? value.Object()->RadianTrigsToDegreeTrigs() : value;
  // A value that is not a scalar gives an empty text, which is why FillFields splits a parametric
  // vector into its components before showing them.
  if (!shown.HoldsScalar()) return wxString();
  return wxString(shown.Object()->AsScalar().AsString(15));
}

wxString Shown(const SymScalar& value) {
  return Shown(SymExpression(value));
}

// Missing closing parentheses appended, surplus ones opened in front.
wxString Balanced(const wxString& text) {
  // The scan runs left to right and lets a closing parenthesis cancel only one opened before it.
  // For "a)*(b" the first ")" finds nothing open, so surplus is 1, and the later "(" leaves open
  // at 1; the result is "(a)*(b)".
  int open = 0, surplus = 0;
  for (const wxUniChar c : text) {
    if (c == '(') ++open;
    if (c == ')') {
      if (open > 0)
        --open;
      else
        ++surplus;
    }
  }
  return wxString('(', surplus) + text + wxString(')', open);
}

}  // namespace znFunctionDialogFile

znFunctionDialog::znFunctionDialog(znDoc* figure) : document(figure) {}

bool znFunctionDialog::LoadDialog(const znItemHandle& item, int type) {
  if (!document || !wxXmlResource::Get()->LoadDialog(this, nullptr, "FUNCTION_DIALOG"))
    return false;
  typeChoice = dynamic_cast<wxChoice*>(FindWindow(XRCID("EDIT_FUNCTION_TYPE")));
  firstField = dynamic_cast<wxTextCtrl*>(FindWindow(XRCID("EDIT_FUNCTION_EQ1")));
  secondField = dynamic_cast<wxTextCtrl*>(FindWindow(XRCID("EDIT_FUNCTION_EQ2")));
  firstLabel = dynamic_cast<wxStaticText*>(FindWindow(XRCID("EDIT_FUNCTION_EQ1_NAME")));
  secondLabel = dynamic_cast<wxStaticText*>(FindWindow(XRCID("EDIT_FUNCTION_EQ2_NAME")));
  startLabel = dynamic_cast<wxStaticText*>(FindWindow(XRCID("EDIT_FUNCTION_START_NAME")));
  endLabel = dynamic_cast<wxStaticText*>(FindWindow(XRCID("EDIT_FUNCTION_END_NAME")));
  startControl = dynamic_cast<wxTextCtrl*>(FindWindow(XRCID("EDIT_FUNCTION_START")));
  endControl = dynamic_cast<wxTextCtrl*>(FindWindow(XRCID("EDIT_FUNCTION_END")));
  // A resource that lacks one of these controls, or has it with another type, fails here, before
  // FillFields uses the pointers unchecked.
  if (!typeChoice || !firstField || !secondField || !firstLabel || !secondLabel || !startLabel ||
      !endLabel || !startControl || !endControl)
    return false;
  typeChoice->Bind(wxEVT_CHOICE, &znFunctionDialog::OnTypeChanged, this);
  // The position in the choice doubles as the function kind, so the entries in the resource must
  // stand in the order of znFunction's kinds. It has to be set before FillFields, which picks its
  // branch from the selection.
  typeChoice->SetSelection(type);
  FillFields(item);
  // The type of an existing function is frozen because OnTypeChanged refills from an empty handle,
  // which would replace the function's own equations with a template.
  if (item.lock()) typeChoice->Disable();
  return true;
}

void znFunctionDialog::PeekTemplateNames(wxString& first, wxString& second) const {
  first = "a";
  second = "b";
  figure_engine* engine = document ? document->GetEngine() : nullptr;
  KindNameGenerators* kinds = engine ? engine->kind_names() : nullptr;
  const auto* names = kinds ? dynamic_cast<const SymbolsThenSubscriptsNameGenerator*>(
                                  kinds->generator(znFunctionDialogFile::kDistanceNames))
                            : nullptr;
  // Without a document, an engine or a generator of the expected kind the names stay "a" and "b".
  if (!names) return;
  // Read off the sequence without taking: a dialog that is cancelled must not use names up.
  wxString found[2];
  int count = 0;
  // The index limit ends the search even if nearly the whole sequence is taken.
  for (std::int32_t index = 0; count < 2 && index < 10000; ++index) {
    const ZQName candidate = names->name_at(index);
    // Names already in the generator's name space are skipped, so the template does not silently
    // refer to a symbol in use.
    if (names->name_space() && names->name_space()->contains(candidate)) continue;
    found[count++] = wxString(candidate.ToString());
  }
  // Both names are replaced or neither: a single free name could otherwise coincide with the
  // fallback kept for the other.
  if (count == 2) {
    first = found[0];
    second = found[1];
  }
}

void znFunctionDialog::FillFields(const znItemHandle& handle) {
  using namespace znFunctionDialogFile;
  if (!document) return;
  const auto function = AsPtr<znFunction>(handle.lock());
  znFunctionEquationConstraint* constraint = nullptr;
  if (function) {
    // The constraint is found by walking the document, since it points to the function as its
    // parent. A function without one leaves the pointer null, and the branches below then choose
    // something else to show.
    ConstraintSearch search(handle.lock());
    document->Accept(search, false);
    constraint = search.found;
  }
  wxString a, b;
  PeekTemplateNames(a, b);
  if (!typeChoice) return;
  wxString itemStart, itemEnd;
  bool differ = false;
  if (function) {
    const std::pair<ZQReal, ZQReal> domain = function->GetDomain();
    itemStart = NumberText(domain.first);
    itemEnd = NumberText(domain.second);
    // Equal ends stand for a function without a restricted domain; the Cartesian branch then
    // leaves both domain fields blank instead of showing, say, 0 and 0.
    differ = domain.first != domain.second;
  }
  const auto enable = [this](bool second) {
    for (wxWindow* w : std::initializer_list<wxWindow*>{firstField, firstLabel, startControl,
                                                        startLabel, endControl, endLabel})
      w->Enable();
    secondField->Enable(second);
    secondLabel->Enable(second);
  };
  const auto clearSecond = [this] {
    secondField->ChangeValue(wxString());
    secondLabel->SetLabel(wxString());
  };
  switch (typeChoice->GetSelection()) {
    case znFunction::kCartesian:
      enable(false);
      firstLabel->SetLabel("Y=");
      startControl->ChangeValue(wxString());
      endControl->ChangeValue(wxString());
      // A new function gets a template such as a*X^2+b, built from the two peeked names.
      firstField->ChangeValue(constraint ? Shown(constraint->value)
                                         : wxString::Format("%s*X^2+%s", a, b));
      if (function && differ) {
        startControl->ChangeValue(itemStart);
        endControl->ChangeValue(itemEnd);
      }
      clearSecond();
      break;
    case znFunction::kPolar:
      enable(false);
      firstLabel->SetLabel("r=");
      // Without a constraint the template is used together with its own domain, 0 to 6.28, about
      // one full turn in radians.
      if (constraint && function) {
        firstField->ChangeValue(Shown(constraint->value));
        startControl->ChangeValue(itemStart);
        endControl->ChangeValue(itemEnd);
      } else {
        startControl->ChangeValue("0");
        firstField->ChangeValue(wxString::Format("%s*T+%s", a, b));
        endControl->ChangeValue("6.28");
      }
      clearSecond();
      break;
    case znFunction::kParametric: {
      enable(true);
      firstLabel->SetLabel("X=");
      secondLabel->SetLabel("Y=");
      // The kind is asked of the function and not of the choice, as only a function that is itself
      // parametric has two components to show.
      const bool parametric = function && function->GetFunctionKind() == znFunction::kParametric;
      if (parametric && constraint) {
        SymScalar x, y;
        // If the value is not a vector, or cannot be split, the two equation fields keep their
        // text, while the domain below is still filled.
        if (constraint->value.Kind() == SymExpressionKind::Vector &&
            constraint->value.Object()->Components(x, y)) {
          firstField->ChangeValue(Shown(x));
          secondField->ChangeValue(Shown(y));
        }
        startControl->ChangeValue(itemStart);
        endControl->ChangeValue(itemEnd);
      } else if (parametric && function->transformFlag) {
        SymScalar x, y;
        function->GetFirstComponent(x);
        function->GetSecondComponent(y);
        firstField->ChangeValue(Shown(x));
        secondField->ChangeValue(Shown(y));
        startControl->ChangeValue(itemStart);
        endControl->ChangeValue(itemEnd);
      } else {
        firstField->ChangeValue(wxString::Format("%s*T^2", a));
        secondField->ChangeValue(wxString::Format("T+%s", b));
        startControl->ChangeValue("-2");
        endControl->ChangeValue("2");
      }
      break;
    }
    default: break;
  }
  // A function with transformFlag set has no equations to edit here: both fields are blanked and
  // disabled, and equationsLocked makes ValidateEquation accept the blanks. The domain fields stay
  // open for editing.
  if (function && function->transformFlag) {
    firstField->ChangeValue(wxString());
    firstField->Disable();
    secondField->ChangeValue(wxString());
    secondField->Disable();
    equationsLocked = true;
  }
  Refresh();
  Update();
}

// The empty handle selects the templates. Whatever was typed for the previous type is replaced,
// domain included.
void znFunctionDialog::OnTypeChanged(wxCommandEvent&) {
  FillFields(znItemHandle());
}

bool znFunctionDialog::ValidateEquation(wxTextCtrl* control, SymScalar& out, bool show) {
  if (!control) return false;
  const wxString text = control->GetValue();
  // With locked equations the check succeeds and leaves out as the caller set it, so a caller must
  // initialise it first, as ApplyToItem does with zeros.
  if (equationsLocked) return true;
  AlgebraParser parser(1);
  // Only the parsed copy is balanced; the field keeps what the user typed. "sin(X" is therefore
  // accepted as sin(X).
  const SymExpression parsed =
      parser.Parse(CEString(znFunctionDialogFile::Balanced(text).ToStdWstring()), false);
  // Vectors are refused even when they parse without error, because each field holds one scalar
  // expression.
  bool valid = parser.ErrorNumber() == 0 && parsed.HoldsScalar();
  SymScalar scalar;
  if (valid) scalar = parsed.Object()->AsScalar();
  const RValue* node = valid ? scalar.Node() : nullptr;
  // The parser can finish without an error number and still deliver an error node, so the tree
  // itself is checked too.
  if (!node || node->TypeCode() == CodeOf(NodeKind::Error)) valid = false;
  if (valid) {
    // An equation typed in full is reduced to its right side: "Y=2*X" yields 2*X. What stands on
    // the left is not examined. Both the sign in the text and an Equal node at the top are
    // required.
    if (text.Contains("=") && node->TypeCode() == CodeOf(NodeKind::Equal))
      out = static_cast<const BinaryRValue*>(node)->SecondOperand();
    else
      out = scalar;
    return true;
  }
  ReportFieldError(control, wxGetTranslation("Please enter a valid equation."),
                   wxGetTranslation("Error in equation"), show);
  return false;
}

void znFunctionDialog::ToRadianTrigs(SymScalar& first, SymScalar& second) {
  // Angle mode 1 is degrees; in other modes the expressions are stored as typed.
  if (GetAngleMode() != 1) return;
  for (SymScalar* expression : {&first, &second}) {
    // The second expression has no node when a caller passes an unfilled SymScalar, as Validate
    // does for one-equation types.
    if (!expression->Node()) continue;
    const SymExpression converted = SymExpression(*expression).Object()->DegreeTrigsToRadianTrigs();
    // A conversion that does not give a scalar leaves the expression as it was.
    if (converted.HoldsScalar()) *expression = converted.Object()->AsScalar();
  }
}

// When this returns false the outputs may already be partly filled, so callers pass locals and
// copy them on after success.
bool znFunctionDialog::ValidateFields(SymScalar& first, SymScalar& second, ZQReal& start,
                                      ZQReal& end, bool show) {
  if (!typeChoice || !startControl || !endControl) return false;
  bool valid = false;
  switch (typeChoice->GetSelection()) {
    case znFunction::kCartesian:
      // A Cartesian function may have no domain: with both fields blank the check is skipped and
      // start and end keep the caller's values. Once one of them has text, the pair must pass
      // ValidateDomain.
      if (!startControl->GetValue().empty() || !endControl->GetValue().empty())
        if (!ValidateDomain(start, end, show)) return false;
      valid = ValidateEquation(firstField, first, show);
      break;
    case znFunction::kPolar:
      valid = ValidateDomain(start, end, show) && ValidateEquation(firstField, first, show);
      break;
    case znFunction::kParametric:
      // The checks stop at the first failure, so the user is told about one field at a time.
      valid = ValidateDomain(start, end, show) && ValidateEquation(firstField, first, show) &&
              ValidateEquation(secondField, second, show);
      break;
    default: return false;
  }
  // Every type is converted alike, so that a new polar function means what an edited one does.
  if (valid) ToRadianTrigs(first, second);
  return valid;
}

// The values are parsed here merely to report mistakes while the dialog is still open, and are
// then dropped. ApplyToItem and AskNewFunction read the fields again after OK, with reporting
// switched off.
bool znFunctionDialog::Validate() {
  SymScalar first, second;
  ZQReal start(0), end(0);
  return ValidateFields(first, second, start, end, true);
}

bool znFunctionDialog::ApplyToItem(const znItemHandle& item) {
  const auto function = AsPtr<znFunction>(item.lock());
  if (!document || !function || !firstField || !secondField || !startControl || !endControl)
    return false;
  const int kind = function->GetFunctionKind();
  SymScalar a(0), b(0);
  // The single equation of a Cartesian or polar function travels in b while a stays 0; a
  // parametric one puts X in a and Y in b. SetFunctionValues receives the pair in that layout for
  // all three kinds.
  if (kind == znFunction::kCartesian || kind == znFunction::kPolar) {
    if (!ValidateEquation(firstField, b, false)) return false;
  } else if (kind == znFunction::kParametric) {
    if (!ValidateEquation(firstField, a, false) || !ValidateEquation(secondField, b, false))
      return false;
  } else {
    return false;
  }
  ToRadianTrigs(b, a);
  // The domain and the equation are one step.
  znDocUndo undo(document, wxGetTranslation("Set Curve Parameters"));
  // The domain is passed as the text of the fields, not as parsed numbers, so an expression typed
  // there reaches the document in its written form.
  const bool changed = document->SetFunctionValues(item, a, b, startControl->GetValue(),
                                                   endControl->GetValue(), true);
  if (changed) undo.discard = 0;
  return changed;
}

// The result tells whether the user confirmed the dialog, and changed tells whether the document
// took the edit. On false, changed is not written.
bool znFunctionDialog::EditFunction(const znItemHandle& item, bool& changed) {
  const auto function = AsPtr<znFunction>(item.lock());
  if (!function || !LoadDialog(item, function->GetFunctionKind())) return false;
  if (ShowModal() != wxID_OK) return false;
  changed = ApplyToItem(item);
  document->ClearSelection();
  return true;
}

bool znFunctionDialog::AskNewFunction(znFunctionRequest& request) {
  if (!LoadDialog(znItemHandle(), znFunction::kCartesian)) return false;
  if (ShowModal() != wxID_OK) return false;
  // The locals start from the request's values, so a blank Cartesian domain hands back the start
  // and end it came with. The request itself is written only after the checks pass, so a cancelled
  // or failed dialog leaves it intact.
  SymScalar first = request.first, second = request.second;
  ZQReal start = request.start, end = request.end;
  if (!ValidateFields(first, second, start, end, false)) return false;
  // The form is read from the choice because the user may have moved away from the Cartesian type
  // the dialog opens with.
  request.form = typeChoice->GetSelection();
  request.first = first;
  request.second = second;
  request.start = start;
  request.end = end;
  return true;
}
