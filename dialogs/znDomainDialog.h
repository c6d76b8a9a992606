// The base of the function, locus and envelope dialogs: the two domain fields, how their texts
// become numbers, the messages of a wrong entry and the read-outs that pre-fill the fields.
#pragma once

#include <wx/dialog.h>
#include <wx/string.h>

#include "document/items/znItemVisitor.h"
#include "engine/core/ZQReal.h"

class wxChoice;
class wxTextCtrl;
class znDoc;

class znDomainDialog : public wxDialog {
 public:
  // Both ends as numbers; the first wrong field is reported (when asked) and focused.
  bool ValidateDomain(ZQReal& start, ZQReal& end, bool showMessages);
  // The message box, then the field focused with its whole text selected; nothing unless shown.
  void ReportFieldError(wxTextCtrl* control, const wxString& message, const wxString& caption,
                        bool show);
  // A parametric curve's parameter and domain ends as texts; false (outputs untouched) for
  // anything else.
  virtual bool GetCurveDomain(const znItemHandle& item, wxString* parameter, wxString* start,
                              wxString* end);
  // The document variable's slider range; false when there is no such variable or the range
  // is degenerate.
  static bool GetVariableRange(znDoc* document, const wxString& name, wxString* start,
                               wxString* end);

  // A typed constant: a scalar without variables. A text that parses but is not finite (1/0)
  // answers true with a value of another kind.
  static bool ParseConstant(const wxString& text, ZQReal& out);
  // A number as the fields show it: 15 significant digits.
  static wxString NumberText(const ZQReal& value);

  // The document's variable names in the container's order, the one matching `selected`
  // without regard to case chosen, else the first.
  static void FillVariableChoice(wxChoice& choice, znDoc* document, const wxString& selected);
  // The first variable's name; empty without variables.
  static wxString FirstVariableName(znDoc* document);

  wxTextCtrl* startControl = nullptr;
  wxTextCtrl* endControl = nullptr;
};

// A text kept for the process and in the settings store under "/Settings", read at first use.
class znRememberedText {
 public:
  explicit znRememberedText(const wchar_t* key) : key_(key) {}
  wxString Get();
  // Written to the store only when it differs.
  void Set(const wxString& text);
  void Forget() { loaded_ = false; }

 private:
  const wchar_t* key_;
  wxString text_;
  bool loaded_ = false;
};
