// The check of an exported app's name where it becomes the name of a file, a folder or a class.
#pragma once

#include <wx/string.h>

enum class AppNameUse {
  // The app's page, program or bundle is named after it.
  kFileName,
  // The Java applet's class is named after it, and its source file too.
  kJavaClassName,
};

// Empty when the name can serve that use; else the message that tells the user why not.
wxString CheckAppName(const wxString& name, AppNameUse use);
