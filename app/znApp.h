// The application object: starts the program and opens the main frame.
#pragma once

#include <wx/app.h>
#include <wx/string.h>

class wxDocManager;
class znFrame;

class znApp : public wxApp {
 public:
  bool OnInit() override;
  int OnExit() override;

  znFrame* Frame() const { return frame_; }
  // The document manager with the figure template; made at start-up, deleted at exit.
  wxDocManager* DocManager() const { return docManager_; }

  // Start-up before any setting is read: the screen services, then the settings store in the
  // user's configuration folder (~/.config/Quirelle/), installed for the program and the
  // toolkit, then the display defaults built in and overlaid with the saved ones.
  static void InstallSettings();
  // Shut-down in reverse: the display defaults saved and freed, then the store uninstalled and
  // deleted (which writes its file) with the toolkit's own creation of one switched off.
  static void ReleaseSettings();

  // The path of a resource file in the "res" folder beside the program (see ResourcePath.h).
  static wxString GetResourcePath(const wxString& name);

 private:
  znFrame* frame_ = nullptr;
  wxDocManager* docManager_ = nullptr;
};

wxDECLARE_APP(znApp);
