// Tests of the area and perimeter measure renderer: a pentagon of side two character widths left
// of the centred label, filled for an area and outlined for a perimeter, at the one place the
// label's rectangle gives; the black pen and the pentagon's brush left selected; the name
// editor a click opens.
#include "render/renderers/znAreaPerimeterMeasureImage.h"

#include <gtest/gtest.h>

#include <string>

#include "document/items/znAreaMeasure.h"
#include "document/items/znCircle.h"
#include "document/items/znPerimeterMeasure.h"
#include "document/znDoc.h"
#include "render/renderers/tests/support/RendererFigure.h"

namespace znAreaPerimeterMeasureImage_test {

class znAreaPerimeterMeasureImageTest : public RendererFigure {
 protected:
  znAreaPerimeterMeasureImageTest() {
    circle = document.AddCircle(Point(0, 0), Point(3, 4));
    Settle();
    area = std::dynamic_pointer_cast<znAreaMeasure>(document.AddAreaMeasure(circle, 1));
    perimeter =
        std::dynamic_pointer_cast<znPerimeterMeasure>(document.AddPerimeterMeasure(circle, 1));
    EXPECT_NE(area, nullptr);
    EXPECT_NE(perimeter, nullptr);
    Settle();
  }
  // Moves the measure so that its label's rectangle starts at device x and its anchor sits at
  // device y.
  void PlaceLabel(znAreaPerimeterMeasure& measure, int x, int y) {
    tqMathStyle style = MakeItemMathStyle(measure, &geometry);
    style.mode = measure.GetResultMode();
    const wxPoint at = geometry.ModelToDevice(measure.GetPosition(false));
    const wxRect rect =
        MeasureResultLabel(&dc, measure.GetResult(0), at, style, image.GetLabelFlags());
    const wxPoint target(at.x + x - rect.x, y);
    measure.SetPosition(s_point((target.x - 400) / 10.0, (300 - target.y) / 10.0), false);
    ASSERT_EQ(geometry.ModelToDevice(measure.GetPosition(false)), target);
  }
  std::vector<std::string> Polygons() {
    std::vector<std::string> found;
    for (const std::string& call : Calls())
      if (call.rfind("Polygon", 0) == 0) found.push_back(call);
    return found;
  }

  std::shared_ptr<znItem> circle;
  std::shared_ptr<znAreaMeasure> area;
  std::shared_ptr<znPerimeterMeasure> perimeter;
  znAreaPerimeterMeasureImage image;
};

TEST_F(znAreaPerimeterMeasureImageTest, BothDrawOnePentagonLeftOfTheLabelFilledOnlyForAnArea) {
  ASSERT_TRUE(area && perimeter);
  ASSERT_EQ(GetItemCharWidth(&dc, &geometry, *area), 8);
  const struct {
    std::shared_ptr<znAreaPerimeterMeasure> measure;
    wxBrushStyle brush;
  } cases[] = {{area, wxBRUSHSTYLE_SOLID}, {perimeter, wxBRUSHSTYLE_TRANSPARENT}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.measure->GetTypeName().ToStdString());
    PlaceLabel(*c.measure, 100, 50);
    Calls().clear();
    const tqExtentRecorder shapes = Record([&] { image.Draw(&dc, &geometry, c.measure); });
    // Side 16 standing on y = 62; its right-most corner 0.309 of a side left of x = 100.
    ASSERT_EQ(Polygons(), std::vector<std::string>{"Polygon 74,62 69,47 82,38 95,47 90,62"});
    EXPECT_EQ(dc.GetPen().GetColour(), *wxBLACK);
    EXPECT_EQ(dc.GetBrush().GetStyle(), c.brush);
    EXPECT_EQ(dc.GetBrush().GetColour(), c.measure->GetDisplayProperties()->GetLineColour(4));
    // The label, the pentagon and the icon make one clickable part.
    EXPECT_TRUE(shapes.GetKeyBounds(0).IsEmpty());
    EXPECT_TRUE(shapes.GetKeyBounds(1).Contains(wxPoint(80, 50)));
    // Moving the label moves the pentagon with it.
    c.measure->SetPosition(c.measure->GetPosition(false) + s_vector(3, -2), false);
    Calls().clear();
    image.Draw(&dc, &geometry, c.measure);
    EXPECT_EQ(Polygons(), std::vector<std::string>{"Polygon 104,82 99,67 112,58 125,67 120,82"});
  }
}

TEST_F(znAreaPerimeterMeasureImageTest, AClickEditsTheOutputNameAndOtherItemsDrawNothing) {
  ASSERT_TRUE(area && perimeter);
  EXPECT_EQ(image.EditTargetIndex(), -1);
  EXPECT_EQ(image.GetLabelFlags(), 3);
  const wxRect bounds(3, 4, 5, 6);
  for (const std::shared_ptr<znItem>& item :
       {std::shared_ptr<znItem>(area), std::shared_ptr<znItem>(perimeter)}) {
    std::shared_ptr<znItemTarget> target;
    image.CreateTarget(target, item, bounds, 1);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->index, -1);
    std::shared_ptr<znEditRequest> request;
    target->CreateEditRequest(request, &document);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->GetKind(), znEditKind::output_name);
    EXPECT_EQ(request->rect, bounds);
    EXPECT_EQ(request->item.lock(), item);
  }
  Calls().clear();
  image.Draw(&dc, &geometry, circle);
  image.Draw(&dc, &geometry, znItemHandle());
  EXPECT_TRUE(Calls().empty());
}

}  // namespace znAreaPerimeterMeasureImage_test
