// Regular polygons drawn in the program's own frame with the real pointer and keyboard: the count
// typed into the polygon's editor rebuilds the corners about the centre and the first corner the
// pointer placed, for every count a person is likely to type, and its label shows the count.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <wx/cmdproc.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
#include "document/items/znItemVisitor.h"
#include "document/items/znNgon.h"
#include "document/znDoc.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"
#include "view/modes/znModeId.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"

namespace znRegularPolygonRoad_test {

class RegularPolygonRoadTest : public FrameFigureSession {
 protected:
  void SetUp() override {
    FrameFigureSession::SetUp();
    if (HasFatalFailure()) return;
    RegisterSymbolicGeometryKinds();
    Paint();
  }
  void Command(const char* name) {
    wxCommandEvent command(wxEVT_MENU, wxXmlResource::GetXRCID(name));
    command.SetEventObject(frame);
    frame->ProcessWindowEvent(command);
  }
  bool PointerAt(const wxPoint& at) {
    simulator.MouseMove(canvas->ClientToScreen(at));
    return YieldUntil([&] { return wxGetMousePosition() == canvas->ClientToScreen(at); });
  }
  // Pressed at one point, moved in steps with the button held, released at the other.
  bool Drag(const wxPoint& from, const wxPoint& to, int steps = 10) {
    if (!PointerAt(from)) return false;
    simulator.MouseDown(wxMOUSE_BTN_LEFT);
    leftHeld = true;
    YieldPending();
    for (int i = 1; i <= steps; ++i) {
      simulator.MouseMove(canvas->ClientToScreen(from + (to - from) * i / steps));
      YieldPending();
    }
    simulator.MouseUp(wxMOUSE_BTN_LEFT);
    leftHeld = false;
    YieldPending();
    return true;
  }
  std::vector<wxString> History() const {
    std::vector<wxString> names;
    for (const wxObject* step : document->GetCommandProcessor()->GetCommands())
      names.push_back(static_cast<const wxCommand*>(step)->GetName());
    return names;
  }
  std::size_t Corners() {
    const auto ngon = Find<znNgon>();
    std::size_t corners = 0;
    if (ngon)
      for (const znItemHandle& point : ngon->pointMembers) corners += point.expired() ? 0 : 1;
    return corners;
  }
  static s_vector At(const znItemHandle& handle) {
    s_vector v(0, 0);
    if (const auto item = handle.lock()) item->GetNumericPosition(v);
    return v;
  }
};

// Drawn from its centre to a corner, then the count typed and Enter: the centre and the corner
// stay where the pointer put them and every corner is at their distance.
TEST_F(RegularPolygonRoadTest, ATypedCountKeepsTheCentreAndTheFirstCorner) {
  for (const char count : {'6', '3', '4', '8', '5'}) {
    SCOPED_TRACE(std::string(1, count));
    ASSERT_TRUE(document->GetCommandProcessor());
    Command("DRAW_NGON_MODE");
    ASSERT_EQ(view->GetCurrentModeId(), kDrawNgonModeId);
    ASSERT_TRUE(Drag({420, 320}, {520, 300}));
    ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kEditSymbolicModeId; }));
    const auto ngon = Find<znNgon>();
    ASSERT_NE(ngon, nullptr);
    const s_vector centre = At(ngon->centre), corner = At(ngon->radiusPoint);
    ASSERT_TRUE(TypeIntoEditor(count, wxString(count)));
    simulator.Char(WXK_RETURN);
    ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
    Paint();
    Screenshot(std::string("count-") + count);
    const auto made = Find<znNgon>();
    ASSERT_NE(made, nullptr);
    // The count label shows its one digit, not an evaluation's state in words.
    const znItemExtentStore::Entry* drawn = view->itemExtents.Find(made);
    ASSERT_NE(drawn, nullptr);
    const wxRect label = drawn->shapes.GetKeyBounds(2);
    EXPECT_FALSE(label.IsEmpty());
    EXPECT_LT(label.width, label.height * 2) << label.width << " by " << label.height;
    EXPECT_NEAR(made->GetCountValue().value, count - '0', 0);
    const s_vector c = At(made->centre), k = At(made->radiusPoint);
    EXPECT_NEAR(c.x.value, centre.x.value, 1e-9);
    EXPECT_NEAR(c.y.value, centre.y.value, 1e-9);
    EXPECT_NEAR(k.x.value, corner.x.value, 1e-9);
    EXPECT_NEAR(k.y.value, corner.y.value, 1e-9);
    const double radius = std::hypot((k.x - c.x).value, (k.y - c.y).value);
    // The corners a smaller count dropped have left the figure.
    std::size_t corners = 0;
    for (const znItemHandle& point : made->pointMembers) {
      if (point.expired()) continue;
      ++corners;
      const s_vector p = At(point);
      EXPECT_NEAR(std::hypot((p.x - c.x).value, (p.y - c.y).value), radius, 1e-9);
    }
    EXPECT_EQ(corners, static_cast<std::size_t>(count - '0'));
    // A typed count closes the polygon: a side between each two neighbouring corners, each drawn.
    std::size_t sides = 0;
    for (const znItemHandle& side : made->segmentMembers) {
      const auto item = side.lock();
      if (!item) continue;
      ++sides;
      const znItemExtentStore::Entry* line = view->itemExtents.Find(item);
      EXPECT_TRUE(line && !line->shapes.GetBounds().IsEmpty()) << "side " << sides;
    }
    EXPECT_EQ(sides, static_cast<std::size_t>(count - '0'));
    // A fresh figure for the next count.
    while (document->GetCommandProcessor()->CanUndo()) document->GetCommandProcessor()->Undo();
    ASSERT_EQ(Find<znNgon>(), nullptr);
    Paint();
  }
}

// The count typed after drawing is a step of its own after "Add N-gon": one undo gives back the
// pentagon, a second takes it away. Escape in the count's editor instead takes the new polygon
// back and stores nothing.
TEST_F(RegularPolygonRoadTest, ATypedCountIsAStepAfterTheAddAndEscapeTakesThePolygonBack) {
  wxCommandProcessor* history = document->GetCommandProcessor();
  ASSERT_TRUE(history);
  const std::vector<wxString> before = History();
  Command("DRAW_NGON_MODE");
  ASSERT_TRUE(Drag({420, 320}, {520, 300}));
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kEditSymbolicModeId; }));
  ASSERT_TRUE(TypeIntoEditor('6', "6"));
  simulator.Char(WXK_RETURN);
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
  Paint();
  Screenshot("hexagon-typed");
  std::vector<wxString> expected = before;
  if (expected.empty()) expected.push_back(History().front());  // the figure's first snapshot
  expected.insert(expected.end(), {"Add N-gon", "Set N-gon Value"});
  EXPECT_EQ(History(), expected);
  EXPECT_EQ(Corners(), 6u);
  ASSERT_TRUE(history->Undo());
  EXPECT_EQ(Corners(), 5u);
  ASSERT_TRUE(history->Undo());
  EXPECT_EQ(Find<znNgon>(), nullptr);
  ASSERT_TRUE(history->Redo());
  ASSERT_TRUE(history->Redo());
  EXPECT_EQ(Corners(), 6u);
  Paint();

  // Escape while the count is being typed: the second polygon goes and no step is added.
  const std::vector<wxString> kept = History();
  Command("DRAW_NGON_MODE");
  ASSERT_TRUE(Drag({200, 200}, {260, 200}));
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kEditSymbolicModeId; }));
  simulator.Char(WXK_ESCAPE);
  ASSERT_TRUE(YieldUntil([&] { return view->GetCurrentModeId() == kSelectModeId; }));
  Paint();
  Screenshot("escaped");
  EXPECT_EQ(History(), kept);
  std::size_t polygons = 0;
  struct Count : znItemVisitor {
    void VisitItem(znItem& item, const znItemHandle&) override {
      if (dynamic_cast<znNgon*>(&item)) ++*polygons;
    }
    std::size_t* polygons;
  } count;
  count.polygons = &polygons;
  document->Accept(count, false);
  EXPECT_EQ(polygons, 1u);
  EXPECT_EQ(document->undoLevel, 0);
}

}  // namespace znRegularPolygonRoad_test
