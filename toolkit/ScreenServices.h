// What model code asks of the screen (message boxes, yes/no questions, the busy cursor, the
// colour depth) behind one replaceable interface, so that the model itself shows no dialog.
#pragma once

#include <memory>

#include <wx/string.h>

class ScreenServices {
 public:
  virtual ~ScreenServices();

  // A message box; style takes the toolkit's flags (wxOK, wxCANCEL, wxYES_NO, wxICON_ERROR ...)
  // and the answer is the toolkit's code of the button chosen (wxOK, wxCANCEL, wxYES, wxNO).
  virtual int ShowMessage(const wxString& text, const wxString& caption, long style) = 0;
  // True for yes.
  virtual bool AskYesNo(const wxString& text, const wxString& caption) = 0;
  // Nested: the cursor is busy until each begin has had its end.
  virtual void BeginBusy() = 0;
  virtual void EndBusy() = 0;
  // The screen's colour depth in bits (planes times bits per pixel).
  virtual int ScreenDepth() = 0;

  // The installed services; a silent stand-in (OK, no, depth 24) while none is installed.
  static ScreenServices& Get();
  // Installs services (or none); answers those installed before.
  static std::unique_ptr<ScreenServices> Install(std::unique_ptr<ScreenServices> services);
};

// The busy cursor for the life of the object.
class ScreenBusy {
 public:
  ScreenBusy() { ScreenServices::Get().BeginBusy(); }
  ~ScreenBusy() { ScreenServices::Get().EndBusy(); }
  ScreenBusy(const ScreenBusy&) = delete;
  ScreenBusy& operator=(const ScreenBusy&) = delete;
};
