// The lines of a text file or of a resource, as the exports copy them after what they generate.
#pragma once

#include <string>

#include <wx/string.h>

// The bytes of a file, or of a path through the virtual file system (which reaches into the
// resource archive) when `throughFileSystem`; false when it cannot be read.
bool ReadFileBytes(const wxString& path, bool throughFileSystem, std::string& bytes);

// Each line followed by "\n", whatever ended it (line feed, carriage return and line feed, lone
// carriage return); a last line without its end is kept whole. UTF-8 after a byte-order mark or
// without one, else Latin-1. Empty when the file cannot be read.
wxString ReadTextLines(const wxString& path, bool throughFileSystem = false);

// The resource `name` found through GetResourcePath, in the archive or the resource folder.
wxString ReadResourceTextLines(const wxString& name);
