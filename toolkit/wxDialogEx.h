// The common base of the program's own dialogs.
#pragma once

#include <wx/dialog.h>

// Adds nothing yet; the resource loader builds it from "wxDialog" objects when asked to.
class wxDialogEx : public wxDialog {
 public:
  wxDialogEx() = default;
  wxDialogEx(wxWindow* parent, wxWindowID id, const wxString& title,
             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
             long style = wxDEFAULT_DIALOG_STYLE, const wxString& name = wxDialogNameStr)
      : wxDialog(parent, id, title, pos, size, style, name) {}

 private:
  wxDECLARE_DYNAMIC_CLASS(wxDialogEx);
};
