// The generators of the app exports, behind one interface the export library installs; without
// one the exports give empty texts.
#pragma once

#include <cstdint>
#include <memory>

#include <wx/string.h>

class znAppletSettings;
class znDoc;

class znAppGenerators {
 public:
  virtual ~znAppGenerators();

  // The JavaScript page: its head, program and tail. The style sheet is the sheet's text when
  // embedStyle is set, else the name it is linked by.
  virtual void JavaScriptApp(znDoc& document, const znAppletSettings& settings, bool embedStyle,
                             const wxString& styleSheet, bool showCredit, wxString& pageHead,
                             wxString& program, wxString& pageTail) = 0;
  virtual wxString LuaApp(znDoc& document, const znAppletSettings& settings) = 0;
  virtual wxString JavaApplet(znDoc& document, const znAppletSettings& settings) = 0;
  virtual wxString MathematicaApplet(znDoc& document, const znAppletSettings& settings) = 0;

  // The installed generators, or null.
  static znAppGenerators* Get();
  // Installs generators (or none); answers those installed before.
  static std::unique_ptr<znAppGenerators> Install(std::unique_ptr<znAppGenerators> generators);
};
