// The progress dialog that long operations show, behind one replaceable interface beside the
// screen services, so that tests can answer it.
#pragma once

#include <memory>

#include <wx/string.h>

class wxWindow;

// One progress display, open for the life of the object.
class ProgressIndicator {
 public:
  virtual ~ProgressIndicator();
  // Shows `value` (0 to the maximum given when it was opened) and, unless empty, `message`;
  // false when the user asked to stop.
  virtual bool Update(int value, const wxString& message) = 0;
};

class ProgressServices {
 public:
  virtual ~ProgressServices();

  // style takes the toolkit's progress dialog flags (wxPD_CAN_ABORT, wxPD_APP_MODAL ...).
  virtual std::unique_ptr<ProgressIndicator> Open(const wxString& title, const wxString& message,
                                                  int maximum, wxWindow* parent, long style) = 0;

  // The installed services; while none is installed, indicators that show nothing and never
  // ask to stop.
  static ProgressServices& Get();
  // Installs services (or none); answers those installed before.
  static std::unique_ptr<ProgressServices> Install(std::unique_ptr<ProgressServices> services);
};
