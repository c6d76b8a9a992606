// The modal dialog the toolkit is showing, seen through its modal-dialog hook, and a command
// whose dialog a test answers once it is on screen.
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/uiaction.h>

#include "view/tests/support/YieldUntil.h"

class ModalDialogWatch : public wxModalDialogHook {
 public:
  ModalDialogWatch() { Register(); }
  ~ModalDialogWatch() override { Unregister(); }

  // Runs `command`, which shows a modal dialog; `answer` runs once that dialog is on screen
  // and must end it.
  void Answer(wxWindow* owner, const std::function<void()>& command,
              const std::function<void(wxDialog&)>& answer) {
    owner->CallAfter([this, answer] {
      // A dialog that never shows leaves nothing to end.
      ASSERT_TRUE(YieldUntil([&] { return shown_ && shown_->IsShownOnScreen(); }))
          << "no dialog came up";
      wxDialog* dialog = shown_;
      answer(*dialog);
      // A failed answer must not leave the command waiting for ever.
      if (!YieldUntil([&] { return !dialog->IsModal(); }, 10000)) {
        ADD_FAILURE() << "the answer left the dialog open";
        dialog->EndModal(wxID_CANCEL);
      }
    });
    command();
  }
  // The window's centre clicked with the simulator's pointer.
  static bool Click(wxUIActionSimulator& simulator, wxWindow* window) {
    if (!window) return false;
    const wxPoint at = window->GetScreenRect().GetPosition() + window->GetSize() / 2;
    simulator.MouseMove(at);
    if (!YieldUntil([&] { return wxGetMousePosition() == at; })) return false;
    simulator.MouseClick();
    return true;
  }

 protected:
  int Enter(wxDialog* dialog) override {
    shown_ = dialog;
    return wxID_NONE;
  }
  void Exit(wxDialog* dialog) override {
    if (dialog == shown_) shown_ = nullptr;
  }

 private:
  wxDialog* shown_ = nullptr;
};
