// Where the program's resource files are found: the "res" folder beside the program.
#pragma once

#include <functional>

#include <wx/string.h>

// The path of the resource file `name`, for the virtual file system: the program's folder, then
// "res/", then the name. Answers the test hook's path instead while one is installed.
wxString GetResourcePath(const wxString& name);

// The folder the program runs from (where /proc/self/exe lies), ending in a separator.
wxString GetProgramFolder();

// Tests answer resource paths themselves (another folder, a memory file, a count of what was
// asked): the hook receives each name asked for and gives its path. An empty hook restores the
// folder beside the program. Returns the hook it replaces. GUI thread only.
using ResourcePathHook = std::function<wxString(const wxString& name)>;
ResourcePathHook SetResourcePathHook(ResourcePathHook hook);
