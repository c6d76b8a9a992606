// The launch of a local Mathematica in link mode: the program file checked and its link name
// built in memory, the path one quoted unit, so that no path can add arguments of its own.
#pragma once

#include <string>
#include <vector>

#include <wx/string.h>

enum class MathematicaLaunchStatus {
  kReady,    // the arguments are set
  kMissing,  // no file at the path: the user is asked again
  kRefused,  // a path that cannot be launched safely; the reason says why
};

struct MathematicaLaunch {
  MathematicaLaunchStatus status = MathematicaLaunchStatus::kMissing;
  // "-linkname", "\"<path>\" -mathlink", "-linkmode", "launch".
  std::vector<std::string> arguments;
  wxString reason;
};

// `path` must be absolute and name an existing, executable regular file holding no double
// quote, backslash or control character.
MathematicaLaunch MakeMathematicaLaunch(const wxString& path);
// Whether `path` names an executable regular file.
bool IsExecutableFile(const wxString& path);
