// The main frame's About box: built from its resource on first use, its version texts filled
// once, and shown again as it is.
#include <memory>

#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "app/znFrame.h"
#include "app/znProduct.h"
#include "geometry/solver/EngineVersion.h"
#include "toolkit/BrowserLauncher.h"
#include "toolkit/wxDialogEx.h"

namespace znFrameAbout_cpp {

// The label, as the resource writes it, with its one placeholder filled.
void FillLabel(wxWindow* dialog, const char* name, const wxString& text) {
  auto* label = dynamic_cast<wxStaticText*>(dialog->FindWindow(name));
  if (label) label->SetLabel(wxString::Format(label->GetLabel(), text));
}

}  // namespace znFrameAbout_cpp

void znFrame::OnAbout(wxCommandEvent&) {
  using namespace znFrameAbout_cpp;
  if (!aboutDialog_) {
    if (!wxXmlResource::Get()) return;
    auto dialog = std::make_unique<wxDialogEx>();
    if (!wxXmlResource::Get()->LoadDialog(dialog.get(), this, L"DIALOG_ABOUT")) return;
    FillLabel(dialog.get(), "DA_BUILD", FormatVersion(kProgramVersionNumbers));
    FillLabel(dialog.get(), "DA_ENGINE", FormatVersion(kEngineVersion));
    auto* link =
        new wxHyperlinkCtrl(dialog.get(), wxID_ANY, kVendorName, kVendorSite, wxDefaultPosition,
                            wxDefaultSize, wxHL_DEFAULT_STYLE, "wxHyperLink");
    // The program's one road to the browser, as every other link takes.
    link->Bind(wxEVT_HYPERLINK,
               [](wxHyperlinkEvent& event) { BrowserLauncher::Get().OpenUrl(event.GetURL()); });
    if (wxWindow* build = dialog->FindWindow("DA_BUILD"))
      if (wxSizer* holder = build->GetContainingSizer()) holder->Add(link, 0, 0, 0);
    dialog->Fit();
    aboutDialog_ = dialog.release();
  }
  aboutDialog_->ShowModal();
}
