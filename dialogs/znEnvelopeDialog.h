// The envelope (trace) dialog: the sweeping variable, its domain and the number of steps; the
// last variable chosen is remembered across runs.
#pragma once

#include "dialogs/znDomainDialog.h"
#include "engine/nodes/SymScalar.h"

class wxChoice;

class znEnvelopeDialog : public znDomainDialog {
 public:
  static constexpr int kMinimumSteps = 1;
  static constexpr int kMaximumSteps = 200;

  explicit znEnvelopeDialog(znDoc* document);

  bool LoadDialog(const znItemHandle& item);
  // An envelope's parameters as texts; false for anything else.
  static bool GetEnvelopeTexts(const znItemHandle& item, wxString* variable, wxString* start,
                               wxString* end, wxString* steps);
  void OnParametricVariableChanged();
  bool ValidateFields(ZQReal& start, ZQReal& end, ZQReal& steps, SymScalar& variable, bool show);
  bool Validate() override;
  bool ApplyTraceParameters(const znItemHandle& item);
  bool EditEnvelope(const znItemHandle& item);
  bool AskNewEnvelope(SymScalar& variable, ZQReal& start, ZQReal& end, ZQReal& steps);

  static wxString GetDefaultVariable();
  static void SetDefaultVariable(const wxString& text);
  static void ForgetDefaultVariable();

  wxChoice* variableChoice = nullptr;
  wxTextCtrl* stepsControl = nullptr;

 private:
  znDoc* document;
  znItemHandle item;
};
