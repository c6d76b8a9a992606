// The main frame's file choosers behind one replaceable interface: GTK's chooser gives a
// simulated dialog no path, so tests answer through their own.
#pragma once

#include <memory>

#include <wx/arrstr.h>
#include <wx/string.h>

class wxWindow;

class znFileAsker {
 public:
  virtual ~znFileAsker() = default;
  // A save chooser that asks before overwriting; empty when cancelled.
  virtual wxString AskSaveFile(wxWindow* parent, const wxString& title,
                               const wxString& wildcard) = 0;
  // An open chooser for one existing file; empty when cancelled (an asker that answers only
  // saves cancels).
  virtual wxString AskOpenFile(wxWindow* parent, const wxString& title, const wxString& wildcard);
  // An open chooser for several existing files; none when cancelled.
  virtual wxArrayString AskOpenFiles(wxWindow* parent, const wxString& title,
                                     const wxString& wildcard);

  // The installed asker: the toolkit's chooser unless a test put its own.
  static znFileAsker& Get();
  // Installs `asker` (null puts the toolkit's back) and returns the one it replaces.
  static std::unique_ptr<znFileAsker> Set(std::unique_ptr<znFileAsker> asker);
};
