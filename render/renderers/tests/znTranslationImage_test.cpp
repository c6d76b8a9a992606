// Tests of the translation renderer: nothing without a vector parent, a long vector's arrow at
// 0.4 of its length and the same number of pixels to its left at any model scale and zoom, a
// short vector's head, and the arrow's fill from the constraint category.
#include "render/renderers/znTranslationImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "document/items/znTransform.h"
#include "render/renderers/tests/support/LoggedNumbers.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/tests/support/ScaledRecordingDC.h"

namespace znTranslationImage_test {

class znTranslationImageTest : public RendererFigure {
 protected:
  std::shared_ptr<znTranslation> Translation(double x0, double y0, double x1, double y1) {
    const auto p = Point(x0, y0), q = Point(x1, y1);
    vector =
        Add<znVector>(Engine().add_vector(p->GetGeometry().Get(), q->GetGeometry().Get(), false));
    Settle();
    const gobject_ptr object = Engine().add_translation(vector->GetGeometry().Get());
    EXPECT_TRUE(object);
    auto item = AddItem(std::make_shared<znTranslation>(object, vector));
    Settle();
    return item;
  }
  static std::vector<std::vector<int>> Logged(const std::vector<std::string>& calls,
                                              const std::string& kind) {
    return LoggedNumbers(calls, kind);
  }

  std::shared_ptr<znVector> vector;
  znTranslationImage image;
};

TEST_F(znTranslationImageTest, WithoutAVectorParentNothingIsDrawn) {
  const auto item = Translation(0, 0, 4, 0);
  const auto a = Point(0, 2), b = Point(4, 2);
  const auto segment = Segment(a, b);
  Settle();
  const auto onSegment = AddItem(std::make_shared<znTranslation>(item->GetGeometry(), segment));
  const auto orphan = AddItem(std::make_shared<znTranslation>(item->GetGeometry(), znItemHandle()));
  for (const auto& other : {onSegment, orphan}) {
    Calls().clear();
    const tqExtentRecorder shapes = Record([&] { image.Draw(&dc, &geometry, other); });
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(shapes.GetBounds().IsEmpty());
  }
  const tqExtentRecorder shapes = Record([&] { image.Draw(&dc, &geometry, item); });
  EXPECT_FALSE(shapes.GetKeyBounds(0).IsEmpty());
  EXPECT_EQ(image.EditTargetIndex(), 1);
}

TEST_F(znTranslationImageTest, ALongVectorsArrowIsFourTenthsOfItAndAsFarToItsLeftAtAnyScale) {
  double gap = -1;
  for (double scale : {12.7, 127.0}) {
    for (double zoom : {1.0, 4.0}) {
      SCOPED_TRACE(testing::Message() << scale << " " << zoom);
      FakeWindowGeometry scaled;
      scaled.SetResolution(wxSize(96, 96));
      ASSERT_TRUE(scaled.SetModelScale(scale));
      scaled.Zoom(zoom);
      scaled.CentreOn(s_point(0, 0));
      scaled.UpdateVisibleRegion();
      // About 200 pixels long on screen.
      const double half = 100 / (scale * zoom * 96 / 25.4);
      const auto item = Translation(-half, 0, half, 0);
      Calls().clear();
      image.Draw(&dc, &scaled, item);
      const auto shafts = Logged(Calls(), "Line");
      const auto heads = Logged(Calls(), "Polygon");
      ASSERT_EQ(shafts.size(), 1u);
      ASSERT_EQ(heads.size(), 1u);
      const s_point tail = scaled.ModelToDeviceReal(s_point(-half, 0));
      const s_point head = scaled.ModelToDeviceReal(s_point(half, 0));
      const double length = head.x.value - tail.x.value;
      // Pointing the vector's way, 0.4 of its length, centred on its middle.
      EXPECT_NEAR(shafts[0][2] - shafts[0][0], 0.4 * length, 1.5);
      EXPECT_NEAR((shafts[0][2] + shafts[0][0]) / 2.0, (tail.x.value + head.x.value) / 2, 1.5);
      EXPECT_EQ(shafts[0][1], shafts[0][3]);
      EXPECT_EQ(heads[0][0], shafts[0][2]);
      // Left of the vector, which runs to the right: above it on screen.
      const double above = tail.y.value - shafts[0][1];
      EXPECT_GT(above, 3);
      if (gap < 0) gap = above;
      EXPECT_NEAR(above, gap, 1.0);
      document.itemSet->Remove(item);
    }
  }
  // 0.1 of a unit at the default scale and zoom 1, in pixels.
  EXPECT_NEAR(gap, 0.1 * 12.7 * 96 / 25.4, 1.0);
}

TEST_F(znTranslationImageTest, AShortVectorKeepsItsHeadAndTheFillIsTheConstraintsLineColour) {
  ScaledRecordingDC scaled;
  tqDC paint(&scaled);
  paint.visibleRect = wxRect(0, 0, 800, 600);
  const auto item = Translation(0, 0, 0.5, 0);
  znDisplayProperties own;
  own.SetLineColour(wxColour(10, 200, 30));
  item->SetDisplayProperties(own);
  const tqExtentRecorder shapes = [&] {
    paint.BeginExtentRecording(0);
    image.Draw(&paint, &geometry, item);
    paint.EndExtentRecording();
    return paint.GetExtentRecorder();
  }();
  const auto heads = Logged(scaled.Impl().calls, "Polygon");
  ASSERT_EQ(heads.size(), 1u);
  EXPECT_FALSE(shapes.GetKeyBounds(0).IsEmpty());
  // The tip is 0.35 along the vector (its middle plus a fifth of it), a little above it.
  EXPECT_NEAR(heads[0][0], 400 + 10 * 0.35, 1.5);
  EXPECT_LT(heads[0][1], 300);
  const std::string fill = "Fill " + ScaledRecordingDCImpl::Html(own.GetLineColour(3));
  int fills = 0;
  for (const std::string& call : scaled.Impl().calls) fills += call == fill ? 1 : 0;
  EXPECT_EQ(fills, 1);
}

}  // namespace znTranslationImage_test
