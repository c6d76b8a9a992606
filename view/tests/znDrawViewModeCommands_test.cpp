// The mode commands: which mode each starts, choosing the current tool again, the move and pan
// commands, and which button shows the current mode pressed.
#include <gtest/gtest.h>

#include <string>

#include <wx/aui/auibar.h>
#include <wx/xrc/xmlres.h>

#include "document/znDoc.h"
#include "view/modes/znDrawLineMode.h"
#include "view/modes/znDrawPointMode.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/znDrawView.h"

namespace {

// Sends the view commands by their XRC names and checks which mode runs afterwards, how many modes
// are stacked and how the buttons answer. SendCommand carries a command in, while Update asks the
// view's update handler about a button without choosing it. The tests share the fixture's view,
// document and frame, so a case starts from the mode the previous one left behind. Tests that turn
// the document into a graph set documentType back to 0 once they are done with it. The static
// settings of znDrawView outlive a single test, so the test that changes them saves them first and
// puts them back.
class ModeCommandsTest : public FigureViewTest {
 protected:
  // The update handler's answer for the command: {enabled, checked}.
  std::pair<bool, bool> Update(const char* name, wxObject* from = nullptr) {
    // GetXRCID gives the same number for the same name throughout a run, so this event matches the
    // handler bound to that command.
    wxUpdateUIEvent event(wxXmlResource::GetXRCID(name));
    event.SetEventObject(from);
    // The handlers run before ProcessEvent returns, so the answer can be read from the event at
    // once. Both flags start out false: a button whose handler never calls Check reads as not
    // pressed.
    view->ProcessEvent(event);
    return {event.GetEnabled(), event.GetChecked()};
  }
};

struct ModeCommandCase {
  // The XRC name, sent as the command and also used to query its button.
  const char* command;
  int modeId;
  // The expected status prompt, or null where the prompt is not checked, as for the move and pan
  // commands.
  const char* prompt;
};

TEST_F(ModeCommandsTest, EachCommandStartsItsModeAndOnlyItsButtonIsPressed) {
  // The order matters: neighbouring rows must differ in mode id, because a drawing tool chosen
  // while it is current gives the select mode instead. The two expression rows share a prompt, so
  // the id tells them apart.
  const ModeCommandCase kCases[] = {
      {"DRAW_POINT_MODE", kDrawPointModeId, "Drawing Points"},
      {"DRAW_LINE_SEGMENT_MODE", kDrawLineModeId, "Drawing Segments"},
      {"DRAW_LINE_VECTOR_MODE", kDrawVectorModeId, "Drawing Vectors"},
      {"DRAW_POLYGON_MODE", kDrawPolyLineModeId, "Drawing Polygons"},
      {"DRAW_LINE_INFINITE_MODE", kDrawLineInfiniteModeId, "Drawing Infinite Lines"},
      {"DRAW_CIRCLE_MODE", kDrawCircleModeId, "Drawing Circles"},
      {"DRAW_NGON_MODE", kDrawNgonModeId, "Drawing N-gons"},
      {"DRAW_ELLIPSE_MODE", kDrawEllipseModeId, "Drawing Ellipses"},
      {"DRAW_HYPERBOLA_MODE", kDrawHyperbolaModeId, "Drawing Hyperbolas"},
      {"DRAW_PARABOLA_MODE", kDrawParabolaModeId, "Drawing Parabolas"},
      {"DRAW_CURVE_APPROXIMATION", kDrawCurveApproximationModeId, "Drawing Curve Approximation"},
      {"DRAW_ARC", kDrawArcModeId, "Drawing Arcs"},
      {"DRAW_EXPRESSION_MODE", kExpressionModeId, "Inserting Expressions"},
      {"DRAW_EXPRESSION_ANNOTATION_MODE", kExpressionAnnotationModeId, "Inserting Expressions"},
      {"DRAW_TEXT_MODE", kTextModeId, "Inserting Text"},
      {"DRAW_PICTURE_MODE", kPictureModeId, "Inserting Picture"},
      {"DRAW_PLOT_MODE", kPlotModeId, "Inserting Plot"},
      {"DRAW_TABLE_MODE", kTableModeId, "Inserting Table"},
      {"EDIT_DRAG_GRID_MODE", kMoveGeometryModeId, nullptr},
      {"VIEW_PAN_MODE", kPanViewModeId, nullptr},
      {"EDIT_SELECT_MODE", kSelectModeId, "Selecting"},
  };
  for (const ModeCommandCase& c : kCases) {
    SCOPED_TRACE(c.command);
    SendCommand(c.command);
    EXPECT_EQ(view->GetCurrentModeId(), c.modeId);
    // One mode on the stack shows that the command replaced the previous tool and did not push on
    // top of it.
    EXPECT_EQ(view->modes.size(), 1u);
    if (c.prompt) {
      EXPECT_EQ(frame->prompts.back(), c.prompt);
    }
    // With the circle tool running, for example, the circle row must answer checked and the other
    // twenty unchecked, yet all of them enabled.
    for (const ModeCommandCase& other : kCases) {
      const auto [enabled, checked] = Update(other.command);
      EXPECT_TRUE(enabled) << other.command;
      EXPECT_EQ(checked, other.modeId == c.modeId) << other.command;
    }
  }
  // A drag shows the select button pressed.
  SetLoggingMode(kDragModeId);
  // No command in the table starts the drag mode, so its id matches no row; the select button has
  // to stand in for it.
  EXPECT_TRUE(Update("EDIT_SELECT_MODE").second);
  EXPECT_FALSE(Update("DRAW_POINT_MODE").second);
  // The conflict lock disables them all.
  view->conflictLock = true;
  EXPECT_FALSE(Update("DRAW_POINT_MODE").first);
  // Unlock before the graph checks, or a disabled button there could come from the lock and not
  // from the document type.
  view->conflictLock = false;
  // A graph document offers points but no segments.
  document->documentType = 1;
  EXPECT_TRUE(Update("DRAW_POINT_MODE").first);
  // The pair compares both flags: the button is disabled and not shown pressed either.
  EXPECT_EQ(Update("DRAW_LINE_SEGMENT_MODE"), std::make_pair(false, false));
  // Plots and tables need a geometry figure; texts, pictures and formulas do not.
  for (const char* box : {"DRAW_PLOT_MODE", "DRAW_TABLE_MODE"})
    EXPECT_EQ(Update(box), std::make_pair(false, false)) << box;
  for (const char* box : {"DRAW_TEXT_MODE", "DRAW_PICTURE_MODE", "DRAW_EXPRESSION_MODE",
                          "DRAW_EXPRESSION_ANNOTATION_MODE"})
    EXPECT_TRUE(Update(box).first) << box;
  document->documentType = 0;
}

TEST_F(ModeCommandsTest, ChoosingTheCurrentToolAgainLeavesOnlyASelectMode) {
  SendCommand("DRAW_POINT_MODE");
  ASSERT_EQ(view->GetCurrentModeId(), kDrawPointModeId);
  // Drops the panel states recorded while the tool started, so those read below come from the
  // second choice.
  frame->TakePanelStates();
  SendCommand("DRAW_POINT_MODE");
  EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  EXPECT_EQ(view->modes.size(), 1u);
  const auto states = frame->TakePanelStates();
  // The states are read from the end, since leaving the point tool may record others first. With
  // fewer than two, size() - 2 would wrap around, so the test stops here.
  ASSERT_GE(states.size(), 2u);
  for (const auto& state : {states[states.size() - 2], states.back()}) {
    EXPECT_EQ(state.kind, 1);
    EXPECT_EQ(state.value, kSelectModeId);
  }
  EXPECT_EQ(states[states.size() - 2].panel, "wxID_PANEL_DRAWING_AUI");
  EXPECT_EQ(states.back().panel, "wxID_PANEL_ANNOTATIONS_AUI");
}

TEST_F(ModeCommandsTest, TheShapeToolsAreOffInAGraphDocumentAndGiveTheSelectModeWhenChosenAgain) {
  const char* kShapeTools[] = {"DRAW_CIRCLE_MODE", "DRAW_NGON_MODE", "DRAW_ELLIPSE_MODE",
                               "DRAW_HYPERBOLA_MODE", "DRAW_PARABOLA_MODE"};
  for (const char* tool : kShapeTools) {
    SCOPED_TRACE(tool);
    SendCommand(tool);
    EXPECT_NE(view->GetCurrentModeId(), kSelectModeId);
    // The second choice returns to the select mode, which also gives the next tool in the loop a
    // neutral start.
    SendCommand(tool);
    EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
    // The document becomes a graph only for the query; the tool itself was started and left in a
    // geometry figure.
    document->documentType = 1;
    EXPECT_EQ(Update(tool), std::make_pair(false, false));
    document->documentType = 0;
  }
}

TEST_F(ModeCommandsTest, TheTraceToolsStayInAGraphDocumentAndGiveTheSelectModeWhenChosenAgain) {
  document->documentType = 1;
  for (const char* tool : {"DRAW_ARC", "DRAW_CURVE_APPROXIMATION"}) {
    SCOPED_TRACE(tool);
    SendCommand(tool);
    EXPECT_NE(view->GetCurrentModeId(), kSelectModeId);
    // Unlike the shape tools, these answer enabled in a graph document, and pressed while they
    // run.
    EXPECT_EQ(Update(tool), std::make_pair(true, true));
    SendCommand(tool);
    EXPECT_EQ(view->GetCurrentModeId(), kSelectModeId);
  }
  document->documentType = 0;
}

TEST_F(ModeCommandsTest, ANewToolEndsThePendingGestureOfTheCurrentOne) {
  SendCommand("DRAW_LINE_SEGMENT_MODE");
  auto* line = dynamic_cast<znDrawLineMode*>(view->CurrentMode().get());
  ASSERT_NE(line, nullptr);
  // A full click without a drag: it sets the segment's start point and leaves the tool waiting for
  // the end point.
  SendMouse(wxEVT_MOTION, {100, 100});
  SendMouse(wxEVT_LEFT_DOWN, {100, 100}, 1);
  SendMouse(wxEVT_LEFT_UP, {100, 100});
  ASSERT_TRUE(line->startPoint);
  // This shared pointer keeps the line mode alive after the next command replaces it; without it,
  // reading line->startPoint below could touch a destroyed object.
  const auto held = view->CurrentMode();
  SendCommand("DRAW_POINT_MODE");
  EXPECT_FALSE(line->startPoint);
  EXPECT_EQ(view->GetCurrentModeId(), kDrawPointModeId);
  // The abandoned segment must leave nothing in the document, not even an item for its start
  // point.
  EXPECT_EQ(document->itemSet->Size(), 0u);
}

TEST_F(ModeCommandsTest, TheMoveCommandKeepsARunningMoveAndThePanCommandReplacesIt) {
  SendCommand("EDIT_DRAG_GRID_MODE");
  const auto move = view->CurrentMode();
  ASSERT_EQ(view->GetCurrentModeId(), kMoveGeometryModeId);
  SendCommand("EDIT_DRAG_GRID_MODE");
  // Comparing the pointers proves that the same mode object is still running; an equal id would
  // also fit a newly made move mode.
  EXPECT_EQ(view->CurrentMode(), move);
  SendCommand("VIEW_PAN_MODE");
  EXPECT_EQ(view->GetCurrentModeId(), kPanViewModeId);
  SendCommand("VIEW_PAN_MODE");
  // Choosing pan twice keeps panning, where a drawing tool chosen twice would give the select
  // mode.
  EXPECT_EQ(view->GetCurrentModeId(), kPanViewModeId);
}

TEST_F(ModeCommandsTest, MoveOrPanFollowsTheProgramDefaultAndNamesItsTool) {
  const bool saved = znDrawView::zoomScalesGeometryDefault;
  const auto savedQuery = znDrawView::keyStateQuery;
  // Reports every key as up, so that a modifier held on the real keyboard cannot swap move and pan
  // during the test.
  znDrawView::keyStateQuery = [](wxKeyCode) { return false; };
  auto* toolbar = new wxAuiToolBar(frame, wxID_ANY);
  const int id = wxXmlResource::GetXRCID("MOVE_OR_PAN_MODE");
  toolbar->AddTool(id, "tool", wxNullBitmap);
  // The z switch: the zoom keys zoom the view, so this tool pans.
  znDrawView::zoomScalesGeometryDefault = false;
  SendCommand("MOVE_OR_PAN_MODE");
  EXPECT_EQ(view->GetCurrentModeId(), kPanViewModeId);
  // The toolbar is passed as the event's source because the handler also writes the tool's label,
  // and it needs to know where.
  const auto [enabled, checked] = Update("MOVE_OR_PAN_MODE", toolbar);
  EXPECT_TRUE(enabled);
  EXPECT_TRUE(checked);
  EXPECT_EQ(toolbar->FindTool(id)->GetLabel(), "Pan by dragging");
  znDrawView::zoomScalesGeometryDefault = true;
  SendCommand("MOVE_OR_PAN_MODE");
  EXPECT_EQ(view->GetCurrentModeId(), kMoveGeometryModeId);
  // Called for its side effect: the label still reads as the pan tool until an update event
  // refreshes it.
  Update("MOVE_OR_PAN_MODE", toolbar);
  EXPECT_EQ(toolbar->FindTool(id)->GetLabel(), "Move geometry");
  SendCommand("EDIT_SELECT_MODE");
  EXPECT_FALSE(Update("MOVE_OR_PAN_MODE", toolbar).second);
  toolbar->Destroy();
  // Both settings are static, so later tests in the same program would otherwise inherit these
  // values.
  znDrawView::zoomScalesGeometryDefault = saved;
  znDrawView::keyStateQuery = savedQuery;
}

}  // namespace
