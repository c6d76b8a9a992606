// Tests of the quantity renderers at zoom 2: every mark, gap, head and label offset doubles with
// the font (the radius, direction, slope and coordinate renderers; the distance renderers' own
// test holds theirs; the arc dimension keeps its least clearance of 28 device pixels).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "document/znDoc.h"
#include "render/renderers/ItemStyle.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/tests/support/ScaledRecordingDC.h"
#include "render/renderers/znCircleRadiusConstraintImage.h"
#include "render/renderers/znCoordinateMeasureImage.h"
#include "render/renderers/znDirectionConstraintImage.h"
#include "render/renderers/znDirectionMeasureImage.h"

namespace QuantityZoom_test {

class QuantityZoomTest : public RendererFigure {
 protected:
  QuantityZoomTest() : paint(&target) { paint.visibleRect = wxRect(0, 0, 800, 600); }

  static znValuePtr Number(double v) { return MakeValueObject(SymExpression(Real(v))); }

  // The device numbers of one paint, each relative to the device image of the model origin:
  // every point of the logged shapes and texts, then the size of each key's bounds.
  std::vector<double> Painted(znItemImage& image, const std::shared_ptr<znItem>& item) {
    target.Impl().calls.clear();
    // Laid out for this zoom first, as the view does before every paint.
    image.LayOut(&paint, &geometry, item);
    paint.BeginExtentRecording(0);
    image.Draw(&paint, &geometry, item);
    paint.EndExtentRecording();
    const s_point origin = geometry.ModelToDeviceReal(s_point(0, 0));
    const double ox = origin.x.value, oy = origin.y.value;
    std::vector<double> numbers;
    for (std::string call : target.Impl().calls) {
      for (char& c : call) c = c == ',' ? ' ' : c;
      std::istringstream in(call);
      std::vector<std::string> words;
      for (std::string word; in >> word;) words.push_back(word);
      const std::string kind = words.empty() ? "" : words[0];
      std::size_t first = 1, last = words.size();
      if (kind == "Text")
        first = words.size() - 2;  // the place, after the text
      else if (kind == "EllipticArc")
        last = 5;  // the angles stay
      else if (kind != "Line" && kind != "Lines" && kind != "Polygon" && kind != "Arc" &&
               kind != "Ellipse")
        continue;
      const bool sizes = kind == "Ellipse" || kind == "EllipticArc";
      for (std::size_t i = first; i < last; ++i) {
        const double v = std::stod(words[i]);
        const std::size_t at = i - first;
        numbers.push_back(sizes && at >= 2 ? v : v - (at % 2 ? oy : ox));
      }
    }
    for (const auto& [key, shapes] : paint.GetExtentRecorder().GetFiled()) {
      numbers.push_back(shapes.GetBounds().width);
      numbers.push_back(shapes.GetBounds().height);
    }
    return numbers;
  }

  ScaledRecordingDC target;
  tqDC paint;
};

TEST_F(QuantityZoomTest, AtZoomTwoEveryMarkGapAndHeadDoublesWithTheFont) {
  const auto a = document.AddPoint(s_point(0, 0), 0, ZQReal(0));
  const auto c = document.AddPoint(s_point(8, 6), 0, ZQReal(0));
  const auto side = document.AddLineSegment(a, c);
  const auto circle = document.AddCircle(a, document.AddPoint(s_point(5, 0), 0, ZQReal(0)));
  ASSERT_TRUE(side && circle);
  Settle();
  znCircleRadiusConstraintImage radius;
  znDirectionConstraintImage direction;
  znDirectionMeasureImage slope;
  znCoordinateMeasureImage coordinate;
  const struct {
    const char* name;
    znItemImage* image;
    std::function<std::shared_ptr<znItem>()> add;
  } cases[] = {
      {"radius", &radius, [&] { return document.AddCircleRadiusConstraint(circle, Number(5)); }},
      {"direction", &direction,
       [&] { return document.AddDirectionConstraint(side, 1, Number(0.6435011087932844)); }},
      {"slope", &slope,
       [&] { return document.AddDirectionMeasure(side, 0, 1, nullptr, nullptr, false); }},
      {"coordinate", &coordinate,
       [&] { return document.AddCoordinateMeasure(c, 1, nullptr, nullptr, false); }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const std::shared_ptr<znItem> item = k.add();
    ASSERT_NE(item, nullptr);
    SolveAndUpdate();
    if (auto* quantity = dynamic_cast<znItemSymbolicResult*>(item.get())) Finished(*quantity);
    target.Impl().referencePoints = MakeItemFont(*item, &geometry).GetPointSize();
    const std::vector<double> single = Painted(*k.image, item);
    geometry.Zoom(2);
    const std::vector<double> twice = Painted(*k.image, item);
    geometry.Zoom(0.5);
    EXPECT_GT(single.size(), 4u) << "something was drawn";
    ASSERT_EQ(single.size(), twice.size());
    // Within rounding and the label gap's margin of a few fixed pixels: a mark that kept its
    // pixel size would be off by half.
    for (std::size_t i = 0; i < single.size(); ++i)
      EXPECT_NEAR(twice[i], 2 * single[i], std::max(6.0, 0.08 * std::abs(2 * single[i])))
          << i << " of " << single.size();
  }
}

}  // namespace QuantityZoom_test
