// Where the program's resource files are found: the archive "res.zip" or the folder "res".
#pragma once

#include <functional>

#include <wx/string.h>

// The path of the resource file `name`, for the virtual file system: the configured folder
// (the program's until start-up sets one), then "res.zip#zip:" in archive mode or "res/", then
// the name. Answers the test hook's path instead while one is installed.
wxString GetResourcePath(const wxString& name);

// Start-up's choice: `folder` ends in a separator, or is empty for paths relative to the working
// directory; `archive` selects "res.zip" over the "res" folder. GUI thread only.
void SetResourceLocation(const wxString& folder, bool archive);
// Back to the "res" folder beside the program.
void ResetResourceLocation();

// The folder the program runs from (where /proc/self/exe lies), ending in a separator.
wxString GetProgramFolder();

// Tests answer resource paths themselves (another folder, a memory file, a count of what was
// asked): the hook receives each name asked for and gives its path. An empty hook restores the
// folder beside the program. Returns the hook it replaces. GUI thread only.
using ResourcePathHook = std::function<wxString(const wxString& name)>;
ResourcePathHook SetResourcePathHook(ResourcePathHook hook);
