// The generators' value edit in the program's own frame, with real undo snapshots and the real
// keyboard: "Constrain Distance" on two points opens the editor at once, "5" and Enter make the
// constraint and its length one step that one undo removes, Escape leaves nothing; then the
// road: the constraint, a drag of the third corner and a symbolic distance, the last undone.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include <wx/cmdproc.h>
#include <wx/dcmemory.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "app/znFrame.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znPoint.h"
#include "document/results/znResult.h"
#include "document/znDoc.h"
#include "engine/parser/FormulaEditor.h"
#include "fileformat/xml/XMLLibrary.h"
#include "fileformat/znDocFileStorage.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"
#include "render/geometry/znViewGeometry.h"
#include "toolkit/wxDocManagerEx.h"
#include "toolkit/wxGCDCEx.h"
#include "view/modes/znDragMode.h"
#include "view/modes/znEditMode.h"
#include "view/modes/znModeId.h"
#include "view/modes/znSelectMode.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"

namespace znGeneratorValueRoad_test {

// The fixture draws a triangle through the document and drives it as a user would, with menu
// commands, keys and the pointer. Real input arrives through the event queue, so each step waits
// for its effect before the next one. The members a, b and c hold the points made in SetUp; after
// an undo the tests look the points up again.
class GeneratorValueRoadTest : public FrameFigureSession {
 protected:
  void SetUp() override {
    FrameFigureSession::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check the
    // triangle would be drawn in a session that was never fully built.
    if (HasFatalFailure()) return;
    // The places are in pixels. A and B lie on one level, 420 - 300 = 120 pixels apart, and the
    // first test relies on that 120 after its undo.
    a = PointAt({300, 450});
    b = PointAt({420, 450});
    c = PointAt({360, 350});
    ASSERT_NE(document->AddLineSegment(a, b), nullptr);
    ASSERT_NE(document->AddLineSegment(b, c), nullptr);
    ASSERT_NE(document->AddLineSegment(c, a), nullptr);
    Paint();
  }

  // The points of the triangle, found afresh by their places in the drawing order.
  std::vector<std::shared_ptr<znItem>> Corners() {
    struct Search : znItemVisitor {
      void VisitPoint(znPoint&, const znItemHandle& self) override {
        // The handle is weak, so the search locks it and keeps the points alive for the caller.
        points.push_back(self.lock());
      }
      std::vector<std::shared_ptr<znItem>> points;
    } search;
    document->Accept(search, true);
    return search.points;
  }
  static double Between(const std::shared_ptr<znItem>& p, const std::shared_ptr<znItem>& q) {
    s_vector u(0, 0), v(0, 0);
    // No distance can be -1, so a point that is missing or has no numeric position fails a
    // comparison with a real length instead of crashing the test.
    if (!p || !q || !p->GetNumericPosition(u) || !q->GetNumericPosition(v)) return -1;
    return std::hypot((u.x - v.x).value, (u.y - v.y).value);
  }
  void Command(const char* name) {
    wxCommandEvent command(wxEVT_MENU, wxXmlResource::GetXRCID(name));
    // ProcessEvent runs the handlers before it returns, so what the command makes at once can be
    // looked for right after the call.
    view->ProcessEvent(command);
  }
  // Types the text into the open editor through the real keyboard.
  bool Type(char key, const wxString& expected) {
    simulator.Char(key);
    return YieldUntil([&] {
      if (!Edit()) return false;
      // The flush comes before the formula is read on every poll, so the text compared includes
      // input the editor was still holding back. Until the editor and its formula exist the poll
      // just tries again.
      Edit()->FlushPending();
      const FormulaEditor* formula = Edit()->GetEditor();
      return formula && wxString(formula->Root()->LinearText()) == expected;
    });
  }
  bool OpenEditorForDistance() {
    // The command works on the selection, so the two points are selected first. The second wait
    // matters as much as the first: a key sent before the canvas receives keys would be lost to
    // the editor.
    SelectOnly({a, b});
    Command("CONSTRAIN_DISTANCE");
    return YieldUntil([&] { return Edit() != nullptr; }) && YieldUntilKeysReach(canvas);
  }

  std::shared_ptr<znItem> a, b, c;
};

TEST_F(GeneratorValueRoadTest, FiveAndEnterMakeTheConstraintAndItsLengthOneStep) {
  // Steps are counted from here, so those that drew the triangle do not matter.
  const std::size_t before = Steps();
  ASSERT_TRUE(OpenEditorForDistance()) << "no editor opened at once";
  EXPECT_EQ(view->GetCurrentModeId(), kEditSymbolicModeId);
  // The constraint is already in the document while its length is still being typed, which is why
  // Escape has something to take away.
  EXPECT_NE(Find<znDistanceConstraint>(), nullptr);
  Screenshot("editor-open");
  ASSERT_TRUE(Type('5', "5"));
  simulator.Char(WXK_RETURN);
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
  Paint();
  Screenshot("five");
  EXPECT_NEAR(Between(a, b), 5, 1e-9);
  // This must hold before the undo: were the constraint and its length two steps, a single undo
  // would leave the constraint behind.
  ASSERT_EQ(Steps(), before + 1);
  EXPECT_EQ(LastStep(), "Add Distance Constraint");

  ASSERT_TRUE(document->GetCommandProcessor()->Undo());
  EXPECT_EQ(Find<znDistanceConstraint>(), nullptr);
  const auto corners = Corners();
  ASSERT_EQ(corners.size(), 3u);
  // The original side is 120 pixels turned into model units at the view's present scale, so this
  // holds only while the test leaves the zoom alone.
  EXPECT_NEAR(Between(corners[0], corners[1]), 120 * view->GetGeometry()->PixelsToModel(1).value,
              1e-6);
  Paint();
  Screenshot("undone");
}

TEST_F(GeneratorValueRoadTest, EscapeLeavesNoConstraintAndNoStep) {
  const std::size_t before = Steps();
  // The side is measured before the command, in model units, to be compared with the side after
  // Escape.
  const double side = Between(a, b);
  ASSERT_TRUE(OpenEditorForDistance());
  ASSERT_TRUE(Type('5', "5"));
  simulator.Char(WXK_ESCAPE);
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
  EXPECT_EQ(Steps(), before);
  EXPECT_EQ(Find<znDistanceConstraint>(), nullptr);
  const auto corners = Corners();
  ASSERT_EQ(corners.size(), 3u);
  EXPECT_NEAR(Between(corners[0], corners[1]), side, 1e-9);
}

TEST_F(GeneratorValueRoadTest, ConstrainDragMeasureAndUndoTheMeasure) {
  const std::size_t before = Steps();
  ASSERT_TRUE(OpenEditorForDistance());
  ASSERT_TRUE(Type('5', "5"));
  simulator.Char(WXK_RETURN);
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
  ASSERT_NEAR(Between(a, b), 5, 1e-9);
  Paint();
  Screenshot("constrained");

  // C dragged with the real pointer.
  const wxPoint start = view->GetGeometry()->ModelToDevice([&] {
    // C's place is read from the figure, not taken as the (360, 350) it was made at, since fitting
    // A and B to length 5 may have moved it.
    s_vector v(0, 0);
    c->GetNumericPosition(v);
    return s_point(v.x, v.y);
  }());
  simulator.MouseMove(canvas->ClientToScreen(start));
  // First the system's pointer has to arrive, then the select mode has to have seen it; a press
  // sent earlier could count for the old place.
  ASSERT_TRUE(YieldUntil([&] { return wxGetMousePosition() == canvas->ClientToScreen(start); }));
  auto* select = dynamic_cast<znSelectMode*>(view->CurrentMode().get());
  ASSERT_NE(select, nullptr);
  ASSERT_TRUE(YieldUntil([&] { return select->lastPosition == start; }));
  simulator.MouseDown(wxMOUSE_BTN_LEFT);
  // The flag follows the button from press to release, so it is still true if an assertion in
  // between ends the test with the button down.
  leftHeld = true;
  ASSERT_TRUE(YieldUntil([&] { return select->buttonPressed; }));
  // A short move of 6 pixels starts the drag, and the long one follows only when the drag mode is
  // current and can receive it.
  simulator.MouseMove(canvas->ClientToScreen(start + wxPoint(6, 0)));
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kDragModeId; }));
  const wxPoint to = start + wxPoint(50, -30);
  simulator.MouseMove(canvas->ClientToScreen(to));
  ASSERT_TRUE(YieldUntil([&] {
    // Idle handlers are run by hand on each poll, and the mode is fetched afresh. The button is
    // released only once the drag has taken up the last place, or C would stop short of it.
    wxTheApp->ProcessIdle();
    auto* drag = dynamic_cast<znDragMode*>(view->CurrentMode().get());
    return drag && drag->last == to;
  }));
  simulator.MouseUp(wxMOUSE_BTN_LEFT);
  leftHeld = false;
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
  EXPECT_NEAR(Between(a, b), 5, 1e-9);
  Paint();
  Screenshot("dragged");

  // The symbolic distance of B and C, evaluated in the background.
  SelectOnly({b, c});
  Command("CALC_DISTANCE_SYMBOLIC");
  const auto measure = Find<znDistanceMeasure>();
  ASSERT_NE(measure, nullptr);
  // The measure exists as soon as the command returns, but its value comes later, so the test
  // waits for the complete state before painting.
  ASSERT_TRUE(YieldUntil([&] { return measure->GetValue().state == znResult::kComplete; }));
  Paint();
  const znItemExtentStore::Entry* drawn = view->itemExtents.Find(measure);
  ASSERT_NE(drawn, nullptr);
  EXPECT_FALSE(drawn->bounds.IsEmpty());
  // The label's place and size go into the test report for reading; only their not being empty is
  // checked.
  RecordProperty("measure_label", wxString::Format("%d,%d %dx%d", drawn->bounds.x, drawn->bounds.y,
                                                   drawn->bounds.width, drawn->bounds.height)
                                      .ToStdString());
  Screenshot("measured");
  // The three steps are the constraint with its length, the drag and the measure.
  ASSERT_EQ(Steps(), before + 3);

  // The last step undone takes the measure alone: the constraint and the dragged corner stay.
  EXPECT_EQ(LastStep(), "Add Distance Measure");
  ASSERT_TRUE(document->GetCommandProcessor()->Undo());
  EXPECT_EQ(Find<znDistanceMeasure>(), nullptr);
  const auto constraint = Find<znDistanceConstraint>();
  ASSERT_NE(constraint, nullptr);
  // The length is taken between the constraint's own parents, which also shows that the restored
  // constraint still holds its two points.
  EXPECT_NEAR(Between(constraint->GetParent(0).lock(), constraint->GetParent(1).lock()), 5, 1e-9);
  Paint();
  Screenshot("undone");
}

}  // namespace znGeneratorValueRoad_test
