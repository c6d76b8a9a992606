// Tests of the rotation and dilation renderers: the dilation's four arms of 2.5 character
// widths with heads one width long and 0.8 half-wide, the rotation's arc of radius three widths
// open at the bottom with its head of 1.8 widths at any zoom; each value label's place above the
// item's position, and the value editor every click opens with its checks.
#include "render/renderers/znCentralTransformImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "document/items/znDistanceMeasure.h"
#include "document/items/znTransform.h"
#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "render/renderers/tests/support/LoggedNumbers.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/tests/support/ScaledRecordingDC.h"
#include "toolkit/tests/support/RecordingScreenServices.h"

namespace znCentralTransformImage_test {

class znCentralTransformImageTest : public RendererFigure {
 protected:
  znCentralTransformImageTest() {
    const auto a = Fixed(4, 1), b = Fixed(4, 2);
    centre = Fixed(2, -1);
    rotationCentre = Fixed(1, 2);
    Settle();
    dilation = std::dynamic_pointer_cast<znDilation>(
        document.AddDilation({a}, centre, MakeValueObject(SymExpression(Real(1.5)))));
    rotation = std::dynamic_pointer_cast<znRotation>(
        document.AddRotation({b}, rotationCentre, MakeValueObject(SymExpression(Real(M_PI / 2)))));
    EXPECT_TRUE(dilation && rotation);
    Settle();
  }

  // Each transform with its renderer, the label's rise above the item's position, whether its
  // value is an angle and how its value's text begins.
  struct Case {
    znItemImage& image;
    std::shared_ptr<znCentralTransform> item;
    double rise;
    bool angle;
    wxString text;
  };
  std::vector<Case> Cases() {
    return {{dilationImage, dilation, RecordingDCImpl::kCharHeight - 2.5, false, L"1.5"},
            {rotationImage, rotation, RecordingDCImpl::kCharHeight, true, L"1.57"}};
  }

  std::shared_ptr<znPoint> centre, rotationCentre;
  std::shared_ptr<znDilation> dilation;
  std::shared_ptr<znRotation> rotation;
  znDilationImage dilationImage;
  znRotationImage rotationImage;
};

TEST_F(znCentralTransformImageTest, WithWidthEightTheArmsAreTwentyAndTheHeadsEightLongSixHalfWide) {
  ASSERT_NE(dilation, nullptr);
  ASSERT_EQ(GetItemCharWidth(&dc, &geometry, *dilation), 8);
  Calls().clear();
  const tqExtentRecorder shapes = Record([&] { dilationImage.Draw(&dc, &geometry, dilation); });
  // The centre (2, -1) is device (420, 310), drawn a pixel higher.
  const int cx = 420, cy = 309;
  const auto heads = LoggedNumbers(Calls(), "Polygon");
  ASSERT_EQ(heads.size(), 4u);
  int seen = 0;
  for (const auto& head : heads) {
    ASSERT_EQ(head.size(), 6u);
    const int dx = head[0] - cx, dy = head[1] - cy;
    // The tip ends an arm along an axis, 20 pixels out.
    EXPECT_EQ(std::abs(dx) + std::abs(dy), 20) << dx << "," << dy;
    EXPECT_TRUE(dx == 0 || dy == 0);
    seen |= dx > 0 ? 1 : dx < 0 ? 2 : dy > 0 ? 4 : 8;
    // The base 8 back from the tip and 12 across.
    const double ux = dx / 20.0, uy = dy / 20.0;
    for (int i : {2, 4}) {
      EXPECT_NEAR((head[0] - head[i]) * ux + (head[1] - head[i + 1]) * uy, 8, 1);
      EXPECT_NEAR(std::abs((head[i] - head[0]) * uy - (head[i + 1] - head[1]) * ux), 6, 1);
    }
  }
  EXPECT_EQ(seen, 15);
  // Each arm once as a segment and once as its arrow's shaft, all from the centre.
  const auto lines = LoggedNumbers(Calls(), "Line");
  EXPECT_EQ(lines.size(), 8u);
  for (const auto& l : lines) {
    const bool fromCentre = (l[0] == cx && l[1] == cy) || (l[2] == cx && l[3] == cy);
    EXPECT_TRUE(fromCentre);
    EXPECT_EQ(std::abs(l[2] - l[0]) + std::abs(l[3] - l[1]), 20);
  }
  EXPECT_FALSE(shapes.GetKeyBounds(0).IsEmpty());
}

TEST_F(znCentralTransformImageTest, TheArcAndItsHeadFollowTheCharacterWidthAtAnyZoom) {
  ScaledRecordingDC scaled;
  tqDC paint(&scaled);
  paint.visibleRect = wxRect(0, 0, 800, 600);
  ASSERT_NE(rotation, nullptr);
  znDisplayProperties own;
  own.SetLineColour(wxColour(10, 200, 30));
  rotation->SetDisplayProperties(own);
  scaled.Impl().referencePoints = MakeItemFont(*rotation, &geometry).GetPointSize();
  for (double zoom : {1.0, 2.0, 3.0}) {
    SCOPED_TRACE(zoom);
    if (zoom > 1) geometry.Zoom(zoom / (zoom - 1));
    const int w = GetItemCharWidth(&paint, &geometry, *rotation);
    ASSERT_EQ(w, static_cast<int>(8 * zoom));
    scaled.Impl().calls.clear();
    rotationImage.Draw(&paint, &geometry, rotation);
    const auto arcs = LoggedNumbers(scaled.Impl().calls, "Arc");
    const auto heads = LoggedNumbers(scaled.Impl().calls, "Polygon");
    ASSERT_EQ(arcs.size(), 1u);
    ASSERT_EQ(heads.size(), 1u);
    const s_point c = geometry.ModelToDeviceReal(rotationCentre->GetAnchorPoint());
    const auto& arc = arcs[0];
    EXPECT_NEAR(arc[4], c.x.value, 1);
    EXPECT_NEAR(arc[5], c.y.value, 1);
    // From the lower right to the lower left, both 45 degrees below the centre.
    const double r = std::floor(3 * w);
    EXPECT_NEAR(arc[0] - c.x.value, r / std::sqrt(2.0), 1.5);
    EXPECT_NEAR(arc[1] - c.y.value, r / std::sqrt(2.0), 1.5);
    EXPECT_NEAR(arc[2] - c.x.value, -r / std::sqrt(2.0), 1.5);
    EXPECT_NEAR(arc[3] - c.y.value, r / std::sqrt(2.0), 1.5);
    // The head's tip ends the arc; its barbs reach back up and to the left.
    const auto& head = heads[0];
    ASSERT_EQ(head.size(), 6u);
    EXPECT_EQ(head[0], arc[2]);
    EXPECT_EQ(head[1], arc[3]);
    const double length = std::floor(1.8 * w);
    for (int i : {2, 4}) {
      EXPECT_NEAR(std::hypot(head[i] - head[0], head[i + 1] - head[1]), length, 1.5);
      EXPECT_LT(head[i + 1], head[1]);
    }
  }
  // The head takes the constraints' line colour, whoever the item is.
  int fills = 0;
  for (const std::string& call : scaled.Impl().calls)
    fills += call == "Fill " + ScaledRecordingDCImpl::Html(own.GetLineColour(3)) ? 1 : 0;
  EXPECT_EQ(fills, 1);
}

TEST_F(znCentralTransformImageTest, TheLabelRisesAboveThePositionUnderIndexOneInEitherMode) {
  for (const Case& c : Cases()) {
    ASSERT_NE(c.item, nullptr);
    SCOPED_TRACE(c.item->GetTypeName().ToStdString());
    for (int mode : {0, 1}) {
      SCOPED_TRACE(mode);
      c.item->SetValueMode(mode);
      const tqExtentRecorder shapes = Record([&] { c.image.Draw(&dc, &geometry, c.item); });
      const wxRect label = shapes.GetKeyBounds(1);
      ASSERT_FALSE(label.IsEmpty());
      const wxPoint at = geometry.ModelToDevice(c.item->GetPosition(false));
      EXPECT_NEAR(label.GetLeft(), at.x, 1);
      EXPECT_NEAR(at.y - label.GetTop(), c.rise, 1);
      EXPECT_FALSE(shapes.GetKeyBounds(0).IsEmpty());
    }
  }
  // Without its centre the label stays and the symbol goes.
  const auto dilated = AddItem(
      std::make_shared<znDilation>(dilation->GetGeometry(), znItemHandle(), dilation->value));
  const auto rotated = AddItem(
      std::make_shared<znRotation>(rotation->GetGeometry(), znItemHandle(), rotation->value));
  for (const auto& orphan :
       {std::pair<znItemImage*, std::shared_ptr<znItem>>(&dilationImage, dilated),
        {&rotationImage, rotated}}) {
    Calls().clear();
    const tqExtentRecorder alone =
        Record([&] { orphan.first->Draw(&dc, &geometry, orphan.second); });
    EXPECT_FALSE(alone.GetKeyBounds(1).IsEmpty());
    EXPECT_TRUE(alone.GetKeyBounds(0).IsEmpty());
    EXPECT_TRUE(LoggedNumbers(Calls(), "Polygon").empty());
  }
}

TEST_F(znCentralTransformImageTest, EveryClickOpensTheValuesEditorAndTypedValuesAreChecked) {
  const auto measure = AddMeasure<znDistanceMeasure>(centre, Point(0, 0), 0);
  const struct {
    SymExpression value;
    const char* message;  // null: accepted
  } checks[] = {
      {Typed(L"2"), nullptr},
      {Typed(L"-0.5"), nullptr},
      {Typed(L"k+1"), nullptr},
      {Typed(L"30"), nullptr},
      {Typed(L"-45"), nullptr},
      {SymExpression::MakeVector(Typed(L"1"), Typed(L"2")), "Input must be a scalar."},
      {Typed(measure->GetNameString().ToStdWstring().c_str()),
       "Constraints cannot contain measurement or expression names."},
      {Typed(L"k=2"), "Input cannot be an equation."},
      {Typed(L"x=30"), "Input cannot be an equation."},
  };
  const wxRect bounds(5, 6, 7, 8);
  EXPECT_EQ(dilation->GetValueText(), L"1.5");
  for (const Case& c : Cases()) {
    ASSERT_NE(c.item, nullptr);
    SCOPED_TRACE(c.item->GetTypeName().ToStdString());
    EXPECT_EQ(c.image.EditTargetIndex(), 1);
    for (int index : {0, 1, 5}) {
      const auto request = WholeItemRequest(c.image, c.item, bounds, index);
      ASSERT_NE(request, nullptr);
      EXPECT_EQ(request->GetKind(), znEditKind::symbolic);
      EXPECT_EQ(request->isAngle, c.angle);
      EXPECT_EQ(request->text, c.item->GetValueText());
      EXPECT_EQ(request->text.substr(0, c.text.size()), c.text);
    }
    std::shared_ptr<znItemTarget> target;
    c.image.CreateTarget(target, centre, bounds, 1);
    EXPECT_EQ(target, nullptr);

    for (const auto& check : checks)
      EXPECT_EQ(Refusal(c.image, c.item, check.value), check.message ? check.message : "")
          << check.value.AsString(15);
  }
}

}  // namespace znCentralTransformImage_test
