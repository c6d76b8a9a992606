// The drawing view's mode commands: which mode each command starts, and which command's button
// shows the current mode pressed.
#include <functional>

#include <wx/aui/auibar.h>
#include <wx/intl.h>
#include <wx/xrc/xmlres.h>

#include "document/znDoc.h"
#include "view/modes/znDragGridMode.h"
#include "view/modes/znDrawArcMode.h"
#include "view/modes/znDrawCentralConicMode.h"
#include "view/modes/znDrawCircleMode.h"
#include "view/modes/znDrawCurveApproximationMode.h"
#include "view/modes/znDrawLineInfiniteMode.h"
#include "view/modes/znDrawLineMode.h"
#include "view/modes/znDrawNgonMode.h"
#include "view/modes/znDrawParabolaMode.h"
#include "view/modes/znDrawPointMode.h"
#include "view/modes/znDrawPolyLineMode.h"
#include "view/modes/znDrawVectorMode.h"
#include "view/modes/znExpressionMode.h"
#include "view/modes/znModeId.h"
#include "view/modes/znPictureMode.h"
#include "view/modes/znPlotMode.h"
#include "view/modes/znSelectMode.h"
#include "view/modes/znTableMode.h"
#include "view/modes/znTextMode.h"
#include "view/znDrawView.h"

namespace znDrawViewModeCommandsFile {

// Looked up from mode to command, so two modes may name the same command, as select and drag do.
struct ModeButton {
  int modeId;
  const char* command;
};

// The command whose button stands for each mode; the drag shows the select button.
constexpr ModeButton kModeButtons[] = {
    {kSelectModeId, "EDIT_SELECT_MODE"},
    {kDragModeId, "EDIT_SELECT_MODE"},
    {kMoveGeometryModeId, "EDIT_DRAG_GRID_MODE"},
    {kDrawPointModeId, "DRAW_POINT_MODE"},
    {kDrawLineModeId, "DRAW_LINE_SEGMENT_MODE"},
    {kDrawLineInfiniteModeId, "DRAW_LINE_INFINITE_MODE"},
    {kDrawPolyLineModeId, "DRAW_POLYGON_MODE"},
    {kDrawVectorModeId, "DRAW_LINE_VECTOR_MODE"},
    {kDrawCircleModeId, "DRAW_CIRCLE_MODE"},
    {kDrawEllipseModeId, "DRAW_ELLIPSE_MODE"},
    {kDrawHyperbolaModeId, "DRAW_HYPERBOLA_MODE"},
    {kDrawParabolaModeId, "DRAW_PARABOLA_MODE"},
    {kDrawCurveApproximationModeId, "DRAW_CURVE_APPROXIMATION"},
    {kHideShowModeId, "VIEW_TOGGLE_SHOW"},
    {kTextModeId, "DRAW_TEXT_MODE"},
    {kExpressionModeId, "DRAW_EXPRESSION_MODE"},
    {kExpressionAnnotationModeId, "DRAW_EXPRESSION_ANNOTATION_MODE"},
    {kPanViewModeId, "VIEW_PAN_MODE"},
    {kPictureModeId, "DRAW_PICTURE_MODE"},
    {kPlotModeId, "DRAW_PLOT_MODE"},
    {kTableModeId, "DRAW_TABLE_MODE"},
    {kDrawArcModeId, "DRAW_ARC"},
    {kDrawNgonModeId, "DRAW_NGON_MODE"},
};

// The drawing commands a graph document does not offer, as far as their modes exist.
constexpr const char* kGraphExcludedModeCommands[] = {
    "DRAW_LINE_SEGMENT_MODE", "DRAW_LINE_VECTOR_MODE", "DRAW_LINE_INFINITE_MODE",
    "DRAW_CIRCLE_MODE",       "DRAW_NGON_MODE",        "DRAW_POLYGON_MODE",
    "DRAW_ELLIPSE_MODE",      "DRAW_PARABOLA_MODE",    "DRAW_HYPERBOLA_MODE",
    "DRAW_PLOT_MODE",         "DRAW_TABLE_MODE",
};

using ModeMaker = std::function<znDrawView::ModeHandle(znDrawView*)>;

// Holds a maker and not a mode, so every start of a command gets a fresh mode bound to the view
// that received the event.
struct DrawModeCommand {
  const char* command;
  ModeMaker make;
};

// Fits modes whose constructor needs nothing but the view; the others have their own makers below.
template <class M>
znDrawView::ModeHandle MakeDrawMode(znDrawView* view) {
  return std::make_shared<M>(view);
}

// The two central conics are one tool with the conic's kind.
template <int kind>
znDrawView::ModeHandle MakeCentralConicMode(znDrawView* view) {
  // The kind is a template argument so that each one becomes a plain function with the maker's
  // signature. The table uses 0 for the ellipse command and 1 for the hyperbola command.
  return std::make_shared<znDrawCentralConicMode>(view, kind);
}

// The expression tool places formulas or, with the flag, formula annotations.
template <bool annotation>
znDrawView::ModeHandle MakeExpressionMode(znDrawView* view) {
  // The flag is fixed at compile time in the same way, which gives the table two functions for one
  // mode class.
  return std::make_shared<znExpressionMode>(view, annotation);
}

// The drawing commands whose modes exist, each with the mode it starts.
const DrawModeCommand kDrawModeCommands[] = {
    {"DRAW_POINT_MODE", MakeDrawMode<znDrawPointMode>},
    {"DRAW_LINE_SEGMENT_MODE", MakeDrawMode<znDrawLineMode>},
    {"DRAW_LINE_VECTOR_MODE", MakeDrawMode<znDrawVectorMode>},
    {"DRAW_POLYGON_MODE", MakeDrawMode<znDrawPolyLineMode>},
    {"DRAW_LINE_INFINITE_MODE", MakeDrawMode<znDrawLineInfiniteMode>},
    {"DRAW_CIRCLE_MODE", MakeDrawMode<znDrawCircleMode>},
    {"DRAW_NGON_MODE", MakeDrawMode<znDrawNgonMode>},
    {"DRAW_ELLIPSE_MODE", MakeCentralConicMode<0>},
    {"DRAW_HYPERBOLA_MODE", MakeCentralConicMode<1>},
    {"DRAW_PARABOLA_MODE", MakeDrawMode<znDrawParabolaMode>},
    {"DRAW_CURVE_APPROXIMATION", MakeDrawMode<znDrawCurveApproximationMode>},
    {"DRAW_ARC", MakeDrawMode<znDrawArcMode>},
    {"DRAW_EXPRESSION_MODE", MakeExpressionMode<false>},
    {"DRAW_EXPRESSION_ANNOTATION_MODE", MakeExpressionMode<true>},
    {"DRAW_TEXT_MODE", MakeDrawMode<znTextMode>},
    {"DRAW_PICTURE_MODE", MakeDrawMode<znPictureMode>},
    {"DRAW_PLOT_MODE", MakeDrawMode<znPlotMode>},
    {"DRAW_TABLE_MODE", MakeDrawMode<znTableMode>},
};

// The number behind a name is settled at run time, so commands are compared by lookup and cannot
// be switch cases.
int CommandId(const char* name) {
  return wxXmlResource::GetXRCID(name);
}

// Takes the number from an event; a command not in the list is offered in graph documents as in
// the others.
bool IsGraphExcluded(int id) {
  for (const char* name : kGraphExcludedModeCommands)
    if (CommandId(name) == id) return true;
  return false;
}

}  // namespace znDrawViewModeCommandsFile

// The first entry with the mode's id wins. A mode without an entry gives 0, which
// OnUpdateModeCommand reads as no button pressed.
int znDrawView::ModeButtonCommand(int modeId) {
  using namespace znDrawViewModeCommandsFile;
  for (const ModeButton& button : kModeButtons)
    if (button.modeId == modeId) return CommandId(button.command);
  return 0;
}

void znDrawView::BindModeCommands() {
  using namespace znDrawViewModeCommandsFile;
  // Only the modes of the tool panels have a button; the drag and pan modes are the toolbar's.
  const auto both = [this](const char* name, void (znDrawView::*handler)(wxCommandEvent&),
                           bool button) {
    // Menu items and toolbar tools both arrive as wxEVT_MENU, while a real button in a panel sends
    // wxEVT_BUTTON and needs the second binding.
    Bind(wxEVT_MENU, handler, this, CommandId(name));
    if (button) Bind(wxEVT_BUTTON, handler, this, CommandId(name));
    Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateModeCommand, this, CommandId(name));
  };
  both("EDIT_SELECT_MODE", &znDrawView::OnSelectModeCommand, true);
  both("EDIT_DRAG_GRID_MODE", &znDrawView::OnDragGridModeCommand, false);
  both("VIEW_PAN_MODE", &znDrawView::OnPanModeCommand, false);
  // All the drawing commands share one handler, which finds its table entry again by the event's
  // id. A new tool therefore needs a row in kDrawModeCommands, and one in kModeButtons to show as
  // pressed.
  for (const DrawModeCommand& command : kDrawModeCommands)
    both(command.command, &znDrawView::OnDrawModeCommand, true);
  Bind(wxEVT_MENU, &znDrawView::OnMoveOrPanModeCommand, this, CommandId("MOVE_OR_PAN_MODE"));
  Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateMoveOrPanCommand, this, CommandId("MOVE_OR_PAN_MODE"));
}

// EndCurrentMode must come first: it clears the selection and calls the mode's OnEnd, whereas
// SetMode alone just deactivates the modes it removes.
void znDrawView::StartDrawMode(ModeHandle mode) {
  EndCurrentMode();
  SetMode(std::move(mode));
}

// Ends the current mode in the same way but pushes on top of it, so the mode below stays on the
// stack and becomes current again when the overlay is popped.
void znDrawView::StartOverlayMode(ModeHandle mode) {
  EndCurrentMode();
  PushMode(std::move(mode));
}

// Does not go through EndCurrentMode, so the selection is not cleared here, unlike at the start of
// a drawing mode.
void znDrawView::OnSelectModeCommand(wxCommandEvent&) {
  SetMode(std::make_shared<SelectMode>(this));
}

void znDrawView::OnDragGridModeCommand(wxCommandEvent&) {
  // The id is tested because SetMode answers a request for the mode already running by starting
  // the select mode; without the test a second click would leave the drag mode. With no current
  // mode the command does nothing.
  if (CurrentMode() && GetCurrentModeId() != kMoveGeometryModeId)
    SetMode(std::make_shared<DragGridMode>(this, false, true));
}

void znDrawView::OnPanModeCommand(wxCommandEvent&) {
  // The same guard as for the geometry drag, against the pan mode's id; the first flag is what
  // tells the two drags apart.
  if (CurrentMode() && GetCurrentModeId() != kPanViewModeId)
    SetMode(std::make_shared<DragGridMode>(this, true, true));
}

// One command for two modes: IsMoveGeometry decides here which one starts, and in
// OnUpdateMoveOrPanCommand which label the tool shows, so both must ask the same question.
void znDrawView::OnMoveOrPanModeCommand(wxCommandEvent& event) {
  if (IsMoveGeometry())
    OnDragGridModeCommand(event);
  else
    OnPanModeCommand(event);
}

void znDrawView::OnDrawModeCommand(wxCommandEvent& event) {
  using namespace znDrawViewModeCommandsFile;
  for (const DrawModeCommand& command : kDrawModeCommands)
    if (CommandId(command.command) == event.GetId()) {
      // The new mode is constructed before StartDrawMode ends the old one, so its constructor
      // still finds the old mode on the stack. Giving the running tool's command again ends in the
      // select mode, through the id test in SetMode.
      StartDrawMode(command.make(this));
      return;
    }
}

void znDrawView::OnUpdateModeCommand(wxUpdateUIEvent& event) {
  using namespace znDrawViewModeCommandsFile;
  const int id = event.GetId();
  // The command that should look pressed, not the mode's own id: during a drag this is the select
  // command, so the select button stays down.
  const int pressed = CurrentMode() ? ModeButtonCommand(GetCurrentModeId()) : 0;
  const znDoc* document = GetDoc();
  // Settled before the conflict lock and left with a return, since the Enable at the end would
  // otherwise turn the excluded command on again.
  if (document && document->documentType == 1 && IsGraphExcluded(id)) {
    event.Check(false);
    event.Enable(false);
    return;
  }
  // Zero stands for no button and must not count as a match.
  event.Check(pressed != 0 && id == pressed);
  event.Enable(!conflictLock);
}

void znDrawView::OnUpdateMoveOrPanCommand(wxUpdateUIEvent& event) {
  const int mode = GetCurrentModeId();
  // The tool shows as pressed in either of its two modes, whichever of them the next click would
  // start.
  event.Check(mode == kMoveGeometryModeId || mode == kPanViewModeId);
  // The event may come from a menu item as well as from a toolbar; the cast gives null for the
  // menu, whose label is left as it is.
  if (auto* toolbar = dynamic_cast<wxAuiToolBar*>(event.GetEventObject())) {
    if (wxAuiToolBarItem* tool = toolbar->FindTool(event.GetId())) {
      const wxString label = IsMoveGeometry() ? wxGetTranslation("Move geometry")
                                              : wxGetTranslation("Pan by dragging");
      // Update events come again and again, so the label is written just when it differs.
      if (tool->GetLabel() != label) tool->SetLabel(label);
    }
  }
  event.Enable(!conflictLock);
}
