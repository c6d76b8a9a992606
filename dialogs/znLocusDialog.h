// The locus dialog: the document variable that drives a locus and the domain it is traced over;
// the last variable chosen is remembered across runs.
#pragma once

#include "dialogs/znDomainDialog.h"
#include "engine/nodes/SymScalar.h"

class wxChoice;
class wxCommandEvent;

class znLocusDialog : public znDomainDialog {
 public:
  explicit znLocusDialog(znDoc* document);

  bool LoadDialog(const znItemHandle& item);
  void OnParametricVariableChanged();
  bool ValidateFields(ZQReal& start, ZQReal& end, SymScalar& variable, bool show);
  bool Validate() override;
  bool ApplyToItem(const znItemHandle& item);
  bool EditLocus(const znItemHandle& item);
  bool AskNewLocus(SymScalar& variable, ZQReal& start, ZQReal& end);

  static wxString GetDefaultVariable();
  static void SetDefaultVariable(const wxString& text);
  // As if the program had just started: the next read goes to the settings store.
  static void ForgetDefaultVariable();

  wxChoice* variableChoice = nullptr;

 private:
  znDoc* document;
  znItemHandle item;
};
