// The program's message box, laid out when shown.
#include "dialogs/znCustomDialog.h"

#include <wx/button.h>
#include <wx/html/htmlwin.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "toolkit/BrowserLauncher.h"

znCustomDialog::znCustomDialog(wxWindow* parent, const wxString& title, const wxString& message,
                               const wxString& yesLabel, const wxString& noLabel, bool showCancel,
                               bool useHtml)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "dialog"),
      m_showCancel(showCancel),
      m_useHtml(useHtml),
      m_title(title),
      m_message(message),
      m_yesLabel(yesLabel),
      m_noLabel(noLabel) {
  // The buttons do not exist yet; binding on the dialog by id works because button events travel
  // up to it. Cancel is not bound, since wxDialog ends itself on that id.
  Bind(wxEVT_BUTTON, &znCustomDialog::OnButton, this, wxID_YES);
  Bind(wxEVT_BUTTON, &znCustomDialog::OnButton, this, wxID_NO);
  Bind(wxEVT_HTML_LINK_CLICKED, &znCustomDialog::OnLinkClicked, this);
}

int znCustomDialog::ShowModal() {
  CreateLayout();
  return wxDialog::ShowModal();
}

bool znCustomDialog::IsWebAddress(const wxString& target) {
  const wxString lower = target.Lower();
  return lower.StartsWith("http://") || lower.StartsWith("https://");
}

void znCustomDialog::CreateLayout() {
  // A second show lays the same controls out again rather than adding more.
  DestroyChildren();
  auto* sizer = new wxFlexGridSizer(2, 1, 3, 3);
  wxWindow* body = nullptr;
  if (m_useHtml) {
    auto* html = new wxHtmlWindow(this, wxID_ANY, wxDefaultPosition, wxSize(380, 160),
                                  wxHW_SCROLLBAR_NEVER, "htmlWindow");
    // The wrapped text is stored back in the member. On a second show the body tag is found and
    // the text is not wrapped again.
    if (!m_message.Contains("<body")) {
      m_message = wxString::Format("<body bgcolor=\"%s\">%s</body>",
                                   GetBackgroundColour().GetAsString(wxC2S_HTML_SYNTAX), m_message);
    }
    html->SetPage(m_message);
    // The page is first laid out at the starting width of 380, and the window then takes the size
    // of the resulting content. This has to follow SetPage, which builds the cells, and it matters
    // because the window never shows scrollbars.
    const auto* cell = html->GetInternalRepresentation();
    if (cell) html->SetSize(cell->GetWidth(), cell->GetHeight());
    // Without a minimum the sizer would be free to give the window another size.
    html->SetMinSize(html->GetSize());
    body = html;
  } else {
    body = new wxStaticText(this, wxID_ANY, m_message, wxDefaultPosition, wxDefaultSize, 0,
                            "staticText");
  }
  sizer->Add(body, 1, wxALL, 4);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, wxID_YES, m_yesLabel, wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "button"));
  if (!m_noLabel.empty()) buttons->Add(new wxButton(this, wxID_NO, m_noLabel));
  if (m_showCancel) buttons->Add(new wxButton(this, wxID_CANCEL, _("Cancel")));
  sizer->Add(buttons, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 4);

  // The flag deletes the sizer left from an earlier show.
  SetSizer(sizer, true);
  sizer->Fit(this);
  Centre(wxBOTH);
}

// The button's id doubles as the result of ShowModal.
void znCustomDialog::OnButton(wxCommandEvent& event) {
  const int id = event.GetId();
  if (id == wxID_YES || id == wxID_NO) EndModal(id);
}

void znCustomDialog::OnLinkClicked(wxHtmlLinkEvent& event) {
  const wxString target = event.GetLinkInfo().GetHref();
  // Returning without skipping the event counts as handling it, so the HTML window does not load
  // the target itself.
  if (!IsWebAddress(target)) return;
  // Shows the busy cursor until this method returns.
  wxBusyCursor busy;
  BrowserLauncher::Get().OpenUrl(target);
}
