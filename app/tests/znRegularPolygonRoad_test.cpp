// Regular polygons drawn in the program's own frame with the real pointer and keyboard: the count
// typed into the polygon's editor rebuilds the corners about the centre and the first corner the
// pointer placed, for every count a person is likely to type, and its label shows the count.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

#include "app/tests/support/FrameFigureSession.h"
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

}  // namespace znRegularPolygonRoad_test
