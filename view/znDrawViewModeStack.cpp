// The drawing view's mode stack and the announcement of every mode change; the pointer's position
// in the status bar and the clicked item's results in the output window.
#include <wx/xrc/xmlres.h>

#include "document/znDoc.h"
#include "engine/core/QuirelleAssert.h"
#include "render/geometry/znViewGeometry.h"
#include "view/modes/znModeId.h"
#include "view/modes/znSelectMode.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"
#include "view/znViewFrame.h"
#include "view/znViewOutput.h"

// Keeps the view's modes in a list that is pushed and popped at its front, and lets every such
// change end in ModeChanged, which deactivates the mode that was current, activates the new one
// and informs the panels. SetMode empties the list before it pushes. EndCurrentMode is a separate
// step that callers take first when the selection must go. Pointer positions are kept as text
// until ShowPendingPosition writes the latest to the status bar.
int znDrawView::GetCurrentModeId() const {
  ModeHandle mode = CurrentMode();
  // No mode is reported as -1, so callers need not test the handle first.
  return mode ? mode->GetModeId() : -1;
}

void znDrawView::SendModeStateToPanels(const znToolPanelState& state) {
  znViewFrame* frame = GetMainFrame();
  if (!frame) return;
  frame->SetToolPanelModeState(wxXmlResource::GetXRCID("wxID_PANEL_DRAWING_AUI"), state);
  frame->SetToolPanelModeState(wxXmlResource::GetXRCID("wxID_PANEL_ANNOTATIONS_AUI"), state);
}

// Runs after the list has changed, so the caller must fetch the former mode beforehand and pass it
// in. Its handle keeps a popped mode alive through OnDeactivate.
void znDrawView::ModeChanged(const ModeHandle& previous) {
  if (previous) previous->OnDeactivate();
  // The capture of the former mode goes before the new one is activated, so that OnActivate may
  // take its own.
  ReleaseMouse(false);
  // Held for the announcement: a mode may pop itself from OnActivate.
  ModeHandle current = CurrentMode();
  if (current) {
    SetStatusPrompt(current->GetPrompt());
    SetCanvasCursor(current->GetCursor());
    current->OnActivate();
    znToolPanelState state;
    state.kind = 1;
    state.value = current->GetModeId();
    SendModeStateToPanels(state);
  }
  // A key held down during the former mode must not count as held in the next one.
  ClearModifierFlags();
  OnUpdate(nullptr, nullptr);
}

bool znDrawView::HoldsMode(const znDrawViewMode* mode) const {
  // Compares addresses and never follows the pointer, so it may be asked about a mode that has
  // already been destroyed.
  for (const ModeHandle& held : modes)
    if (held.get() == mode) return true;
  return false;
}

void znDrawView::PushMode(ModeHandle mode) {
  ModeHandle previous = CurrentMode();
  modes.push_front(std::move(mode));
  ModeChanged(previous);
}

void znDrawView::PopMode() {
  QUIRELLE_ASSERT(!modes.empty());
  // The assertion may be compiled out, and pop_front on an empty list is undefined.
  if (modes.empty()) return;
  ModeHandle previous = CurrentMode();
  modes.pop_front();
  ModeChanged(previous);
}

// Pops one at a time, so a mode that lies deeper in the stack is activated for a moment when the
// one above it goes.
void znDrawView::PopAllModes() {
  while (CurrentMode()) PopMode();
  // The temporary pan mode went with the others.
  temporaryPan = false;
  // ModeChanged tells the panels nothing when no mode is left, so a default state is sent here to
  // clear what they show.
  SendModeStateToPanels(znToolPanelState());
}

void znDrawView::SetMode(ModeHandle mode) {
  ModeHandle current = CurrentMode();
  // Asking for the mode that is already running switches it off: choosing the circle tool while it
  // is active leads to the select mode.
  if (current && mode && mode->GetModeId() == current->GetModeId())
    mode = std::make_shared<SelectMode>(this);
  PopAllModes();
  PushMode(std::move(mode));
}

void znDrawView::SetSelectMode() {
  SetMode(std::make_shared<SelectMode>(this));
}

// True means that the caller may go on. An in-place edit is closed first; a waiting conflict
// report then gives false, whether its resolution starts now or is already running.
bool znDrawView::FinishPendingEdit() {
  if (IsInPlaceEditModeId(GetCurrentModeId())) PopMode();
  znDoc* document = GetDoc();
  if (!document || !document->conflictReport) return true;
  if (!conflictModeAlive) StartConflictResolution(document->TakeConflictReport());
  return false;
}

// The selection is cleared first, so OnEnd already finds it empty. The mode stays on the stack;
// removing or covering it is the caller's next step.
void znDrawView::EndCurrentMode() {
  if (znDoc* document = GetDoc()) document->ClearSelection();
  if (ModeHandle mode = CurrentMode()) mode->OnEnd();
}

void znDrawView::ClearModifierFlags() {
  altDown = false;
  controlDown = false;
  shiftDown = false;
}

// True just when the capture was taken by this call. A capture held by the main frame is left
// alone even with force, and one held by the canvas is taken again only with force.
bool znDrawView::CaptureMouse(bool force) {
  if (!canvas) return false;
  wxWindow* captured = wxWindow::GetCapture();
  znViewFrame* frame = GetMainFrame();
  if (captured && frame && captured == dynamic_cast<wxWindow*>(frame)) return false;
  if (!force && canvas->HasCapture()) return false;
  canvas->CaptureMouse();
  return true;
}

void znDrawView::SetStatusPrompt(const wxString& text) {
  if (znViewFrame* frame = GetMainFrame()) frame->SetStatusText(text, 1);
}

void znDrawView::ShowPointerPosition(const wxPoint& device) {
  if (const znViewGeometry* geometry = GetGeometry())
    ShowModelPosition(geometry->DeviceToModel(device));
}

// Only stores the text, so a quick run of mouse moves overwrites it without touching the status
// bar. The point (12.5, -3) becomes "(12.50,-3.00)".
void znDrawView::ShowModelPosition(const s_point& model) {
  // Hundredths are finer than a pixel at every usual model scale; the point stays the decimal
  // separator so that the comma can part the coordinates.
  pendingPosition = "(" + wxString::FromCDouble(model.get_x().value, 2) + "," +
                    wxString::FromCDouble(model.get_y().value, 2) + ")";
}

void znDrawView::ShowPendingPosition() {
  if (pendingPosition.empty()) return;
  if (znViewFrame* frame = GetMainFrame()) frame->SetStatusText(pendingPosition, 2);
  // Emptied so that the next call writes nothing until the pointer has moved again.
  pendingPosition.clear();
}

void znDrawView::SetCanvasCursor(const wxCursor* cursor) {
  if (canvas && cursor) canvas->SetCursor(*cursor);
}
