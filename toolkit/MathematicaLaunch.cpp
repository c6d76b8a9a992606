// Checking the Mathematica program file and building its launch arguments.
#include "toolkit/MathematicaLaunch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <wx/filename.h>
#include <wx/translation.h>

bool IsExecutableFile(const wxString& path) {
  struct stat status {};
  const wxScopedCharBuffer bytes = path.utf8_str();
  return stat(bytes.data(), &status) == 0 && S_ISREG(status.st_mode) &&
         access(bytes.data(), X_OK) == 0;
}

MathematicaLaunch MakeMathematicaLaunch(const wxString& path) {
  MathematicaLaunch launch;
  const wxString setting = L"\"Mathematica\"";
  // The link name is split into arguments by the library: a quote or backslash could end the
  // quoted unit early, a control character could end the line.
  for (wxUniChar c : path) {
    const wxUint32 code = c.GetValue();
    if (c == L'"' || c == L'\\' || code < 0x20 || code == 0x7f) {
      launch.status = MathematicaLaunchStatus::kRefused;
      launch.reason = wxString::Format(
          wxGetTranslation("The Mathematica path in the setting %s holds a quote, a backslash or "
                           "a control character; it is not launched."),
          setting);
      return launch;
    }
  }
  if (path.empty() || !wxFileName(path).IsAbsolute()) {
    launch.status =
        path.empty() ? MathematicaLaunchStatus::kMissing : MathematicaLaunchStatus::kRefused;
    launch.reason = wxString::Format(
        wxGetTranslation("The Mathematica path in the setting %s is not an absolute path."),
        setting);
    return launch;
  }
  struct stat status {};
  if (stat(path.utf8_str(), &status) != 0) return launch;
  if (!IsExecutableFile(path)) {
    launch.status = MathematicaLaunchStatus::kRefused;
    launch.reason = wxString::Format(
        wxGetTranslation("The Mathematica path in the setting %s is no executable file."), setting);
    return launch;
  }
  const wxScopedCharBuffer bytes = path.utf8_str();
  launch.status = MathematicaLaunchStatus::kReady;
  launch.arguments = {"-linkname",
                      "\"" + std::string(bytes.data(), bytes.length()) + "\" -mathlink",
                      "-linkmode", "launch"};
  return launch;
}
