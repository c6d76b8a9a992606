// The drawing view's input routing: mouse, wheel, keys, characters, scroll bars, idle and the
// commands that reach the current mode.
#include <wx/docview.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "document/znDocEvents.h"
#include "render/geometry/znViewGeometry.h"
#include "view/modes/znDragFromOutsideMode.h"
#include "view/modes/znDragGridMode.h"
#include "view/modes/znModeId.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"
#include "view/znSymbolTable.h"
#include "view/znViewFrame.h"
#include "view/znViewOutput.h"

// clang-format off
wxBEGIN_EVENT_TABLE(znDrawView, wxView)
  EVT_CHAR(znDrawView::OnChar)
  EVT_KEY_DOWN(znDrawView::OnKeyDown)
  EVT_KEY_UP(znDrawView::OnKeyUp)
  EVT_MOUSE_EVENTS(znDrawView::OnMouseEvent)
  EVT_MOUSEWHEEL(znDrawView::OnMouseWheel)
  EVT_ENTER_WINDOW(znDrawView::OnEnterWindow)
  EVT_SCROLLWIN(znDrawView::OnScrollWin)
  EVT_SIZE(znDrawView::OnSize)
  EVT_IDLE(znDrawView::OnIdle)
wxEND_EVENT_TABLE()
    // clang-format on

    bool znDrawView::zoomScalesGeometryDefault = true;
// A replaceable function, so that the key state IsMoveGeometry sees can be supplied from elsewhere
// than the real keyboard.
std::function<bool(wxKeyCode)> znDrawView::keyStateQuery = [](wxKeyCode key) {
  return wxGetKeyState(key);
};

namespace {

struct CursorKeyCommand {
  const char* name;
  int keyCode;
  bool shift;
};

// Read twice: BindCommands binds the names, and OnCursorKeyCommand looks up the key to send. A new
// row here needs no other change in this table's users.
constexpr CursorKeyCommand kCursorKeyCommands[] = {
    {"CURSOR_UP", WXK_UP, false},          {"CURSOR_DOWN", WXK_DOWN, false},
    {"CURSOR_LEFT", WXK_LEFT, false},      {"CURSOR_RIGHT", WXK_RIGHT, false},
    {"CURSOR_UP_SHIFT", WXK_UP, true},     {"CURSOR_DOWN_SHIFT", WXK_DOWN, true},
    {"CURSOR_LEFT_SHIFT", WXK_LEFT, true}, {"CURSOR_RIGHT_SHIFT", WXK_RIGHT, true},
};

constexpr const char* kEditorOperationCommands[] = {
    "OPERATION_ABS",       "OPERATION_DIVIDE", "OPERATION_MULTIPLY",  "OPERATION_PARENTHESES",
    "OPERATION_PIECEWISE", "OPERATION_SQRT",   "OPERATION_SUBSCRIPT", "OPERATION_SUPERSCRIPT"};

}  // namespace

// Connects what the static event table can't, since XRC ids and symbol ids are known only at run
// time. The three calls at the end bind further groups of commands.
void znDrawView::BindCommands() {
  for (const CursorKeyCommand& command : kCursorKeyCommands)
    Bind(wxEVT_MENU, &znDrawView::OnCursorKeyCommand, this, wxXmlResource::GetXRCID(command.name));
  for (const char* name : kEditorOperationCommands)
    Bind(wxEVT_MENU, &znDrawView::OnEditorOperationCommand, this, wxXmlResource::GetXRCID(name));
  // The symbols panel's plain buttons send button events.
  for (int id : znSymbolTable::CommandIds()) {
    Bind(wxEVT_MENU, &znDrawView::OnSymbolCommand, this, id);
    Bind(wxEVT_BUTTON, &znDrawView::OnSymbolCommand, this, id);
  }
  Bind(wxEVT_MENU, &znDrawView::OnUndoCommand, this, wxID_UNDO);
  Bind(wxEVT_BUTTON, &znDrawView::OnUndoCommand, this, wxID_UNDO);
  Bind(wxEVT_MENU, &znDrawView::OnDeleteCommand, this, wxXmlResource::GetXRCID("EDIT_DELETE"));
  Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateCommonCommand, this,
       wxXmlResource::GetXRCID("EDIT_DELETE"));
  Bind(QUIRELLE_EVT_DOC_VARIABLES_CHANGED, &znDrawView::OnVariableChanged, this);
  BindModeCommands();
  BindEditCommands();
  BindViewCommands();
}

// Alt is asked first, so with Alt and Ctrl both held the geometry is scaled. With neither, the
// shared default decides.
bool znDrawView::IsMoveGeometry() const {
  if (keyStateQuery(WXK_ALT)) return true;
  if (keyStateQuery(WXK_CONTROL)) return false;
  return zoomScalesGeometryDefault;
}

void znDrawView::OnMouseEvent(wxMouseEvent& event) {
  bool enterLeave = false;
  if (event.Leaving()) {
    pointerInside = false;
    enterLeave = true;
  } else if (event.Entering()) {
    pointerInside = true;
    enterLeave = true;
  }
  bool releasedPanHandled = false;
  if (event.RightIsDown() && event.Dragging()) {
    // The flag keeps the many motion events of one drag from each pushing another mode. The choice
    // made by the modifier keys is fixed when the drag starts.
    if (!temporaryPan) {
      PushMode(std::make_shared<DragGridMode>(this, !IsMoveGeometry(), false));
      temporaryPan = true;
    }
  } else if (temporaryPan) {
    // The mode is popped only if it is still the current one.
    if (auto* drag = dynamic_cast<DragGridMode*>(CurrentMode().get())) {
      temporaryPan = false;
      // Read before PopMode, since the view may drop its reference to the mode there.
      releasedPanHandled = drag->moved;
      PopMode();
    }
  }
  // Held for the call: the mode may pop itself inside it.
  ModeHandle mode = CurrentMode();
  bool handled = false;
  if (mode) {
    if (enterLeave && mode->TracksMouse()) OnUpdate(nullptr, nullptr);
    znDoc* document = GetDoc();
    znViewGeometry* geometry = GetGeometry();
    // While a button is down, the document keeps the pointer in model coordinates, set before the
    // mode runs so that the mode can rely on it.
    if ((event.LeftIsDown() || event.RightIsDown()) && document && geometry)
      document->mousePosition = geometry->DeviceToModel(event.GetPosition());
    // Cleared so that the skip flag read after the call is the mode's own answer: still clear
    // means the mode used the event.
    event.Skip(false);
    mode->OnMouse(event);
    handled = !event.GetSkipped();
  }
  // The release that ends a drag which moved something opens no context menu.
  event.Skip(!(releasedPanHandled && handled));
}

void znDrawView::OnMouseWheel(wxMouseEvent& event) {
  // The mode had the event in OnMouseEvent: once is enough.
  const int rotation = event.GetWheelRotation();
  // Only the direction counts: a rotation of 120 or 240 is one step either way, and 0 does
  // nothing.
  if (rotation > 0)
    ZoomButton(true);
  else if (rotation < 0)
    ZoomButton(false);
}

void znDrawView::OnEnterWindow(wxMouseEvent& event) {
  // A left button already down on entry, without the canvas holding the capture, means that the
  // press happened elsewhere, so a mode for such drags takes over.
  if (canvas && !canvas->HasCapture() && event.LeftIsDown())
    PushMode(std::make_shared<DragFromOutsideMode>(this));
  event.Skip();
}

void znDrawView::ZoomButton(bool in) {
  if (IsMoveGeometry())
    ScaleGeometryStep(in);
  else
    ZoomStep(in);
}

void znDrawView::OnKeyDown(wxKeyEvent& event) {
  // The modifier states are kept for code that has no key event at hand, such as
  // ImportFigureFragment, which reads controlDown.
  altDown = event.AltDown();
  controlDown = event.ControlDown();
  shiftDown = event.ShiftDown();
  const int code = event.GetKeyCode();
  // Handled before the mode sees the key, so zooming by keyboard also works while a mode has the
  // input.
  if ((altDown || controlDown) && (code == '+' || code == '-')) {
    ZoomButton(code == '+');
    return;
  }
  ModeHandle mode = CurrentMode();
  // The mode gets its chance to cancel first, and then selection becomes the current mode. The
  // local handle keeps the old mode alive meanwhile.
  if (code == WXK_ESCAPE) {
    if (mode) mode->Cancel();
    SetSelectMode();
    OnUpdate(this, nullptr);
    return;
  }
  if (mode)
    mode->OnKeyDown(event);
  else if (code != 0)
    event.Skip();
}

void znDrawView::OnKeyUp(wxKeyEvent& event) {
  altDown = event.AltDown();
  controlDown = event.ControlDown();
  shiftDown = event.ShiftDown();
  if (ModeHandle mode = CurrentMode())
    mode->OnKeyUp(event);
  else
    event.Skip();
}

// The mode comes first, and the view acts only on a character the mode skipped. Deleting text in
// an editor thus doesn't delete the selected items as well.
void znDrawView::OnChar(wxKeyEvent& event) {
  ModeHandle mode = CurrentMode();
  if (!mode) return;
  event.Skip(false);
  mode->OnKey(event);
  if (!event.GetSkipped()) return;
  const int code = event.GetKeyCode();
  wxCommandEvent command(wxEVT_MENU);
  // Tested before the plain keys: Ctrl with Backspace hides the selection, and the next branch
  // would delete it. Ctrl with Delete still deletes.
  if (code == WXK_BACK && event.ControlDown()) {
    OnHideCommand(command);
    event.Skip(false);
  } else if (code == WXK_BACK || code == WXK_DELETE) {
    OnDeleteCommand(command);
    event.Skip(false);
  }
}

void znDrawView::OnUndoCommand(wxCommandEvent& event) {
  if (ModeHandle mode = CurrentMode())
    mode->OnUndo(event);
  else
    event.Skip();
  // Runs with or without a mode, so that no tool goes on working with objects the undo has
  // changed.
  EndCurrentMode();
}

void znDrawView::OnDeleteCommand(wxCommandEvent& event) {
  ModeHandle mode = CurrentMode();
  // A result other than 0 means that the mode dealt with the deletion itself. The selection stays,
  // and the mode isn't ended from here.
  if (mode && mode->HandleDelete(event) != 0) return;
  if (znDoc* document = GetDoc()) document->RemoveSelectedItems();
  if (mode) mode->OnEnd();
}

void znDrawView::OnUpdateCommonCommand(wxUpdateUIEvent& event) {
  event.Enable(!conflictLock);
}

void znDrawView::OnHideCommand(wxCommandEvent&) {
  znDoc* document = GetDoc();
  if (document && document->SetSelectedItemsHidden(true)) OnUpdate(nullptr, nullptr);
}

// Turns a menu command into the character event of the matching arrow key, so the modes handle
// both in OnKey. CURSOR_UP_SHIFT arrives as WXK_UP with shift down.
void znDrawView::OnCursorKeyCommand(wxCommandEvent& command) {
  ModeHandle mode = CurrentMode();
  if (!mode) return;
  for (const CursorKeyCommand& entry : kCursorKeyCommands) {
    if (wxXmlResource::GetXRCID(entry.name) != command.GetId()) continue;
    wxKeyEvent key(wxEVT_CHAR);
    key.m_keyCode = entry.keyCode;
    key.m_shiftDown = entry.shift;
    mode->OnKey(key);
    return;
  }
}

void znDrawView::OnEditorOperationCommand(wxCommandEvent& command) {
  if (ModeHandle mode = CurrentMode()) mode->OnEditorOperation(command);
}

void znDrawView::OnSymbolCommand(wxCommandEvent& command) {
  ModeHandle mode = CurrentMode();
  if (!mode) return;
  wxKeyEvent key(wxEVT_CHAR);
  // With no key code, the symbol is carried by the Unicode character alone, so the mode must read
  // that field.
  key.m_keyCode = 0;
  key.m_uniChar = znSymbolTable::Lookup(command.GetId());
  mode->OnKey(key);
}

// Works out the new position from plain numbers, without touching a window. With range 1000, thumb
// 200 and position 750, a line down gives 770. A page down gives 950, cut to 800, the last
// position that shows a full thumb. Other event types keep the current position.
int znDrawView::ScrollPosition(wxEventType type, int current, int eventPosition, int thumb,
                               int range) {
  const int line = thumb / 10;
  int position = current;
  if (type == wxEVT_SCROLLWIN_TOP)
    position = 0;
  else if (type == wxEVT_SCROLLWIN_BOTTOM)
    position = range;
  else if (type == wxEVT_SCROLLWIN_LINEUP)
    position = current - line;
  else if (type == wxEVT_SCROLLWIN_LINEDOWN)
    position = current + line;
  else if (type == wxEVT_SCROLLWIN_PAGEUP)
    position = current - thumb;
  else if (type == wxEVT_SCROLLWIN_PAGEDOWN)
    position = current + thumb;
  else if (type == wxEVT_SCROLLWIN_THUMBTRACK || type == wxEVT_SCROLLWIN_THUMBRELEASE)
    position = eventPosition;
  // A thumb larger than the range leaves no room: the position stays 0.
  return std::clamp(position, 0, std::max(0, range - thumb));
}

void znDrawView::OnScrollWin(wxScrollWinEvent& event) {
  znViewGeometry* geometry = GetGeometry();
  if (!geometry || !GetDoc() || !canvas) return;
  const int orientation = event.GetOrientation();
  const int position =
      ScrollPosition(event.GetEventType(), canvas->GetScrollPos(orientation), event.GetPosition(),
                     canvas->GetScrollThumb(orientation), canvas->GetScrollRange(orientation));
  canvas->SetScrollPos(orientation, position, true);
  // Scroll positions start at 0, so the origin is added to get back to view coordinates. The sign
  // turns because content moves against the bar: position 150 with origin -50 gives a pan of -100.
  if (orientation == wxHORIZONTAL)
    geometry->SetPanX(-(position + scrollOrigin.x));
  else
    geometry->SetPanY(-(position + scrollOrigin.y));
  OnUpdate(this, nullptr);
}

void znDrawView::OnSize(wxSizeEvent& event) {
  // The thumb and range depend on the window's size, so they are brought up to date before the
  // event goes on.
  UpdateScrollbars();
  event.Skip();
}

void znDrawView::OnIdle(wxIdleEvent& event) {
  if (ModeHandle mode = CurrentMode()) {
    // An open in-place editor keeps the add's step: the report waits until the edit ends.
    const bool editing = IsInPlaceEditModeId(mode->GetModeId());
    // Reports are picked up here, outside the call that raised them. Without a current mode they
    // wait in the document for a later idle event.
    if (znDoc* document = GetDoc(); document && document->conflictReport && !editing) {
      if (conflictModeAlive) {
        // A report met while one is resolved is not resolved: its step ends now, inside the
        // running one, instead of staying open with nobody to end it.
        std::shared_ptr<znDocConstraintAddedReport> dropped = std::move(document->conflictReport);
        dropped.reset();
      } else {
        StartConflictResolution(document->TakeConflictReport());
      }
    }
    // The handle taken at the top is used, even if conflict resolution has made another mode
    // current in the meantime.
    mode->OnIdle(event);
  }
  if (output) output->RefreshPages();
  ShowPendingPosition();
  event.Skip();
}

void znDrawView::OnVariableChanged(wxCommandEvent& event) {
  znViewFrame* frame = GetMainFrame();
  wxDocManager* manager = GetDocumentManager();
  // The panel is told only about the document in front. A change in another one must not replace
  // what it shows, though this view still updates below.
  if (frame && manager && event.GetEventObject() == manager->GetCurrentDocument()) {
    znToolPanelState state;
    state.kind = 2;
    state.value = event.GetInt();
    state.document = GetDocument();
    frame->SetToolPanelModeState(wxXmlResource::GetXRCID("wxID_PANEL_VARIABLES_AUI"), state);
  }
  OnUpdate(nullptr, nullptr);
}
