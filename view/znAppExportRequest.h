// What an app export dialog is opened with and what it gives back after OK.
#pragma once

#include <wx/string.h>

#include "document/znAppletSettings.h"

struct znAppExportRequest {
  enum Kind { kJavaScript, kLua, kWidget, kJava, kMathematica };
  Kind kind = kJavaScript;
  // The dialog's title, the prefix of its own stored choices, and the extension of its output.
  wxString title;
  wxString dialogName;
  wxString extension;
  // The document's settings going in; the user's coming out.
  znAppletSettings settings;
  // Output folder + name + extension, and output folder + name + ".html".
  wxString outputPath;
  wxString pagePath;
};
