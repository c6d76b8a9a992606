// The function dialog: the type, the defining expressions and the domain of a new or an
// existing function item.
#pragma once

#include "dialogs/znDomainDialog.h"
#include "engine/nodes/SymScalar.h"

class wxChoice;
class wxCommandEvent;
class wxStaticText;
class znFunction;
struct znFunctionRequest;

class znFunctionDialog : public znDomainDialog {
 public:
  explicit znFunctionDialog(znDoc* document);

  // Loads the resource and fills the fields for the item (or the type's template when the
  // handle is empty); an existing function keeps its type.
  bool LoadDialog(const znItemHandle& item, int type);
  void FillFields(const znItemHandle& item);
  bool ValidateEquation(wxTextCtrl* control, SymScalar& out, bool show);
  bool ValidateFields(SymScalar& first, SymScalar& second, ZQReal& start, ZQReal& end, bool show);
  bool Validate() override;
  bool ApplyToItem(const znItemHandle& item);
  bool EditFunction(const znItemHandle& item, bool& changed);
  // The form, expressions and domain of a new function into the request.
  bool AskNewFunction(znFunctionRequest& request);
  // In degree mode both become explicit radian trigonometry.
  static void ToRadianTrigs(SymScalar& first, SymScalar& second);
  // The two template names the generator would hand out next; the generator is not moved.
  void PeekTemplateNames(wxString& first, wxString& second) const;

  wxChoice* typeChoice = nullptr;
  wxTextCtrl* firstField = nullptr;
  wxTextCtrl* secondField = nullptr;
  wxStaticText* firstLabel = nullptr;
  wxStaticText* secondLabel = nullptr;
  wxStaticText* startLabel = nullptr;
  wxStaticText* endLabel = nullptr;
  bool equationsLocked = false;

 private:
  void OnTypeChanged(wxCommandEvent& event);

  znDoc* document;
};
