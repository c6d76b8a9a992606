// The file-system handler that opens web links of HTML windows in the user's browser.
#pragma once

#include <vector>

#include <wx/filesys.h>

class wxHyperlinkFSHandler : public wxFileSystemHandler {
 public:
  bool CanOpen(const wxString& location) override;
  // Opens the link in the browser and returns a page saying so; a link with a query part
  // returns instead the page the decoded query names, when that is one of the program's own.
  wxFSFile* OpenFile(wxFileSystem& fs, const wxString& location) override;

  // The location without its anchor and protocol, starting with "//" and naming at least "/".
  static wxString NormaliseHttpLocation(const wxString& location);

  // Folders and archives (as file-system locations) whose pages a link's query may show: the
  // program's help and resources. No other location opens.
  static void AddProgramLocation(const wxString& prefix);
  static void ClearProgramLocations();
  static bool IsProgramLocation(const wxString& location);

 private:
  static std::vector<wxString>& ProgramLocations();
};
