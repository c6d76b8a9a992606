// The folder the program was started from.
#include "app/znProgramDirectory.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

#include "app/znCommandLineFlags.h"

namespace znProgramDirectory_cpp {

wxString& Cached() {
  static wxString folder;
  return folder;
}

}  // namespace znProgramDirectory_cpp

wxString GetProgramDirectory() {
  wxString& cached = znProgramDirectory_cpp::Cached();
  if (cached.empty() && !g_useCurrentDirectory) {
    // The executable's own path, whatever argv[0] says and however long it is.
    const wxFileName program(wxStandardPaths::Get().GetExecutablePath());
    cached = program.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
  }
  return cached;
}

void ClearProgramDirectory() {
  znProgramDirectory_cpp::Cached().clear();
}
