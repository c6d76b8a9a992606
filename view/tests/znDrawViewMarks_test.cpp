// The marks a paint leaves out: a hidden incidence is never drawn faded in the hide/show mode,
// while other hidden items are; a graph document draws no incidence at all.
#include <gtest/gtest.h>

#include <memory>

#include <wx/dcmemory.h>

#include "document/items/znIncidence.h"
#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"
#include "render/drawing/tqDC.h"
#include "toolkit/wxGCDCEx.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/znDrawView.h"
#include "view/znDrawVisitor.h"
#include "view/znItemExtentStore.h"

namespace {

class DrawViewMarksIncidenceFinder final : public znItemVisitor {
 public:
  void VisitIncidence(znIncidence&, const znItemHandle& self) override { found = self.lock(); }
  std::shared_ptr<znItem> found;
};

class DrawViewMarksTest : public FigureViewTest {
 protected:
  // A point placed on a segment, with its incidence, the point selected.
  void SetUp() override {
    FigureViewTest::SetUp();
    if (HasFatalFailure()) return;
    const auto a = PointAt({200, 300}), b = PointAt({500, 300});
    segment = document->AddLineSegment(a, b);
    ASSERT_NE(segment, nullptr);
    point = document->AddPointOnObjects(Model({350, 300}), segment->GetGeometry(), gobject_ptr(),
                                        ZQReal(0));
    ASSERT_NE(point, nullptr);
    DrawViewMarksIncidenceFinder finder;
    document->Accept(finder, false);
    incidence = finder.found;
    ASSERT_NE(incidence, nullptr);
    // An incidence shows while its point is selected.
    document->SetItemsSelected({point}, true, true);
  }
  // One measuring pass, hidden items faded or left out.
  void Measure(bool ghostHidden) {
    wxBitmap bitmap(800, 600, 24);
    wxMemoryDC memory(bitmap);
    {
      wxGCDCEx context(memory);
      tqDC dc(&context);
      dc.visibleRect = wxRect(0, 0, 800, 600);
      dc.IsDrawing = false;
      view->itemExtents.Clear();
      znDrawVisitor measure(view, &dc, znDrawVisitor::measuring, ghostHidden);
      document->Accept(measure, 1);
    }
    memory.SelectObject(wxNullBitmap);
  }
  bool Recorded(const std::shared_ptr<znItem>& item) const {
    return view->itemExtents.Find(item) != nullptr;
  }
  std::shared_ptr<znItem> segment, point, incidence;
};

TEST_F(DrawViewMarksTest, AHiddenIncidenceIsNeverFadedInWhileOtherHiddenItemsAre) {
  Measure(false);
  EXPECT_TRUE(Recorded(incidence));
  ASSERT_EQ(document->SetItemHidden(incidence, true), 1);
  ASSERT_EQ(document->SetItemHidden(segment, true), 1);
  Measure(false);
  EXPECT_FALSE(Recorded(incidence));
  EXPECT_FALSE(Recorded(segment));
  // The hide/show mode's paint: the segment faded in, the incidence still not.
  Measure(true);
  EXPECT_TRUE(Recorded(segment));
  EXPECT_FALSE(Recorded(incidence));
}

TEST_F(DrawViewMarksTest, AGraphDocumentDrawsNoIncidence) {
  document->documentType = 1;
  Measure(false);
  EXPECT_TRUE(Recorded(point));
  EXPECT_FALSE(Recorded(incidence));
  document->documentType = 0;
  Measure(false);
  EXPECT_TRUE(Recorded(incidence));
}

}  // namespace
