// Tests of the proportional point's renderer: the ratio's label and the dimension mark (hidden
// with the symbol), the arrows' side by the path's kind, the label's editor and the mark's
// none, and the checks a typed ratio passes.
#include "render/renderers/znPointProportionalImage.h"

#include <gtest/gtest.h>

#include <string>

#include "document/items/znDisplayProperties.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znPointProportional.h"
#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "engine/parser/AlgebraParser.h"
#include "geometry/solver/gobject_kind.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "toolkit/tests/support/RecordingScreenServices.h"

namespace znPointProportionalImage_test {

class znPointProportionalImageTest : public RendererFigure {
 protected:
  znPointProportionalImageTest() {
    a = Fixed(0, 0);
    b = Fixed(10, 0);
    path = Segment(a, b);
    point = Point(3, 1);
    Settle();
    ratio = std::dynamic_pointer_cast<znPointProportional>(
        document.AddPointProportionality(path, point, MakeValueObject(Parsed(L"1/2"))));
    EXPECT_NE(ratio, nullptr);
    Settle();
  }
  int Count(const char* kind) {
    int n = 0;
    for (const std::string& call : Calls())
      if (call.rfind(kind, 0) == 0) ++n;
    return n;
  }

  std::shared_ptr<znPoint> a, b, point;
  std::shared_ptr<znItem> path;
  std::shared_ptr<znPointProportional> ratio;
  znPointProportionalImage image;
};

TEST_F(znPointProportionalImageTest, TheMarkShowsTheSpanUnlessTheSymbolIsHidden) {
  ASSERT_TRUE(ratio);
  EXPECT_EQ(image.EditTargetIndex(), 1);
  EXPECT_EQ(image.GetLabelFlags(), 0);
  Calls().clear();
  const tqExtentRecorder shown = Record([&] { image.Draw(&dc, &geometry, ratio); });
  const int lines = Count("Line "), polygons = Count("Polygon");
  EXPECT_FALSE(shown.GetKeyBounds(0).IsEmpty());
  EXPECT_FALSE(shown.GetKeyBounds(1).IsEmpty());

  // The extension lines stand across the path, three character widths long, at its start
  // and at the point.
  const double length = geometry.PixelsToModel(GetItemCharWidth(&dc, &geometry, *ratio)).value;
  const znPointProportionalImage::Mark mark = znPointProportionalImage::MakeMark(*ratio, length);
  EXPECT_NEAR(mark.base[0].x.value, 0, 1e-9);
  EXPECT_NEAR(mark.point[0].x.value, 5, 1e-9);
  for (const auto* end : {mark.base, mark.point}) {
    EXPECT_NEAR(end[1].x.value, end[0].x.value, 1e-9);
    EXPECT_NEAR(std::abs(end[1].y.value - end[0].y.value), 3 * length, 1e-9);
    // The arrows run along the path from the extension lines' midpoints.
    EXPECT_NEAR(end[3].y.value, end[2].y.value, 1e-9);
    EXPECT_NEAR(std::abs(end[3].x.value - end[2].x.value), 2 * length, 1e-9);
  }
  EXPECT_EQ(mark.base[1].y.value > 0, mark.point[1].y.value > 0) << "one side of the path";

  znDisplayProperties properties = *ratio->GetDisplayProperties();
  properties.SetHideSymbol(true);
  ratio->SetDisplayProperties(properties);
  Calls().clear();
  const tqExtentRecorder hidden = Record([&] { image.Draw(&dc, &geometry, ratio); });
  // At each end an extension line, the arrow's line and the arrow with its filled head; the
  // label's own strokes (a fraction bar) stay.
  EXPECT_EQ(lines - Count("Line "), 6);
  EXPECT_EQ(polygons - Count("Polygon"), 2);
  EXPECT_TRUE(hidden.GetKeyBounds(0).IsEmpty());
  EXPECT_EQ(hidden.GetKeyBounds(1), shown.GetKeyBounds(1)) << "the label alone";
}

TEST_F(znPointProportionalImageTest, TheArrowsPointInwardOnRoundPathsAndBySlopeOnLinesAndGraphs) {
  const s_point origin(0, 0), right(4, 0);
  const struct {
    std::int32_t kind;
    s_point a, x1;
    bool inside;
  } cases[] = {
      {gk_circle, origin, s_point(0, 1), true},
      {gk_central_conic, origin, s_point(0, -1), true},
      {gk_segment, origin, s_point(0, -1), false},
      {gk_vector, origin, s_point(0, -1), false},
      // A left of P: inside when the extension line goes down (e.y > 0).
      {gk_line, origin, s_point(0, -1), true},
      {gk_line, origin, s_point(0, 1), false},
      {gk_function, origin, s_point(0, -1), true},
      // A right of P: the other way round.
      {gk_line, s_point(6, 0), s_point(6, 1), true},
      {gk_line, s_point(6, 0), s_point(6, -1), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(znPointProportionalImage::ArrowsInside(c.kind, c.a, c.x1, right), c.inside);
  }
}

TEST_F(znPointProportionalImageTest, TheLabelEditsTheRatioAndTheMarkEditsNothing) {
  ASSERT_TRUE(ratio);
  const wxRect bounds(3, 4, 5, 6);
  std::shared_ptr<znItemTarget> label, mark;
  image.CreateTarget(label, ratio, bounds, 1);
  image.CreateTarget(mark, ratio, bounds, 0);
  ASSERT_TRUE(label && mark);
  std::shared_ptr<znEditRequest> request;
  label->CreateEditRequest(request, &document);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->GetKind(), znEditKind::symbolic);
  EXPECT_EQ(request->rect, bounds);
  EXPECT_EQ(request->text, ratio->GetValueText());
  EXPECT_FALSE(request->text.empty());
  mark->CreateEditRequest(request, &document);
  EXPECT_EQ(request, nullptr);
  image.CreateTarget(label, point, bounds, 1);
  EXPECT_EQ(label, nullptr);
}

TEST_F(znPointProportionalImageTest, ATypedRatioIsAFiniteScalarNamingNoMeasurementAndNoEquation) {
  ASSERT_TRUE(ratio);
  const auto measure = AddMeasure<znDistanceMeasure>(a, b, 0);
  SolveAndUpdate();
  const std::wstring name = measure->GetResult(0).name.ToString();
  ASSERT_FALSE(name.empty());
  // Refused with the failing check's message in report mode, silently without it.
  const struct {
    std::wstring typed;
    const char* message;  // null: accepted
  } cases[] = {
      {L"1/4", nullptr},
      {L"t", nullptr},
      {L"x = 2", "Input cannot be an equation."},
      {L"(1, 2)", "Input must be a scalar."},
      {name, "Constraints cannot contain measurement or expression names."},
      {name + L" + 1", "Constraints cannot contain measurement or expression names."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Refusal(image, ratio, Parsed(c.typed.c_str())), c.message ? c.message : "")
        << c.typed;
  EXPECT_NE(image.ValidateEdit(&document, ratio, nullptr, false), 0);
}

}  // namespace znPointProportionalImage_test
