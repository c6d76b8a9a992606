// Redrawing one item at once: its record follows where it now is, and it keeps its place in the
// drawing order, so the item above it is still picked first.
#include <gtest/gtest.h>

#include <memory>

#include <wx/dcmemory.h>

#include "document/znDoc.h"
#include "geometry/solver/gpoint.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/znViewGeometry.h"
#include "render/renderers/znItemTarget.h"
#include "toolkit/wxGCDCEx.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/znDrawView.h"
#include "view/znItemExtentStore.h"

namespace {

using DrawViewRedrawItemTest = FigureViewTest;

TEST_F(DrawViewRedrawItemTest, TheRecordFollowsTheItemWhichKeepsItsPlaceInTheOrder) {
  const auto below = PointAt({300, 300});
  const auto above = PointAt({300, 300});
  ASSERT_NE(below, nullptr);
  ASSERT_NE(above, nullptr);
  ASSERT_NE(below, above);
  Paint();
  ASSERT_EQ(view->PickTarget({300, 300}, 3, 0)->item.lock(), above);
  const wxRect before = view->itemExtents.Find(below)->bounds;

  // The lower point moves two pixels and is drawn again alone.
  gpoint* point = as_gpoint(below->GetGeometry().Get());
  ASSERT_NE(point, nullptr);
  point->set_position(Model({302, 300}));
  wxBitmap bitmap(800, 600, 24);
  wxMemoryDC memory(bitmap);
  {
    wxGCDCEx context(memory);
    tqDC dc(&context);
    dc.visibleRect = wxRect(0, 0, 800, 600);
    view->RedrawItem(dc, below);
  }
  memory.SelectObject(wxNullBitmap);
  const wxRect after = view->itemExtents.Find(below)->bounds;
  EXPECT_EQ(after.GetTopLeft(), before.GetTopLeft() + wxPoint(2, 0));
  EXPECT_EQ(view->itemExtents.GetCount(), 2u);
  // Still below: where both lie the upper one wins; where only it lies, the moved one.
  EXPECT_EQ(view->PickTarget({301, 300}, 3, 0)->item.lock(), above);
  EXPECT_EQ(view->PickTarget({306, 300}, 2, 0)->item.lock(), below);
}

}  // namespace
