// An interaction mode for view tests that writes every call it gets into a shared log and
// consumes, skips or pops itself as the test sets it up.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/event.h>

#include "render/drawing/tqDC.h"
#include "view/modes/znDrawViewMode.h"
#include "view/znDrawView.h"

// The handlers report through Write, which puts the mode's name before the entry, so several modes
// sharing one log leave a single sequence that shows which was called when. The public flags
// decide what the handlers answer, and onMouse lets a test act in the middle of a mouse event.
// DrawOverlay instead keeps what the last paint handed it, for the test to compare afterwards.
class LoggingMode : public znDrawViewMode {
 public:
  LoggingMode(znDrawView* owner, int id, std::shared_ptr<std::vector<std::string>> log,
              std::string name = "mode")
      : znDrawViewMode(owner), id_(id), log_(std::move(log)), name_(std::move(name)) {}
  // The log is shared, so this entry can still be read once the mode is gone, and a test can tell
  // when that happened.
  ~LoggingMode() override { Write("destroyed"); }

  void OnUndo(wxCommandEvent& event) override {
    Write("undo");
    // Skipped unless the test sets consumeUndo, so by default the event counts as unhandled here.
    event.Skip(!consumeUndo);
  }
  void OnKeyDown(wxKeyEvent& event) override {
    Write("keydown " + std::to_string(event.GetKeyCode()));
    event.Skip(skipKeys);
  }
  void OnKeyUp(wxKeyEvent& event) override {
    Write("keyup " + std::to_string(event.GetKeyCode()));
    event.Skip(skipKeys);
  }
  // The key code comes first, then the character: code 65 with character 65 and Shift held gives
  // "key 65 65 shift".
  void OnKey(wxKeyEvent& event) override {
    Write("key " + std::to_string(event.GetKeyCode()) + " " +
          std::to_string(static_cast<long>(event.GetUnicodeKey())) +
          (event.ShiftDown() ? " shift" : ""));
    event.Skip(skipKeys);
  }
  void OnMouse(wxMouseEvent& event) override {
    const wxEventType type = event.GetEventType();
    std::string kind = type == wxEVT_MOUSEWHEEL     ? "wheel"
                       : type == wxEVT_MOTION       ? "motion"
                       : type == wxEVT_LEFT_DOWN    ? "leftdown"
                       : type == wxEVT_LEFT_UP      ? "leftup"
                       : type == wxEVT_RIGHT_DOWN   ? "rightdown"
                       : type == wxEVT_RIGHT_UP     ? "rightup"
                       : type == wxEVT_ENTER_WINDOW ? "enter"
                       : type == wxEVT_LEAVE_WINDOW ? "leave"
                                                    : "other";
    Write("mouse " + kind);
    lastMouse = event.GetPosition();
    // Called last, so that the entry and lastMouse are already in place and whatever the callback
    // logs follows them. Without a callback the event stays unskipped.
    if (onMouse) onMouse(event);
  }
  void OnEditorOperation(wxCommandEvent& event) override {
    Write("operation " + std::to_string(event.GetId()));
  }
  int HandleDelete(wxCommandEvent&) override {
    Write("delete");
    return consumeDelete ? 1 : 0;
  }
  wxString GetPrompt() override {
    Write("prompt");
    return name_;
  }
  void DrawOverlay(tqDC* dc, znViewGeometry*) override {
    // Paints come whenever the toolkit likes: logged only when asked.
    if (logOverlay) Write("overlay");
    // A null dc is recorded too, while the fields below keep the values of the last paint that had
    // one.
    overlayDC = dc;
    if (dc) {
      overlayRect = dc->visibleRect;
      // Bare pointers that keep nothing alive: they serve to compare identities, not to reach the
      // buffers later.
      overlayValues = dc->GetValueBufferSet().get();
      overlayEnvelopes = dc->GetEnvelopeBufferSet().get();
      overlayEnvelopeFlag = dc->GetEnvelopeFlag();
      // A cross where the pointer was, so that the screenshots show the input.
      if (dc->GetDC() && lastMouse != wxDefaultPosition) {
        dc->SetPen(*wxRED_PEN);
        dc->DrawLine(lastMouse.x - 6, lastMouse.y, lastMouse.x + 6, lastMouse.y);
        dc->DrawLine(lastMouse.x, lastMouse.y - 6, lastMouse.x, lastMouse.y + 6);
      }
    }
  }
  int GetModeId() override { return id_; }
  const wxCursor* GetCursor() override {
    Write("cursor");
    return znDrawViewMode::GetCursor();
  }
  // This and the three below only log; the base class's versions are not called.
  void OnActivate() override { Write("activate"); }
  void OnDeactivate() override { Write("deactivate"); }
  void Cancel() override { Write("cancel"); }
  void OnEnd() override { Write("end"); }

  void Write(const std::string& entry) {
    // The mode "a" writing "undo" appends "a undo"; with a null log nothing is recorded.
    if (log_) log_->push_back(name_ + " " + entry);
  }

  bool skipKeys = true;
  bool logOverlay = false;
  bool consumeDelete = false;
  bool consumeUndo = false;
  std::function<void(wxMouseEvent&)> onMouse;
  wxPoint lastMouse = wxDefaultPosition;
  tqDC* overlayDC = nullptr;
  wxRect overlayRect;
  const tqValueBufferCache* overlayValues = nullptr;
  const tqEnvelopeBufferCache* overlayEnvelopes = nullptr;
  bool overlayEnvelopeFlag = false;

 private:
  int id_;
  std::shared_ptr<std::vector<std::string>> log_;
  std::string name_;
};
