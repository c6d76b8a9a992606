// The program's message box: a plain or HTML body, buttons labelled by the caller, safe links.
#pragma once

#include <wx/dialog.h>
#include <wx/string.h>

class wxHtmlLinkEvent;

class znCustomDialog : public wxDialog {
 public:
  // An empty `noLabel` means one button only; no controls exist until the dialog is shown.
  znCustomDialog(wxWindow* parent, const wxString& title, const wxString& message,
                 const wxString& yesLabel, const wxString& noLabel, bool showCancel, bool useHtml);

  // wxID_YES for the first button, wxID_NO for the second, wxID_CANCEL for Cancel or closing.
  int ShowModal() override;

  // Only web addresses open, and only through the installed browser launcher: a page's other
  // targets (file:, javascript:, program links) open nothing.
  static bool IsWebAddress(const wxString& target);

 private:
  void CreateLayout();
  void OnButton(wxCommandEvent& event);
  void OnLinkClicked(wxHtmlLinkEvent& event);

  bool m_showCancel;
  bool m_useHtml;
  wxString m_title;
  wxString m_message;
  wxString m_yesLabel;
  wxString m_noLabel;
};
