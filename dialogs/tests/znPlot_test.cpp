// Tests of the plot window and its curves: pixels and plot points, the sampling target, the
// padded ranges, curves re-sampled at every drawing without touching the figure, their labels,
// the trace search and the hidden windows the plot boxes draw through.
#include "dialogs/znPlot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/znPlotBoxPainter.h"
#include "engine/nodes/RVVariable.h"
#include "engine/parser/AlgebraParser.h"
#include "render/drawing/FormulaBitmaps.h"
#include "render/drawing/tests/support/RecordingDC.h"

namespace znPlot_test {

znResult Named(const wchar_t* name, const wchar_t* text) {
  AlgebraParser parser(1);
  znResult result(MakeValueObject(parser.Parse(text, false)), znResult::kComplete);
  result.name = ZQName(CEString(name));
  return result;
}

// The polylines a recording holds, each as its points.
std::vector<std::vector<wxPoint>> Polylines(const std::vector<std::string>& calls) {
  std::vector<std::vector<wxPoint>> lines;
  for (const std::string& call : calls) {
    // rfind with position 0 can match at the start alone, which makes it a test for a prefix.
    if (call.rfind("Lines ", 0) != 0) continue;
    std::istringstream in(call.substr(6));
    std::vector<wxPoint> points;
    for (std::string pair; in >> pair;) {
      const auto comma = pair.find(',');
      points.emplace_back(std::stoi(pair.substr(0, comma)), std::stoi(pair.substr(comma + 1)));
    }
    lines.push_back(points);
  }
  return lines;
}

std::vector<std::string> Texts(const std::vector<std::string>& calls) {
  std::vector<std::string> texts;
  for (const std::string& call : calls)
    if (call.rfind("Text ", 0) == 0) texts.push_back(call);
  return texts;
}

TEST(PlotCoordinates, PixelsArePlotPositionsPlusAHalfTruncatedTowardZero) {
  const wxRect area(0, 0, 200, 100);
  // About the centre (5, 2.5) at 20 pixels a unit, x = 0 lies 5 · 20 = 100 pixels left of column
  // 100, and y = 0 lies 50 pixels below row 50. The plot's y grows upwards and the pixel's
  // downwards.
  EXPECT_EQ(PlotToPixelInArea({0, 0}, area, 5, 2.5, 20, 20), wxPoint(0, 100));
  EXPECT_EQ(PlotToPixelInArea({10, 5}, area, 5, 2.5, 20, 20), wxPoint(200, 0));
  EXPECT_EQ(PixelToPlotInArea(wxPoint(0, 0), area, 5, 2.5, 20, 20), wxRealPoint(0, 5));
  EXPECT_EQ(PixelToPlotInArea(wxPoint(200, 100), area, 5, 2.5, 20, 20), wxRealPoint(10, 0));
  // At scale 1 about (100, 50) a plot point's pixel is the point itself plus one half.
  const struct {
    double x, y;
    wxPoint pixel;
  } cases[] = {{199.5, 100.5, wxPoint(200, 0)}, {199.49, 100.49, wxPoint(199, 0)},
               {-0.5, -0.5, wxPoint(0, 101)},   {-0.6, 101, wxPoint(0, 0)},
               {-1.5, 101.6, wxPoint(-1, -1)},  {1e300, -1e300, wxPoint(1 << 30, 1 << 30)}};
  // Truncation shows below zero: -0.6 + 0.5 = -0.1 becomes 0, where rounding down would give -1.
  // The huge values stop at 2^30 because converting a double beyond the range of int is undefined;
  // -1e300 in y ends at the positive limit since y is flipped.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(PlotToPixelInArea({c.x, c.y}, area, 100, 50, 1, 1), c.pixel);
  }
  // The area's corner moves the pixels; a zero scale divides nothing.
  EXPECT_EQ(PlotToPixelInArea({0, 0}, wxRect(10, 20, 200, 100), 5, 2.5, 20, 20), wxPoint(10, 120));
  // A zero in one scale sends the whole point to the middle of the area: y has a valid scale of 20
  // and would give 40 by itself, but 50 is expected.
  EXPECT_EQ(PlotToPixelInArea({3, 3}, area, 5, 2.5, 0, 20), wxPoint(100, 50));
  // In the other direction a zero scale yields the centre of the view.
  EXPECT_EQ(PixelToPlotInArea(wxPoint(7, 7), area, 5, 2.5, 0, 0), wxRealPoint(5, 2.5));
}

TEST(PlotTarget, SeesTheAreasRegionAndKeepsOnlyFiniteNearbyPieces) {
  RecordingDC dc;
  znPlotTarget target(&dc, wxRect(0, 0, 200, 100), s_point(ZQReal(5.0), ZQReal(2.5)), ZQReal(20.0),
                      ZQReal(20.0));
  // One pixel in plot units, 1 / 20. The 200 by 100 pixels then cover 10 by 5 units about (5,
  // 2.5).
  EXPECT_DOUBLE_EQ(target.Resolution().value, 0.05);
  const s_region region = target.VisibleRegion();
  EXPECT_DOUBLE_EQ(region.left.value, 0);
  EXPECT_DOUBLE_EQ(region.bottom.value, 0);
  EXPECT_DOUBLE_EQ(region.right.value, 10);
  EXPECT_DOUBLE_EQ(region.top.value, 5);
  const double inf = std::numeric_limits<double>::infinity();
  const s_point good(ZQReal(1.0), ZQReal(1.0));
  const s_point bad[] = {s_point(ZQReal(inf), ZQReal(1.0)),
                         s_point(ZQReal(1.0), ZQReal(std::nan(""))),
                         s_point(ZQReal(1.0), ZQReal(2e7)), s_point(ZQReal(-2e7), ZQReal(1.0)),
                         s_point(ZQReal(1.0), ZQReal(ZQReal::PlusInfinity))};
  // Each bad point is tried as the end and as the start, since both ends of a piece have to be
  // checked. Infinity comes in two forms, the double's own and ZQReal's.
  for (const s_point& p : bad) {
    target.DrawSegment(good, p, ZQReal(0.0), ZQReal(1.0));
    target.DrawSegment(p, good, ZQReal(0.0), ZQReal(1.0));
  }
  EXPECT_TRUE(target.TakeSegments().empty());
  // A y of 9e6 is far outside the area and still kept, while 2e7 was dropped: the bound concerns
  // absurd distances, not visibility.
  target.DrawSegment(good, s_point(ZQReal(2.0), ZQReal(9e6)), ZQReal(0.0), ZQReal(1.0));
  EXPECT_EQ(target.TakeSegments().size(), 1u);
}

TEST(PlotRange, IsPaddedByATwentiethOrToOneEitherSide) {
  const struct {
    double min, max, low, high;
  } cases[] = {{0, 10, -0.5, 10.5}, {3, 3, 2, 4}, {0, 0, -1, 1}};
  // PadRange changes both numbers in place. 0 to 10 grows by 10 / 20 = 0.5 at either end; a range
  // without extent has nothing to take a share of, so 3 to 3 becomes 2 to 4.
  for (const auto& c : cases) {
    ZQReal min(c.min), max(c.max);
    PadRange(min, max);
    EXPECT_DOUBLE_EQ(min.value, c.low) << c.min;
    EXPECT_DOUBLE_EQ(max.value, c.high) << c.max;
  }
}

// A curve of d over a drawn into a recording of a 200 by 100 area.
class CurveTest : public ::testing::Test {
 protected:
  // Each drawing gets its own recording, so the calls returned belong to this one view. The curve
  // is passed by reference and keeps the segments sampled last for the test to look at.
  std::vector<std::string> Draw(znVariablePlot& curve, double cx, double cy, double sx, double sy) {
    RecordingDC dc;
    curve.PlotInArea(dc, area, cx, cy, sx, sy, 255);
    return dc.Calls();
  }
  const wxRect area = wxRect(0, 0, 200, 100);
};

TEST_F(CurveTest, AParabolaIsOnePolylineOnTheCurveResampledAfterAZoom) {
  const znResult d = Named(L"d", L"a^2");
  SymScalar a;
  const SymScalar expression = GetValueExpression(d.GetOriginalValue()).Object()->AsScalar();
  ASSERT_TRUE(FindNamedVariable(expression, L"a", a));
  // The variable gets a value before the curve exists; the end of the test checks that sampling
  // over -2 to 2 has left this 3 in place.
  a.SetValue(ZQReal(3.0));
  znVariablePlot curve(L"a", L"d", d, -2, 2);
  // The estimated extremes 0 and 4, padded.
  EXPECT_NEAR(curve.GetMinY(), -0.2, 0.1);
  EXPECT_NEAR(curve.GetMaxY(), 4.2, 0.3);
  // Plot x from -2 to 2 and y from 0 to 4.
  const auto onCurve = [&](const std::vector<wxPoint>& line, double cx, double cy, double sx,
                           double sy) {
    for (const wxPoint& p : line) {
      double nearest = 1e9;
      // Rounding x to a whole pixel can move a steep curve by more than the tolerance: near x = 2
      // one column of 1/50 unit changes y by 0.08, which is 2 pixels at a scale of 25. The
      // neighbouring columns are therefore tried too and the smallest vertical miss counts.
      for (int dx = -1; dx <= 1; ++dx) {
        const wxRealPoint q = PixelToPlotInArea(wxPoint(p.x + dx, p.y), area, cx, cy, sx, sy);
        nearest = std::min(nearest, std::abs(q.y * q.y * 0 + q.x * q.x - q.y) * sy);
      }
      EXPECT_LE(nearest, 1.5) << p.x << "," << p.y;
    }
  };
  const auto wide = Polylines(Draw(curve, 0, 2, 50, 25));
  ASSERT_EQ(wide.size(), 1u);
  onCurve(wide[0], 0, 2, 50, 25);
  // Counts the points of a line that lie in the columns lo to hi, both included.
  const auto inside = [](const std::vector<wxPoint>& line, int lo, int hi) {
    int n = 0;
    for (const wxPoint& p : line) n += p.x >= lo && p.x <= hi;
    return n;
  };
  // Twice the scales about (0, 0.5): x from -1 to 1, which was the middle half before.
  const auto zoomed = Polylines(Draw(curve, 0, 0.5, 100, 50));
  ASSERT_EQ(zoomed.size(), 1u);
  onCurve(zoomed[0], 0, 0.5, 100, 50);
  // Columns 50 to 150 of the wide view hold the same piece of curve that now fills the area. More
  // points than before means that it was sampled anew and not just stretched.
  EXPECT_GT(zoomed[0].size(), static_cast<std::size_t>(inside(wide[0], 50, 150)));
  // The segments now cover the visible x from -1 to 1 alone; the tiny margin allows for rounding.
  for (const znCachedSegment& s : curve.Segments()) {
    EXPECT_GE(s.start.x.value, -1 - 1e-9);
    EXPECT_LE(s.end.x.value, 1 + 1e-9);
  }
  // The samples went through the variable without leaving a value in it.
  const auto* node = dynamic_cast<const RVVariable*>(a.Node());
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->OwnValue().value, 3);
  // Evaluating a copy again must give 3² = 9, so no sampled value is left behind in the variable
  // the expression refers to.
  SymScalar fresh = expression;
  fresh.Reevaluate();
  EXPECT_EQ(fresh.Value().value, 9);
}

TEST_F(CurveTest, APoleBreaksTheCurveAndIsNeverCrossed) {
  znVariablePlot curve(L"a", L"e", Named(L"e", L"1/a"), -5, 5);
  // The view is centred on 0, so the pole of 1/a lies at pixel column 100.
  const auto lines = Polylines(Draw(curve, 0, 0, 20, 20));
  ASSERT_GE(lines.size(), 2u);
  bool left = false, right = false;
  for (const auto& line : lines) {
    for (std::size_t i = 1; i < line.size(); ++i) {
      const int lo = std::min(line[i - 1].x, line[i].x), hi = std::max(line[i - 1].x, line[i].x);
      // A piece may touch column 100 but not have its ends on either side of it, which would draw
      // a false line from one branch to the other.
      EXPECT_FALSE(lo < 100 && hi > 100) << lo << " " << hi;
    }
    // Both branches must be present, otherwise a curve that draws one half alone would pass the
    // test above.
    left = left || line.front().x < 100;
    right = right || line.back().x > 100;
  }
  EXPECT_TRUE(left && right);
}

TEST_F(CurveTest, TheLabelIsTypesetBesideTheCurveOrTheLastPieceAndNeedsTwoPieces) {
  const znResult d = Named(L"d[1]", L"a");
  znVariablePlot curve(L"a", L"d[1]", d, -5, 5);
  curve.SetFont(wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
  const auto texts = Texts(Draw(curve, 0, 0, 20, 10));
  // The name d[1] is typeset as a base and a subscript, so it arrives as two text calls, the
  // second to the right of the first and lower.
  ASSERT_EQ(texts.size(), 2u);
  int x0, y0, x1, y1;
  char base[8], sub[8];
  // The width 7 leaves room for the terminating zero in the eight-character buffers.
  ASSERT_EQ(std::sscanf(texts[0].c_str(), "Text %7s %d %d", base, &x0, &y0), 3);
  ASSERT_EQ(std::sscanf(texts[1].c_str(), "Text %7s %d %d", sub, &x1, &y1), 3);
  EXPECT_STREQ(base, "d");
  EXPECT_STREQ(sub, "1");
  EXPECT_GT(x1, x0);
  EXPECT_GT(y1, y0);
  // In an area 16 pixels wider than the label no column fits: it goes by the last piece, 3
  // pixels along it towards its start.
  const wxSize label = MeasureName(ZQName(CEString(L"d[1]")), &curve.GetFont());
  RecordingDC narrow;
  const wxRect tight(0, 0, label.x + 16, 100);
  curve.PlotInArea(narrow, tight, 0, 0, 20, 10, 255);
  ASSERT_GE(curve.Segments().size(), 2u);
  const znCachedSegment& last = curve.Segments().back();
  // Points from the end of the last piece to its start, the direction in which the label is moved
  // from the piece's middle. Dividing by the length and multiplying by 3 / 20 makes the step 3
  // pixels at 20 pixels a unit.
  const double dx = last.start.x.value - last.end.x.value;
  const double dy = last.start.y.value - last.end.y.value;
  const double length = std::hypot(dx, dy);
  const wxPoint anchor =
      PlotToPixelInArea({(last.start.x.value + last.end.x.value) / 2 + 3.0 / 20 * dx / length,
                         (last.start.y.value + last.end.y.value) / 2 + 3.0 / 20 * dy / length},
                        tight, 0, 0, 20, 10);
  const auto placed = Texts(narrow.Calls());
  ASSERT_FALSE(placed.empty());
  ASSERT_EQ(std::sscanf(placed[0].c_str(), "Text %7s %d %d", base, &x0, &y0), 3);
  EXPECT_NEAR(x0, anchor.x, 2);
  // The height is checked loosely, to within one label height, because the anchor fixes the
  // label's place beside the piece and not its exact top.
  EXPECT_NEAR(y0, anchor.y, label.y);
  // With one piece on screen there is no label.
  znVariablePlot step(L"a", L"d[1]", d, -5, 5);
  RecordingDC one;
  step.PlotInArea(one, wxRect(0, 0, 1, 100), 0, 0, 20, 10, 255);
  // An area one pixel wide leaves room for one piece at the most, which is too little for a label.
  EXPECT_LE(step.Segments().size(), 1u);
  EXPECT_TRUE(Texts(one.Calls()).empty());
}

// A plot window in its hidden frame over a plot of the given results over a.
class PlotWindowTest : public ::testing::Test {
 protected:
  // The frame is created and not shown. The creation is checked with EXPECT because a fatal ASSERT
  // needs a function returning void; the callers assert on the returned plot instead.
  znPlot* Make(std::initializer_list<znResult> results) {
    data = std::make_shared<znPlotData>(L"a");
    data->minimum = -5;
    data->maximum = 5;
    for (const znResult& r : results) data->AddResult(r);
    frame = new znPlotFrame;
    EXPECT_TRUE(frame->Create(data, znPlotDisplayProperties(), wxID_ANY, wxDefaultPosition,
                              wxSize(200, 100)));
    return frame->GetPlot();
  }
  void TearDown() override {
    if (frame) frame->Destroy();
  }
  std::shared_ptr<znPlotData> data;
  znPlotFrame* frame = nullptr;
};

TEST_F(PlotWindowTest, TheTraceTakesTheNearestPointTiesKeepTheEarlierCurve) {
  znPlot* plot = Make({Named(L"up", L"a"), Named(L"down", L"2-a")});
  ASSERT_NE(plot, nullptr);
  // Both lines through (1, 1); the axes and two curves.
  ASSERT_EQ(plot->Layers().size(), 4u);
  // No region was stored, so creation derives one from the variable's range: from -5 to 5, a width
  // of 10.
  EXPECT_EQ(data->viewRegion.x, -5);
  EXPECT_EQ(data->viewRegion.width, 10);
  // SetViewRegion changes the data alone; TakeView then brings the new centre and scales into the
  // window.
  data->SetViewRegion({-5, -5, 10, 10}, wxSize(200, 200));
  plot->TakeView();
  RecordingDC dc;
  // A curve gets its segments by being drawn, so the layers are drawn once before the trace looks
  // for a point on them.
  plot->DrawLayers(dc, wxRect(0, 0, 200, 200), 1, 255);
  const znPlotViewRegion all{-10, -10, 20, 20};
  znVariablePlot curve;
  wxRealPoint at;
  // The lines a and 2 - a meet at (1, 1), so both are equally near, and the one added first has to
  // win.
  ASSERT_TRUE(plot->FindTracePoint({1, 1}, at, curve, all));
  EXPECT_EQ(curve.GetName(), L"up");
  EXPECT_NEAR(at.x, 1, 1e-6);
  EXPECT_NEAR(at.y, 1, 1e-6);
  EXPECT_FALSE(curve.Segments().empty());
  ASSERT_TRUE(plot->FindTracePoint({0, 2.1}, at, curve, all));
  EXPECT_EQ(curve.GetName(), L"down");
  EXPECT_NEAR(at.y - (2 - at.x), 0, 1e-6);
  // A nearest point outside the search region is not taken.
  EXPECT_FALSE(plot->FindTracePoint({0, 2.1}, at, curve, {3, 3, 1, 1}));
}

TEST_F(PlotWindowTest, ZeroScalesAndZeroSelectionsLeaveTheViewAlone) {
  znPlot* plot = Make({Named(L"d", L"a^2")});
  ASSERT_NE(plot, nullptr);
  // 200 / 10 and 100 / 5 give 20 pixels a unit either way, about the centre (5, 2.5).
  data->SetViewRegion({0, 0, 10, 5}, wxSize(200, 100));
  plot->TakeView();
  // Zero and infinity are turned down and the old scale stays; either would make the conversion
  // between pixels and plot points useless.
  plot->SetScaleX(0);
  plot->SetScaleY(std::numeric_limits<double>::infinity());
  EXPECT_EQ(plot->GetXscl(), 20);
  EXPECT_EQ(plot->GetYscl(), 20);
  // A selection without width would mean a division by zero in the new scale, so neither scale nor
  // centre moves.
  plot->ZoomToRect(wxRect(10, 20, 0, 5));
  EXPECT_EQ(plot->GetXscl(), 20);
  EXPECT_EQ(plot->GetPosX(), 5);
  // Without a box frame a selection only moves the centre.
  plot->SetScr(200, 100);
  // The selection's middle is pixel (125, 25), 25 pixels right of and 25 above the middle of a 200
  // by 100 window, hence 25 / 20 units added to both coordinates.
  plot->ZoomToRect(wxRect(100, 0, 50, 50));
  EXPECT_EQ(plot->GetXscl(), 20);
  EXPECT_EQ(plot->GetPosX(), 5 + 25.0 / 20);
  EXPECT_EQ(plot->GetPosY(), 2.5 + 25.0 / 20);
  // With one of 200 by 100 a 50 by 50 selection scales x by 4 and y by 2.
  plot->boxFrame = wxRect(0, 0, 200, 100);
  // This selection is centred on the window, so just the scales change: 20 · 200 / 50 = 80 and 20
  // · 100 / 50 = 40.
  plot->ZoomToRect(wxRect(75, 25, 50, 50));
  EXPECT_EQ(plot->GetXscl(), 80);
  EXPECT_EQ(plot->GetYscl(), 40);
}

TEST_F(PlotWindowTest, ResultsThatLostTheVariableLeaveTogether) {
  znPlot* plot = Make({Named(L"d", L"b"), Named(L"e", L"b+1")});
  ASSERT_NE(plot, nullptr);
  // Neither b nor b + 1 uses the plot's variable a. Both neighbouring entries must go in the one
  // call, so removing the first may not make the pass skip the second.
  EXPECT_TRUE(plot->RemoveVanishedResults());
  EXPECT_TRUE(data->entries.empty());
  variable_array none;
  EXPECT_FALSE(plot->UsesVariable(none));
}

TEST(PlotBoxPainter, KeepsOneWindowPerDataRebuildsItOnChangeAndLetsItGoWithTheData) {
  znPlotBoxPainter painter;
  auto data = std::make_shared<znPlotData>(L"a");
  data->AddResult(Named(L"d", L"a^2"));
  znPlotDisplayProperties properties;
  znPlot* plot = painter.WindowFor(data, properties);
  ASSERT_NE(plot, nullptr);
  // The two axes and one curve.
  EXPECT_EQ(plot->Layers().size(), 3u);
  // No stored region: the curve's box is stored.
  EXPECT_EQ(data->viewRegion.x, 0);
  EXPECT_EQ(data->viewRegion.width, 10);
  // a² reaches 100 over the range from 0 to 10, so the stored box has to be about that high.
  EXPECT_GT(data->viewRegion.height, 90);
  EXPECT_EQ(painter.WindowFor(data, properties), plot);
  // A further output changes the same data object, so its window is kept and gets its layers anew:
  // two axes and two curves.
  data->AddResult(Named(L"e", L"a"));
  EXPECT_EQ(painter.WindowFor(data, properties), plot);
  EXPECT_EQ(plot->Layers().size(), 4u);
  properties.SetSeries(0, *wxRED, 3, wxPENSTYLE_SOLID);
  painter.WindowFor(data, properties);
  // Layers 0 and 1 are the axes, so index 2 is the first curve, the one that series 0 of the
  // properties describes.
  EXPECT_EQ(plot->Layers()[2]->GetPen().GetColour(), *wxRED);
  EXPECT_EQ(plot->Layers()[2]->GetPen().GetWidth(), 3);
  auto other = std::make_shared<znPlotData>(L"a");
  EXPECT_NE(painter.WindowFor(other, properties), nullptr);
  EXPECT_EQ(painter.WindowCount(), 2u);
  // This drops the test's own reference. The count falling to one shows that the painter does not
  // keep the data alive and lets the window go with it.
  data.reset();
  EXPECT_EQ(painter.WindowCount(), 1u);
  EXPECT_EQ(painter.WindowFor(nullptr, properties), nullptr);
}

}  // namespace znPlot_test
