// The interface of an interaction mode: the one object that gets a drawing view's input while
// it is the front of the view's mode stack.
#pragma once

#include <wx/string.h>

class tqDC;
class wxCommandEvent;
class wxCursor;
class wxIdleEvent;
class wxKeyEvent;
class wxMouseEvent;
class znModeHost;
class znViewGeometry;

class znDrawViewMode {
 public:
  explicit znDrawViewMode(znModeHost* owner) : view(owner) {}
  virtual ~znDrawViewMode();
  znDrawViewMode(const znDrawViewMode&) = delete;
  znDrawViewMode& operator=(const znDrawViewMode&) = delete;

  // The overlay follows the pointer: drawn only while the pointer is inside the canvas.
  virtual bool TracksMouse() { return false; }
  // Leaving the event skipped hands the undo on to the document.
  virtual void OnUndo(wxCommandEvent& event);
  virtual void OnIdle(wxIdleEvent&) {}
  virtual void OnKeyDown(wxKeyEvent& event);
  virtual void OnKeyUp(wxKeyEvent& event);
  // Character input, also the synthetic characters of the cursor-key and symbol commands.
  virtual void OnKey(wxKeyEvent&) {}
  virtual void OnMouse(wxMouseEvent&) {}
  virtual void OnEditorOperation(wxCommandEvent&) {}
  // Nonzero: the mode handled the command and the view does nothing more.
  virtual int HandleDelete(wxCommandEvent&) { return 0; }
  virtual int HandleCopy(wxCommandEvent&) { return 0; }
  virtual int HandleCut(wxCommandEvent&) { return 0; }
  virtual int HandlePaste(wxCommandEvent&) { return 0; }
  virtual wxString GetPrompt() { return wxString(); }
  virtual void DrawOverlay(tqDC*, znViewGeometry*) {}
  virtual int GetModeId() = 0;
  virtual const wxCursor* GetCursor();
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  // Abandons the pending gesture (Escape).
  virtual void Cancel() {}
  // The interaction was ended from outside the mode.
  virtual void OnEnd() {}

  // Not owned; never changes.
  znModeHost* const view;
};
