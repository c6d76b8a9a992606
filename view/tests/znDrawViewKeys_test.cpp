// The view's keys and keyboard-like commands: the zoom keys, Backspace and Delete, the
// cursor-key, editor-operation and symbol commands.
#include <gtest/gtest.h>

#include <wx/xrc/xmlres.h>

#include "document/items/znPoint.h"
#include "document/znDoc.h"
#include "document/znDocEvents.h"
#include "engine/nodes/SymScalar.h"
#include "render/geometry/znViewGeometry.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/ViewWindowTest.h"
#include "view/znDrawView.h"

namespace {

using KeyRoutingTest = ViewWindowTest;
using Log = std::vector<std::string>;

// Runs four keys one after another over the same view and checks the zoom and the model scale each
// time, so a key that changes the wrong one of the two is caught as well.
TEST_F(KeyRoutingTest, ControlPlusZoomsTheViewAndAltPlusScalesTheGeometry) {
  SetLoggingMode(kSelectModeId, "select");
  znViewGeometry* geometry = view->GetGeometry();
  struct Case {
    int modifiers;
    int code;
    bool zSwitch;
    // Only the direction is checked: 2 and 0.5 stand for growing and shrinking, not for exact
    // factors.
    double zoomRatio;  // > 1 grows, < 1 shrinks, 1 unchanged
    double scaleRatio;
  };
  const Case cases[] = {
      {wxMOD_CONTROL, '+', false, 2, 1},
      {wxMOD_CONTROL, '-', false, 0.5, 1},
      {wxMOD_ALT, '+', true, 1, 2},
      {wxMOD_ALT, '-', false, 1, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "modifiers " << c.modifiers << " code " << c.code);
    // The last two rows set this default both ways, and Alt has to scale the geometry in either
    // case.
    znDrawView::zoomScalesGeometryDefault = !c.zSwitch;
    // The keyboard is asked at the time of the key.
    const bool control = c.modifiers == wxMOD_CONTROL;
    // Stands in for the real keyboard and reports exactly one of the two keys as held. The flag is
    // captured by value because the query is static and outlives this round.
    znDrawView::keyStateQuery = [control](wxKeyCode key) {
      return key == (control ? WXK_CONTROL : WXK_ALT);
    };
    // Read anew in each round, as the rounds before have already moved the zoom or the scale.
    const double zoom = geometry->ScaleToDevice().value;
    const double scale = geometry->GetModelScale();
    SendKeyDown(c.code, c.modifiers);
    const double zoomAfter = geometry->ScaleToDevice().value;
    const double scaleAfter = geometry->GetModelScale();
    if (c.zoomRatio == 1) {
      EXPECT_DOUBLE_EQ(zoomAfter, zoom);
    }
    if (c.zoomRatio > 1) {
      EXPECT_GT(zoomAfter, zoom);
    }
    if (c.zoomRatio < 1) {
      EXPECT_LT(zoomAfter, zoom);
    }
    if (c.scaleRatio == 1) {
      EXPECT_DOUBLE_EQ(scaleAfter, scale);
    }
    if (c.scaleRatio > 1) {
      EXPECT_GT(scaleAfter, scale);
    }
    if (c.scaleRatio < 1) {
      EXPECT_LT(scaleAfter, scale);
    }
  }
  // The zoom keys never reach the mode.
  for (const std::string& entry : TakeLog()) EXPECT_EQ(entry.find("keydown"), std::string::npos);
  // Each geometry scale is one undo step.
  EXPECT_EQ(document->storedSteps.back(), "Scale Geometry Down");
}

TEST_F(KeyRoutingTest, ScalingTheGeometryKeepsTheModelPointAtTheWindowCentre) {
  znViewGeometry* geometry = view->GetGeometry();
  const wxPoint centre(400, 300);
  const s_point before = geometry->DeviceToModel(centre);
  ASSERT_TRUE(view->ScaleGeometryStep(true));
  const s_point after = geometry->DeviceToModel(centre);
  // Read after the scaling, so the tolerance is one pixel at the new scale. The centre may move by
  // no more than that in either direction.
  const double pixel = geometry->GetPixelModelSize();
  EXPECT_NEAR(after.x.value, before.x.value, pixel);
  EXPECT_NEAR(after.y.value, before.y.value, pixel);
}

// A figure of two points in the view's document, the first selected.
class KeyFigureTest : public ViewWindowTest {
 protected:
  void SetUp() override {
    ViewWindowTest::SetUp();
    // The ASSERTs of the base SetUp do not stop this function, and without a document the lines
    // below would crash.
    if (HasFatalFailure()) return;
    auto* engine = document->GetEngine();
    ASSERT_NE(engine, nullptr);
    first = Point(1, 1);
    second = Point(2, 3);
    document->SetItemsSelected({first}, true, true);
    ASSERT_EQ(document->GetSelectionCount(), 1);
  }
  // Creates the point in the engine first, then wraps it in an item and adds that to the document.
  // The returned pointer shares the item, so it stays valid after the document has dropped it.
  std::shared_ptr<znPoint> Point(double x, double y) {
    auto item = std::make_shared<znPoint>(
        document->engine->add_point_xy(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), false));
    document->AddItem(item);
    return item;
  }
  // Asks the document's item set. The test's own pointer keeps a deleted item in memory, so the
  // pointer says nothing about it.
  bool Alive(const std::shared_ptr<znItem>& item) const {
    return document->itemSet->FindShared(item.get()) != nullptr;
  }
  // Looks at the item's own display properties. An item without any has not been hidden on its
  // own, so that counts as visible.
  bool Hidden(const std::shared_ptr<znItem>& item) const {
    const znDisplayProperties* own = item->GetDisplayProperties();
    return own && !own->GetVisible(item->GetDisplayCategory());
  }

  std::shared_ptr<znPoint> first;
  std::shared_ptr<znPoint> second;
};

TEST_F(KeyFigureTest, AnUnconsumedBackspaceDeletesTheSelection) {
  auto mode = SetLoggingMode(kSelectModeId, "select");
  SendChar(WXK_BACK);
  // The order is the rule: the mode sees the key first, is then offered the delete, and ends once
  // the selection is removed. Backspace is 8 both as key code and as character.
  EXPECT_EQ(TakeLog(), (Log{"select key 8 8", "select delete", "select end"}));
  EXPECT_FALSE(Alive(first));
  EXPECT_TRUE(Alive(second));
}

TEST_F(KeyFigureTest, DeleteDoesTheSameAndAModeMayTakeTheDeleteItself) {
  auto mode = SetLoggingMode(kSelectModeId, "select");
  // The mode takes the delete for itself, so the view must leave the items alone. The same key
  // deletes once the mode declines.
  mode->consumeDelete = true;
  SendChar(WXK_DELETE);
  EXPECT_TRUE(Alive(first));
  mode->consumeDelete = false;
  SendChar(WXK_DELETE);
  EXPECT_FALSE(Alive(first));
}

TEST_F(KeyFigureTest, ControlBackspaceHidesTheSelection) {
  SetLoggingMode(kSelectModeId, "select");
  SendChar(WXK_BACK, wxMOD_CONTROL);
  // Hiding keeps the item in the figure and changes only its visibility; the point that was not
  // selected stays visible.
  EXPECT_TRUE(Alive(first));
  EXPECT_TRUE(Hidden(first));
  EXPECT_FALSE(Hidden(second));
}

TEST_F(KeyFigureTest, ABackspaceTheModeConsumesDoesNothingMore) {
  auto mode = SetLoggingMode(kSelectModeId, "select");
  // The mode now keeps the keys instead of passing them on. Both the plain Backspace and the one
  // with Control must then stop at the mode.
  mode->skipKeys = false;
  SendChar(WXK_BACK);
  SendChar(WXK_BACK, wxMOD_CONTROL);
  EXPECT_TRUE(Alive(first));
  EXPECT_FALSE(Hidden(first));
  // And without a mode the characters are swallowed.
  view->PopAllModes();
  SendChar(WXK_BACK);
  EXPECT_TRUE(Alive(first));
}

TEST_F(KeyRoutingTest, CursorCommandsSendArrowCharacters) {
  SetLoggingMode(kEditLabelModeId, "edit");
  // The numbers are wxWidgets' key codes, left 314, up 315, right 316 and down 317. The zero after
  // them is the character, as an arrow key produces none.
  const std::pair<const char*, const char*> cases[] = {
      {"CURSOR_UP", "edit key 315 0"},
      {"CURSOR_DOWN", "edit key 317 0"},
      {"CURSOR_LEFT", "edit key 314 0"},
      {"CURSOR_RIGHT", "edit key 316 0"},
      {"CURSOR_UP_SHIFT", "edit key 315 0 shift"},
      {"CURSOR_DOWN_SHIFT", "edit key 317 0 shift"},
      {"CURSOR_LEFT_SHIFT", "edit key 314 0 shift"},
      {"CURSOR_RIGHT_SHIFT", "edit key 316 0 shift"},
  };
  for (const auto& [command, entry] : cases) {
    SendCommand(command);
    EXPECT_EQ(TakeLog(), (Log{entry})) << command;
  }
}

TEST_F(KeyRoutingTest, SymbolAndEditorCommandsReachTheMode) {
  SetLoggingMode(kEditLabelModeId, "edit");
  SendCommand("SYMBOL_TRIANGLE");
  SendCommand("SYMBOL_UC_DELTA");
  SendCommand("SYMBOL_LC_SIGMA");
  // A symbol arrives as a character without a key code. 916 is the Greek capital delta, which the
  // triangle command sends too, and 963 the small sigma.
  EXPECT_EQ(TakeLog(), (Log{"edit key 0 916", "edit key 0 916", "edit key 0 963"}));
  SendCommand("OPERATION_SQRT");
  // An editor operation reaches the mode as the command's own id. Resource ids are handed out at
  // run time, so the expected text is built from the id.
  EXPECT_EQ(TakeLog(),
            (Log{"edit operation " + std::to_string(wxXmlResource::GetXRCID("OPERATION_SQRT"))}));
  // Without a mode nothing is sent anywhere.
  view->PopAllModes();
  // Drops what the mode logged while being popped, so the empty log below speaks for the two
  // commands alone.
  TakeLog();
  SendCommand("CURSOR_UP");
  SendCommand("SYMBOL_PI");
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(KeyRoutingTest, UndoIsOfferedToTheModeAndThenEndsIt) {
  auto mode = SetLoggingMode(kDrawPolyLineModeId, "polygon");
  const auto undo = [this] {
    wxCommandEvent command(wxEVT_MENU, wxID_UNDO);
    view->ProcessEvent(command);
    // Skipped means the view let the command go on to whoever handles undo next.
    return command.GetSkipped();
  };
  EXPECT_TRUE(undo()) << "the document's undo follows";
  EXPECT_EQ(TakeLog(), (Log{"polygon undo", "polygon end"}));
  // The mode is told and ended in both cases. What differs is whether the command goes on: once
  // the mode has taken the undo, the document must not undo a step as well.
  mode->consumeUndo = true;
  EXPECT_FALSE(undo()) << "the mode abandoned its construction instead";
  EXPECT_EQ(TakeLog(), (Log{"polygon undo", "polygon end"}));
  view->PopAllModes();
  // With no mode to ask, the undo passes straight through.
  EXPECT_TRUE(undo());
}

TEST_F(KeyRoutingTest, AChangedVariableOfTheActiveDocumentReachesTheVariablesPanel) {
  wxCommandEvent changed(QUIRELLE_EVT_DOC_VARIABLES_CHANGED, -1);
  // The event names the document it comes from, and the view compares that with its own before it
  // tells the panel.
  changed.SetEventObject(document);
  // The number travels with the event and has to arrive at the panel unchanged as its value.
  changed.SetInt(4);
  view->ProcessEvent(changed);
  const auto states = frame->TakePanelStates();
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(states[0].panel, "wxID_PANEL_VARIABLES_AUI");
  EXPECT_EQ(states[0].kind, 2);
  EXPECT_EQ(states[0].value, 4);
  // Another document's change is not the panel's business.
  znDoc other;
  changed.SetEventObject(&other);
  view->ProcessEvent(changed);
  EXPECT_TRUE(frame->TakePanelStates().empty());
}

TEST_F(KeyRoutingTest, TheConflictLockDisablesTheCommonCommands) {
  const auto enabled = [this] {
    // Delete stands for the common commands here; nothing needs to be selected for it to be
    // enabled.
    wxUpdateUIEvent update(wxXmlResource::GetXRCID("EDIT_DELETE"));
    view->ProcessEvent(update);
    return update.GetEnabled();
  };
  EXPECT_TRUE(enabled());
  view->conflictLock = true;
  EXPECT_FALSE(enabled());
  view->conflictLock = false;
  EXPECT_TRUE(enabled());
}

TEST_F(KeyRoutingTest, KeysWithoutAModeGoOnUnhandled) {
  view->PopAllModes();
  wxKeyEvent down(wxEVT_KEY_DOWN);
  down.m_keyCode = 'A';
  // Called directly, so the skip flag shows what the view itself decided. Skipping hands the key
  // on to the default handling; a swallowed key would be lost to the rest of the program.
  view->OnKeyDown(down);
  EXPECT_TRUE(down.GetSkipped());
  wxKeyEvent up(wxEVT_KEY_UP);
  up.m_keyCode = 'A';
  view->OnKeyUp(up);
  EXPECT_TRUE(up.GetSkipped());
}

}  // namespace
