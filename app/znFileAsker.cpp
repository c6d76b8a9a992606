// The toolkit's file choosers as the frame's default asker.
#include "app/znFileAsker.h"

#include <wx/filedlg.h>

namespace znFileAsker_cpp {

// Answers the frame's requests for file names with modal wxFileDialog windows, and lets another
// asker take their place. Callers reach the current asker through Get, while Set swaps the one
// held by Installed. That holder starts with a toolkit asker and is never left empty, which is why
// Get can dereference it unchecked.
class ToolkitAsker : public znFileAsker {
 public:
  wxString AskSaveFile(wxWindow* parent, const wxString& title, const wxString& wildcard) override {
    wxFileDialog dialog(parent, title, wxString(), wxString(), wildcard,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize,
                        "filedlg");
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
  }
  wxString AskOpenFile(wxWindow* parent, const wxString& title, const wxString& wildcard) override {
    wxFileDialog dialog(parent, title, wxString(), wxString(), wildcard,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxDefaultPosition, wxDefaultSize,
                        "filedlg");
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
  }
  wxArrayString AskOpenFiles(wxWindow* parent, const wxString& title,
                             const wxString& wildcard) override {
    wxFileDialog dialog(parent, title, wxString(), wxString(), wildcard,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE, wxDefaultPosition,
                        wxDefaultSize, "filedlg");
    wxArrayString paths;
    if (dialog.ShowModal() == wxID_OK) dialog.GetPaths(paths);
    return paths;
  }
};

// Created on first use, so it does not depend on the order in which static objects are built. It
// returns a reference to the pointer itself because Set has to swap it.
std::unique_ptr<znFileAsker>& Installed() {
  static std::unique_ptr<znFileAsker> asker = std::make_unique<ToolkitAsker>();
  return asker;
}

}  // namespace znFileAsker_cpp

wxString znFileAsker::AskOpenFile(wxWindow*, const wxString&, const wxString&) {
  return wxString();
}

wxArrayString znFileAsker::AskOpenFiles(wxWindow*, const wxString&, const wxString&) {
  return wxArrayString();
}

znFileAsker& znFileAsker::Get() {
  return *znFileAsker_cpp::Installed();
}

// The caller owns the asker that comes back. If it is dropped, a reference taken from an earlier
// Get no longer refers to a living object.
std::unique_ptr<znFileAsker> znFileAsker::Set(std::unique_ptr<znFileAsker> asker) {
  if (!asker) asker = std::make_unique<znFileAsker_cpp::ToolkitAsker>();
  std::swap(asker, znFileAsker_cpp::Installed());
  return asker;
}
