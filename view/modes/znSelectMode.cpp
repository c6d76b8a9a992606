// The select mode: clicks, the marquee, the start of a drag, nudges, edits by double click or
// typing, and the parents' highlight after a selection change.
#include "view/modes/znSelectMode.h"

#include <cmath>
#include <cwctype>

#include <wx/event.h>
#include <wx/intl.h>

#include "document/items/znDisplayProperties.h"
#include "document/items/znItem.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "document/znSystemVariableHandler.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znItemTarget.h"
#include "view/modes/znDragMode.h"
#include "view/modes/znModeHost.h"
#include "view/modes/znSecondarySelectionParentFinder.h"
#include "view/modes/znSelectFunctionHelper.h"
#include "view/modes/znSelectLineHelper.h"
#include "view/modes/znSystemVariableOverlay.h"
#include "view/modes/znSystemVariableResultsVisitor.h"

namespace {

// The device offset of an arrow key's nudge of one unit; (0, 0) for any other key.
wxPoint SelectModeArrowDirection(int code) {
  // Device y grows downwards, so up is negative.
  switch (code) {
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT: return wxPoint(-1, 0);
    case WXK_UP:
    case WXK_NUMPAD_UP: return wxPoint(0, -1);
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT: return wxPoint(1, 0);
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN: return wxPoint(0, 1);
    default: return wxPoint(0, 0);
  }
}

// GTK reports a modifier's own key-down without the modifier and its key-up with it.
bool SelectModeControlHeld(const wxKeyEvent& event, bool down) {
  // For the modifier's own key the direction of the event decides; for other keys the event's
  // modifier state does.
  if (event.GetKeyCode() == WXK_CONTROL) return down;
  return event.ControlDown();
}
bool SelectModeShiftHeld(const wxKeyEvent& event, bool down) {
  if (event.GetKeyCode() == WXK_SHIFT) return down;
  return event.ShiftDown();
}

}  // namespace

znSelectMode::znSelectMode(znModeHost* owner)
    : znDrawViewMode(owner), parentHighlightTimer(owner ? owner->GetDoc() : nullptr) {
  // Read here and again at each activation, so a changed setting takes effect when the mode is
  // next activated.
  smartBoard = znDisplayProperties().GetSmartBoardMode(kSmartBoardCategory);
}

znSelectMode::~znSelectMode() {
  parentHighlightTimer.Stop();
  nudgeUndo.reset();
}

wxString znSelectMode::GetPrompt() {
  return wxGetTranslation("Selecting");
}

void znSelectMode::OnActivate() {
  smartBoard = znDisplayProperties().GetSmartBoardMode(kSmartBoardCategory);
  // A mode built without an owner has no document for its timer yet.
  if (view && !parentHighlightTimer.document) parentHighlightTimer.document = view->GetDoc();
}

void znSelectMode::ReleaseHelpers() {
  lineHelper.reset();
  functionHelper.reset();
}

void znSelectMode::OnDeactivate() {
  parentHighlightTimer.Stop();
  buttonPressed = false;
  marqueeActive = false;
  clickPending = false;
  lineHelper.reset();
  if (znDoc* document = view ? view->GetDoc() : nullptr)
    znSecondarySelectionParentFinder::ClearHighlights(*document);
}

void znSelectMode::OnEnd() {
  buttonPressed = false;
  marqueeActive = false;
  clickPending = false;
  lineHelper.reset();
  znDoc* document = view ? view->GetDoc() : nullptr;
  if (!document) return;
  znSecondarySelectionParentFinder::ClearHighlights(*document);
  // Passing no click position and fromClick false makes this drop both helpers, while the parents
  // of a single selected item are highlighted again.
  AfterSelectionChange(document, nullptr, false);
}

// ---- Mouse.

bool znSelectMode::GiveToHelpers(wxMouseEvent& event) {
  const bool dragMotion = event.Dragging();
  const bool consumed = HelpersConsume(event, dragMotion);
  // A press that a helper turned into its drag is no click: its release selects nothing.
  if (consumed && dragMotion) clickPending = false;
  return consumed;
}

bool znSelectMode::HelpersConsume(wxMouseEvent& event, bool dragMotion) {
  // The line helper comes first, and while it exists the function helper gets no mouse events.
  // Once a marquee is active neither is asked, so the marquee keeps the mouse until it ends.
  if (lineHelper && !marqueeActive) {
    const bool consumed = lineHelper->OnMouse(view, event);
    // The flag turns a run of motions into one call: the envelopes are hidden at the first drag
    // motion and shown again at the first event that is not one.
    if (lineHelper->Dragging() && dragMotion && !lineHelperDragging) {
      view->SetEnvelopesHiddenForDrag(true);
      lineHelperDragging = true;
    } else if (lineHelperDragging && !dragMotion) {
      view->SetEnvelopesHiddenForDrag(false);
      lineHelperDragging = false;
    }
    return consumed;
  }
  // After a double click the function helper is passed over until a release or a drag motion
  // clears afterDoubleClick.
  if (functionHelper && !marqueeActive && !afterDoubleClick) {
    const bool consumed = functionHelper->OnMouse(view, event);
    if (functionHelper->Dragging() && dragMotion && !functionHelperDragging) {
      view->SetEnvelopesHiddenForDrag(true);
      functionHelperDragging = true;
    } else if (functionHelperDragging && !dragMotion) {
      view->SetEnvelopesHiddenForDrag(false);
      functionHelperDragging = false;
    }
    return consumed;
  }
  // While OnDoubleClick is starting an edit, mouse events that arrive in the meantime are
  // swallowed here, so they cannot change the selection.
  return startingEdit;
}

void znSelectMode::OnMouse(wxMouseEvent& event) {
  if (!view || !view->GetDoc()) return;
  // The helper may release itself through the selection change it causes: held for the call.
  std::shared_ptr<LineInfinite> heldLine = lineHelper;
  std::shared_ptr<FunctionGraph> heldFunction = functionHelper;
  if (GiveToHelpers(event)) return;
  lastPosition = event.GetPosition();
  const wxEventType type = event.GetEventType();
  // buttonPressed demands a press that OnLeftDown accepted; motion with a button pressed elsewhere
  // starts no drag.
  if (type == wxEVT_MOTION && event.LeftIsDown() && buttonPressed) {
    OnDragMotion(event);
  } else if (type == wxEVT_LEFT_DCLICK) {
    view->ShowPointerPosition(lastPosition);
    OnDoubleClick(event);
  } else if (type == wxEVT_LEFT_DOWN) {
    view->ShowPointerPosition(lastPosition);
    OnLeftDown(event);
  } else if (type == wxEVT_LEFT_UP) {
    view->ShowPointerPosition(lastPosition);
    OnLeftUp(event);
  } else {
    view->ShowPointerPosition(lastPosition);
  }
}

void znSelectMode::OnDragMotion(wxMouseEvent& event) {
  afterDoubleClick = false;
  const wxPoint d = lastPosition - marqueeStart;
  // The fraction is cut off: an offset of (3, 3) is 4.24 long and counts as 4.
  const int distance = static_cast<int>(std::sqrt(static_cast<double>(d.x) * d.x + d.y * d.y));
  // Below the threshold clickPending stays set, so a slightly shaky press is still a click.
  if (distance < kDragThreshold) return;
  clickPending = false;
  if (pressTarget) {
    marqueeActive = false;
    // An unselected target is selected first so that the drag has something to move; a selected
    // one is left alone, which keeps a selection of several items together.
    if (!pressTarget->IsSelected()) SelectByTarget(pressTarget, event);
    pressTarget.reset();
    // The drag mode takes over; it gets this motion after the handler returns.
    view->PushMode(std::make_shared<znDragMode>(view, pressPosition));
    view->AddPendingEvent(event);
    // Both flags are set after PushMode because clickPending was cleared above and OnDeactivate
    // clears the two of them.
    buttonPressed = true;
    clickPending = true;
    view->ReleaseMouse(false);
    return;
  }
  marqueeActive = true;
  view->ShowPointerPosition(lastPosition);
  // Each update selects afresh and redraws, so motions that leave the corner in place are skipped.
  if (lastPosition != marqueeCorner) {
    marqueeCorner = lastPosition;
    UpdateMarquee(lastPosition, event);
    view->OnUpdate(nullptr, nullptr);
  }
}

void znSelectMode::OnLeftDown(wxMouseEvent& event) {
  // Without the mouse capture no press is recorded, and later motions and the release then have
  // nothing to act on.
  if (!view->CaptureMouse(false)) return;
  const wxPoint at = event.GetPosition();
  marqueeStart = at;
  marqueeCorner = at;
  buttonPressed = true;
  clickPending = true;
  marqueeActive = false;
  pressTarget.reset();
  // The target decides what a drag becomes: with one, OnDragMotion hands over to the drag mode;
  // over empty space pressTarget stays null and a marquee opens.
  if (std::shared_ptr<znItemTarget> target = view->PickTarget(at, 2, 0)) {
    pressTarget = std::move(target);
    pressPosition = at;
  }
}

void znSelectMode::OnLeftUp(wxMouseEvent& event) {
  view->ReleaseMouse(false);
  afterDoubleClick = false;
  pressTarget.reset();
  const wxPoint at = event.GetPosition();
  znDoc* document = view->GetDoc();
  if (clickPending) {
    clickPending = false;
    marqueeActive = false;
    // Picked again at the release position, which may differ from the press by less than the drag
    // threshold.
    if (std::shared_ptr<znItemTarget> target = view->PickTarget(at, 2, 0)) {
      SelectByTarget(target, event);
      target->Activate(document);
    } else if (!event.ControlDown() && !event.ShiftDown() && !smartBoard) {
      document->ClearSelection();
      AfterSelectionChange(document, &at, true);
    }
  } else if (marqueeActive && buttonPressed) {
    marqueeActive = false;
    // One last pass with the button up: UpdateMarquee then sets flag 4, which lets the final
    // selection count as a click and create a helper.
    UpdateMarquee(at, event);
  }
  buttonPressed = false;
}

void znSelectMode::OnDoubleClick(wxMouseEvent& event) {
  clickPending = false;
  marqueeActive = false;
  // Keeps the function helper from taking the events that follow, up to the next release or drag
  // motion.
  afterDoubleClick = true;
  const wxPoint at = event.GetPosition();
  std::shared_ptr<znItemTarget> target = view->PickTarget(at, 2, 0);
  if (!target) return;
  // With Ctrl a double click edits nothing; it toggles the target like a further Ctrl click,
  // unless Shift is held too.
  if (event.ControlDown()) {
    SelectByTarget(target, event);
    return;
  }
  bool started = false;
  // Has to be set before the edit starts and cleared after it, since HelpersConsume returns it
  // when no helper takes the event.
  startingEdit = true;
  if (znViewGeometry* geometry = view->GetGeometry()) {
    const znViewGeometry copy(*geometry);
    std::shared_ptr<znEditRequest> request;
    target->CreateEditRequest(request, view->GetDoc(), &copy);
    if (request) {
      // A request that names no living item is completed with the item that was clicked.
      if (!request->item.lock()) request->SetItem(target->item);
      started = view->StartTargetEdit(request, nullptr, nullptr, nullptr, false);
    } else if (target->AllowsValueEdit()) {
      started = view->EditNewItem(target->item, nullptr, nullptr, nullptr, false);
    }
  }
  startingEdit = false;
  // When no edit began, the double click falls back to an ordinary selection, and the function
  // helper may receive events again at once.
  if (!started) {
    SelectByTarget(target, event);
    afterDoubleClick = false;
  }
}

// ---- Selection.

void znSelectMode::RememberClickPosition(const std::shared_ptr<znItemTarget>& target,
                                         const wxPoint& at) {
  znViewGeometry* geometry = view ? view->GetGeometry() : nullptr;
  if (!target || !geometry) return;
  if (const std::shared_ptr<znItem> item = target->item.lock())
    item->SetClickPosition(geometry->DeviceToModel(at));
}

void znSelectMode::SelectByTarget(const std::shared_ptr<znItemTarget>& target,
                                  const wxMouseEvent& event) {
  znDoc* document = view ? view->GetDoc() : nullptr;
  if (!document || !target) return;
  const wxPoint at = event.GetPosition();
  // Read before anything changes, as the toggle and the early return below depend on the old
  // state.
  const bool wasSelected = target->IsSelected();
  // Shift is tested first, so Shift with Ctrl adds and never toggles. Shift on a selected target
  // renews its click position and returns, since the selection is the same as before.
  if (event.ShiftDown()) {
    target->SetSelected(true);
    RememberClickPosition(target, at);
    if (wasSelected) return;
  } else if (event.ControlDown() || smartBoard) {
    // With the smart board setting a plain click toggles as if Ctrl were held.
    target->SetSelected(!wasSelected);
    if (!wasSelected) RememberClickPosition(target, at);
  } else {
    // Clearing must come before selecting, or the target would lose its mark as well.
    document->ClearSelection();
    target->SetSelected(true);
    RememberClickPosition(target, at);
  }
  AfterSelectionChange(document, &at, true);
}

void znSelectMode::SelectInMarquee(const wxPoint& corner, int flags) {
  znDoc* document = view ? view->GetDoc() : nullptr;
  if (!document) return;
  // Each pass starts from an empty selection, so items that the shrinking marquee leaves are
  // dropped again; with the smart board setting they stay.
  if (!smartBoard) document->ClearSelection();
  // The marquee may be drawn in any direction, so the corners are sorted: from (50, 80) to (20,
  // 100) gives (20, 80) and (50, 100).
  const wxRect r(wxPoint(std::min(marqueeStart.x, corner.x), std::min(marqueeStart.y, corner.y)),
                 wxPoint(std::max(marqueeStart.x, corner.x), std::max(marqueeStart.y, corner.y)));
  view->SelectInRect(r, (flags & 1) != 0 ? 1 : 0);
  AfterSelectionChange(document, &corner, (flags & 4) != 0);
}

void znSelectMode::UpdateMarquee(const wxPoint& at, const wxMouseEvent& event) {
  // Bit 1 stands for Ctrl, 2 for Shift and 4 for a released button: a release with Ctrl held gives
  // 1 + 4 = 5, a plain drag motion 0.
  const int flags =
      (event.ControlDown() ? 1 : 0) | (event.ShiftDown() ? 2 : 0) | (event.LeftIsDown() ? 0 : 4);
  SelectInMarquee(at, flags);
}

void znSelectMode::AfterSelectionChange(znDoc* document, const wxPoint* at, bool fromClick) {
  if (!document) return;
  document->OnSelectionChanged();
  // Old marks go first, so the parents of the previous selection do not stay highlighted beside
  // the new ones.
  znSecondarySelectionParentFinder::ClearHighlights(*document);

  znItemHandle single;
  const bool one = document->GetSingleSelected(single);
  const std::shared_ptr<znItem> item = one ? single.lock() : nullptr;
  // Helpers are set up only for a click that leaves exactly one item selected; a marquee still
  // being drawn, or a selection of none or several, releases them.
  if (fromClick && item) {
    const bool lineCandidate = znSelectLineHelper::IsCandidate(*item, document->documentType);
    if (lineCandidate && at) {
      // A helper that already belongs to the item is kept, with its anchor and any running drag; a
      // new one would start over at the click.
      if (!lineHelper || !lineHelper->BelongsTo(*item))
        lineHelper = std::make_shared<LineInfinite>(view, single, *at);
    } else if (znSelectFunctionHelper::IsCandidate(*item) && at) {
      if (!functionHelper || !functionHelper->BelongsTo(*item))
        functionHelper = std::make_shared<FunctionGraph>(view, single, *at);
    } else {
      // A single item that suits neither helper has its results sent to the output instead.
      ReleaseHelpers();
      if (view) view->AddItemResultsToOutput(single);
    }
  } else {
    ReleaseHelpers();
  }

  if (item) {
    znSecondarySelectionParentFinder finder(single, document);
    // The finder is shown the document's items but reacts to the selected one alone; its result
    // holds that item's parents, which are then marked for a limited time.
    document->Accept(finder, false);
    document->HighlightItems(finder.result, kParentHighlight);
    parentHighlightTimer.document = document;
    parentHighlightTimer.StartOnce(kParentHighlightMs);
  }
  // Runs for an empty selection too, which clears the values shown for the last one.
  UpdateSystemVariables(document);
}

void znSelectMode::UpdateSystemVariables(znDoc* document) {
  if (!document) return;
  // Made at the first selection change; until then DrawSystemVariableOverlay has nothing to draw
  // and returns false.
  if (!systemVariables) systemVariables = std::make_unique<znSystemVariableHandler>();
  systemVariables->SetDoc(document);
  // Values of the earlier selection are removed before those measured on the present items are
  // added; handles whose item is gone are skipped.
  systemVariables->Clear();
  znSystemVariableResultsVisitor measured;
  for (const znItemHandle& handle : document->GetSelection())
    if (const std::shared_ptr<znItem> item = handle.lock()) item->Accept(measured, handle);
  for (const SymScalar& result : measured.results) systemVariables->ShowSystemVariablesOf(result);
}

bool znSelectMode::DrawSystemVariableOverlay(tqDC* dc, znViewGeometry* geometry) {
  if (!systemVariables || !dc) return false;
  znSystemVariableOverlay overlay(dc, geometry);
  return systemVariables->DrawItems(overlay);
}

// ---- Keys.

void znSelectMode::Nudge(int keyCode) {
  znDoc* document = view->GetDoc();
  znViewGeometry* geometry = view->GetGeometry();
  if (!document || !geometry) return;
  // Repeated key-downs of a held arrow share this one undo step, which OnKeyUp closes.
  if (!nudgeUndo)
    nudgeUndo = std::make_unique<znDocUndo>(document, wxGetTranslation("Drag Selection"));
  // Shift wins over Ctrl: Shift with the left arrow moves by (-5, 0) pixels, Ctrl by (-2, 0) and
  // the bare key by (-1, 0).
  const int step = view->ShiftDown() ? 5 : view->ControlDown() ? 2 : 1;
  const wxPoint origin(0, 0);
  const wxPoint offset = SelectModeArrowDirection(keyCode) * step;
  // A nudge is a drag from the device origin to the offset, so it takes the same path through the
  // document as a drag with the mouse.
  document->DragSelection(geometry->DeviceToModel(origin), geometry->DeviceToModel(offset),
                          geometry->DeviceToPage(origin), geometry->DeviceToPage(offset),
                          view->ControlDown() ? 1 : 0);
  // Set after the move, so that the step is kept.
  nudgeUndo->discard = 0;
  view->OnUpdate(nullptr, nullptr);
}

void znSelectMode::OnKeyDown(wxKeyEvent& event) {
  znDoc* document = view ? view->GetDoc() : nullptr;
  const int code = event.GetKeyCode();
  // Arrow keys are used up here even when nothing is selected. Other keys are skipped, without
  // which wxWidgets would send no character event and OnKey would never see them.
  if (SelectModeArrowDirection(code) != wxPoint(0, 0)) {
    if (document && document->GetSelectionCount() > 0) Nudge(code);
  } else {
    event.Skip();
  }
  // A modifier can change while the mouse rests, so the marquee is evaluated again at its last
  // corner. Flag 4 is left out, as the button is still down.
  if (marqueeActive && document)
    SelectInMarquee(marqueeCorner, (SelectModeControlHeld(event, true) ? 1 : 0) |
                                       (SelectModeShiftHeld(event, true) ? 2 : 0));
}

void znSelectMode::OnKeyUp(wxKeyEvent& event) {
  // The release of any key ends the nudge; the next arrow press opens a new undo step.
  nudgeUndo.reset();
  if (marqueeActive && view && view->GetDoc())
    SelectInMarquee(marqueeCorner, (SelectModeControlHeld(event, false) ? 1 : 0) |
                                       (SelectModeShiftHeld(event, false) ? 2 : 0));
  event.Skip();
}

void znSelectMode::OnKey(wxKeyEvent& event) {
  znDoc* document = view ? view->GetDoc() : nullptr;
  const wxChar typed = event.GetUnicodeKey();
  znItemHandle single;
  // Typing a printable character with exactly one item selected opens its editor, which is given
  // the key event. Shift counts as a modifier here, so such keys are passed on.
  if (document && event.GetModifiers() == wxMOD_NONE && typed != WXK_NONE &&
      std::iswprint(static_cast<wint_t>(typed)) && document->GetSingleSelected(single)) {
    view->EditNewItem(single, nullptr, nullptr, &event, false);
    view->OnUpdate(nullptr, nullptr);
    // Stops further handling, so the character is not processed a second time.
    event.Skip(false);
    return;
  }
  event.Skip();
}

// ---- Idle and overlay.

void znSelectMode::OnIdle(wxIdleEvent&) {
  if (!view) return;
  // Only one helper gets the idle step, the line helper first, in the same order as for the mouse.
  if (lineHelper)
    lineHelper->OnIdle(view);
  else if (functionHelper)
    functionHelper->OnIdle(view);
}

void znSelectMode::DrawOverlay(tqDC* dc, znViewGeometry* geometry) {
  systemVariablesShown = DrawSystemVariableOverlay(dc, geometry);
  if (dc && dc->GetDC() && marqueeActive && buttonPressed) {
    const wxPen pen = dc->GetPen();
    const wxBrush brush = dc->GetBrush();
    wxPen dashed(*wxBLACK_PEN);
    dashed.SetStyle(wxPENSTYLE_SHORT_DASH);
    dc->SetPen(dashed);
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    const int left = std::min(marqueeStart.x, marqueeCorner.x);
    const int top = std::min(marqueeStart.y, marqueeCorner.y);
    // The added 1 takes in both corner pixels: from x 20 to x 50 the width is 31, and equal
    // corners still give a box of one pixel.
    dc->DrawRectangle(wxRect(left, top, std::abs(marqueeCorner.x - marqueeStart.x) + 1,
                             std::abs(marqueeCorner.y - marqueeStart.y) + 1));
    // The context is shared with the helpers' drawing below, so its pen and brush are put back
    // first.
    dc->SetPen(pen);
    dc->SetBrush(brush);
  }
  if (lineHelper) lineHelper->DrawOverlay(view, dc, geometry);
  if (functionHelper) functionHelper->DrawOverlay(view, dc, geometry);
}
