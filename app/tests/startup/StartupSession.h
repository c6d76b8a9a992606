// The real program started in this process for one scenario: its settings file, its logged
// errors, and the start and shut-down of the application object.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <wx/docview.h>
#include <wx/init.h>
#include <wx/log.h>

#include "app/znApp.h"
#include "app/znFrame.h"
#include "toolkit/tests/support/FailOnToolkitAssert.h"
#include "toolkit/wxAuiNotebookEx.h"
#include "toolkit/wxDocManagerEx.h"
#include "view/tests/support/YieldUntil.h"

namespace startup_session {

inline std::filesystem::path ConfigFile() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  return std::filesystem::path(config ? config : "/tmp") / "Quirelle" / "Quirelle.conf";
}

// The settings of a first start, with the window size stored as the scenarios need it.
inline void WriteSettings(const std::string& text) {
  std::filesystem::create_directories(ConfigFile().parent_path());
  std::ofstream(ConfigFile()) << text;
}

inline const char* const kWindowSettings =
    "Frame.Width=1024\nFrame.Height=768\nFrame.FullScreen=0\n";

// The errors the program logs, kept instead of shown in a message box.
class StartupLogRecorder : public wxLog {
 public:
  std::vector<wxString> errors;

 protected:
  void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override {
    if (level <= wxLOG_Error) errors.push_back(message);
  }
};

// The application object, with the deletion of closed windows at hand.
class StartupApp : public znApp {
 public:
  using znApp::DeletePendingObjects;
};

class StartupSession : public ::testing::Test {
 protected:
  // Starts the program with the arguments; false when OnInit fails.
  bool Start(const std::vector<std::string>& arguments) {
    arguments_ = {"quirelle"};
    arguments_.insert(arguments_.end(), arguments.begin(), arguments.end());
    for (std::string& argument : arguments_) argv_.push_back(argument.data());
    argv_.push_back(nullptr);
    int argc = static_cast<int>(arguments_.size());
    app = new StartupApp;
    wxApp::SetInstance(app);
    if (!wxEntryStart(argc, argv_.data())) return false;
    // A failed toolkit assertion fails the scenario instead of waiting in a dialog.
    InstallFailingAssertHandler();
    started_ = true;
    log = new StartupLogRecorder;
    delete wxLog::SetActiveTarget(log);
    if (!app->CallOnInit()) return false;
    frame = app->Frame();
    return frame != nullptr;
  }

  void TearDown() override {
    if (!started_) return;
    if (frame) {
      frame->Close(true);
      YieldPending();
      app->DeletePendingObjects();
    }
    app->OnExit();
    wxEntryCleanup();
  }

  wxAuiNotebookEx* Notebook() const { return static_cast<wxAuiNotebookEx*>(frame->GetNotebook()); }

  std::vector<wxDocTemplate*> Templates() const {
    std::vector<wxDocTemplate*> all;
    for (auto node = app->DocManager()->GetTemplates().GetFirst(); node; node = node->GetNext())
      all.push_back(static_cast<wxDocTemplate*>(node->GetData()));
    return all;
  }

  StartupApp* app = nullptr;
  znFrame* frame = nullptr;
  // The program's log while it runs; the toolkit deletes it at clean-up.
  StartupLogRecorder* log = nullptr;

 private:
  std::vector<std::string> arguments_;
  std::vector<char*> argv_;
  bool started_ = false;
};

}  // namespace startup_session
