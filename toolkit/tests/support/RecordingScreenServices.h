// Screen services for tests: record every message and question, answer as told, report the
// depth set (24 unless a test changes it).
#pragma once

#include <memory>
#include <vector>

#include <wx/defs.h>

#include "toolkit/ScreenServices.h"

class RecordingScreenServices : public ScreenServices {
 public:
  struct Message {
    wxString text;
    wxString caption;
    long style;
  };

  int ShowMessage(const wxString& text, const wxString& caption, long style) override {
    messages.push_back({text, caption, style});
    return messageAnswer;
  }
  bool AskYesNo(const wxString& text, const wxString& caption) override {
    messages.push_back({text, caption, wxYES_NO});
    return yes;
  }
  void BeginBusy() override { ++busy; }
  void EndBusy() override { --busy; }
  int ScreenDepth() override { return depth; }

  std::vector<Message> messages;
  int messageAnswer = wxOK;
  bool yes = false;
  int busy = 0;
  int depth = 24;
};

// Installs a recorder for the life of the object and puts back what was installed before.
class ScopedScreenRecorder {
 public:
  ScopedScreenRecorder() {
    auto owned = std::make_unique<RecordingScreenServices>();
    recorder_ = owned.get();
    previous_ = ScreenServices::Install(std::move(owned));
  }
  ~ScopedScreenRecorder() { ScreenServices::Install(std::move(previous_)); }
  ScopedScreenRecorder(const ScopedScreenRecorder&) = delete;
  ScopedScreenRecorder& operator=(const ScopedScreenRecorder&) = delete;

  RecordingScreenServices& operator*() const { return *recorder_; }
  RecordingScreenServices* operator->() const { return recorder_; }

 private:
  RecordingScreenServices* recorder_;
  std::unique_ptr<ScreenServices> previous_;
};
