// A GUI test's guard against message boxes that nothing answers: each one is recorded with its
// text and ended at once, and one that the test did not expect fails the test.
#pragma once

#include <vector>

#include <wx/modalhook.h>
#include <wx/string.h>

// A refused entry inside a dialog shows its box in a modal loop of its own, which a test busy
// with the dialog never ends: the run would wait until its time-out. The guard ends the box
// before it shows, through the toolkit's modal-dialog hook.
class MessageBoxGuard : public wxModalDialogHook {
 public:
  // Called after every hook registered before it: register it last, once the test's fixture
  // is built, so that a test's own expectations (wxTEST_DIALOG) are still asked first.
  void Watch() { Register(); }
  // The next box whose caption or message holds `part` is answered with `answer`, not failed.
  void Expect(const wxString& part, int answer = wxID_OK) { expected_.push_back({part, answer}); }
  // Every box seen so far, expected or not, as "caption: message".
  const std::vector<wxString>& Seen() const { return seen_; }

 protected:
  int Enter(wxDialog* dialog) override;

 private:
  struct Expected {
    wxString part;
    int answer;
  };
  std::vector<Expected> expected_;
  std::vector<wxString> seen_;
};
