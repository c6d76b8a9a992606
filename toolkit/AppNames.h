// The check of an exported app's name where it becomes the name of a file or a folder.
#pragma once

#include <wx/string.h>

enum class AppNameUse {
  // The app's page, program or bundle is named after it.
  kFileName,
};

// Empty when the name can serve that use; else the message that tells the user why not.
wxString CheckAppName(const wxString& name, AppNameUse use);
