// Conversions between model, page and device space, rounding, zoom, pan and model scale.
#include "render/geometry/znViewGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "render/drawing/tests/support/RecordingDC.h"
#include "render/drawing/tqDC.h"
#include "render/geometry/tests/support/FakeWindowGeometry.h"

namespace znViewGeometry_test {

// Checks the maps between model, page and device space against numbers worked out by hand or
// multiplied up separately from the factors applied. A model point is scaled and shifted onto the
// page with y turned upwards, and the page is scaled by zoom and resolution and shifted by an
// offset to reach device pixels. Zoom, pan, model scale and resolution all feed these shared maps,
// so the tests mix them in different orders and then compare forward and inverse entries. Fake
// contexts supply a fixed resolution and a fake window supplies the size that centring and the
// visible region depend on.
constexpr double kRoot2 = 1.4142135623730950488;

// Overriding GetPPI makes the resolution part of the test rather than a property of the screen it
// runs on.
template <int Ppi>
class FixedPpiDCImpl : public RecordingDCImpl {
 public:
  using RecordingDCImpl::RecordingDCImpl;
  wxSize GetPPI() const override { return wxSize(Ppi, Ppi); }
};

template <int Ppi>
class FixedPpiDC : public wxDC {
 public:
  // The wxDC base takes ownership of the implementation, so it is not deleted here.
  FixedPpiDC() : wxDC(new FixedPpiDCImpl<Ppi>(this)) {}
};

// The tolerance is absolute for entries up to 1 and relative to b above that: at 1e-12 an entry of
// 500 may differ by 5e-10. The inverse is compared as well, since a map could be right forwards
// and stale backwards.
void ExpectSameTransform(const transform& a, const transform& b, double tolerance) {
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col) {
      const double x = a.matrix_entry(row, col).value, y = b.matrix_entry(row, col).value;
      EXPECT_NEAR(x, y, tolerance * std::max(1.0, std::fabs(y))) << row << "," << col;
      const double ix = a.inverse_entry(row, col).value, iy = b.inverse_entry(row, col).value;
      EXPECT_NEAR(ix, iy, tolerance * std::max(1.0, std::fabs(iy)))
          << "inverse " << row << "," << col;
    }
}

TEST(znViewGeometry, FreshGeometryFlipsYAndScalesByHalfAnInch) {
  const znViewGeometry g;
  // One model unit is 12.7 device units, so (1, 1) lands on (12.7, -12.7), which rounds to (13,
  // -13).
  EXPECT_EQ(g.ModelToDevice(s_point(1, 1)), wxPoint(13, -13));
  EXPECT_DOUBLE_EQ(g.GetModelScale(), 12.7);
  EXPECT_DOUBLE_EQ(g.ScaleToDevice().value, 1.0);
  EXPECT_FALSE(g.IsResolutionSet());
  EXPECT_EQ(g.GetModelOrigin(), s_point(0, 0));
}

TEST(znViewGeometry, DeviceIntegersClampAndRoundHalvesAwayFromZero) {
  // At model scale 1 and no resolution, a model x is its own device x.
  znViewGeometry g;
  ASSERT_TRUE(g.SetModelScale(1));
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  struct Case {
    double x;
    int device;
    double real;
  };
  // The integer conversion sends halves away from zero and clamps to the range of int: -2.5 gives
  // -3 and 3e10 gives the largest int. The real one sends halves upwards and does not clamp, so
  // -2.5 gives -2 and -2147483648.6 gives -2147483649, one below the smallest int.
  const Case cases[] = {
      {2.5, 3, 3},
      {-2.5, -3, -2},
      {0.49, 0, 0},
      {-0.5, -1, 0},
      {-0.51, -1, -1},
      {1e-300, 0, 0},
      {3e10, kMax, 3e10},
      {-3e10, kMin, -3e10},
      {2147483647.4, kMax, 2147483647},
      {-2147483648.6, kMin, -2147483649},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(g.ModelToDevice(s_point(c.x, 0)).x, c.device) << c.x;
    EXPECT_EQ(g.PageToDevice(s_point(c.x, 0)).x, c.device) << c.x;
    EXPECT_DOUBLE_EQ(g.ModelToDeviceReal(s_point(c.x, 0)).x.value, c.real) << c.x;
  }
  // Vectors round the same way; a coordinate that is no number gives 0 rather than undefined
  // behaviour.
  EXPECT_EQ(g.ModelToDeviceVector(s_vector(-2.5, 2.5)), wxSize(-3, -3));
  EXPECT_EQ(g.ModelToDevice(s_point(std::nan(""), std::nan(""))), wxPoint(0, 0));
  // One indeterminate coordinate is enough to take this path, with the other still a number.
  EXPECT_EQ(g.ModelToDevice(s_point(ZQReal(ZQReal::Indeterminate), 0)).x, 0);
}

TEST(znViewGeometry, SetupForDCDrawsTheSameMillimetresAtAnyResolution) {
  const double pixelsPerMm = 96 / 25.4;
  {
    znViewGeometry g;
    FixedPpiDC<96> dc;
    g.SetupForDC(dc);
    EXPECT_TRUE(g.IsResolutionSet());
    EXPECT_NEAR(g.ScaleToDevice().value, 1.0, 1e-12);
    EXPECT_NEAR(g.GetPageToDevice().scale().value, pixelsPerMm, 1e-12);
    EXPECT_NEAR(pixelsPerMm, 3.7795, 1e-4);
  }
  {
    znViewGeometry g;
    FixedPpiDC<120> dc;
    g.SetupForDC(dc);
    // At 120 ppi the zoom becomes 96 / 120 = 0.8, and 0.8 * 120 / 25.4 is again 3.7795 device
    // units per page unit, the figure at 96 ppi.
    EXPECT_NEAR(g.ScaleToDevice().value, 0.8, 1e-12);
    EXPECT_NEAR(g.GetDeviceUnitsPerPageUnit(), 120 / 25.4, 1e-12);
    EXPECT_NEAR(g.GetPageToDevice().scale().value, pixelsPerMm, 1e-12);
    g.Reset();
    EXPECT_FALSE(g.IsResolutionSet());
    EXPECT_DOUBLE_EQ(g.ScaleToDevice().value, 1.0);
  }
}

TEST(znViewGeometry, ZoomThereAndBackRestoresEveryTransformAboutTheWindowCentre) {
  // The odd sizes make the centre fall between pixels: 801 / 2 and 401 / 2 are cut to 400 and 200.
  // Zooming must hold that same point in both directions, or the way back would leave a shift.
  FakeWindowGeometry g(wxSize(801, 401));
  FixedPpiDC<120> dc;
  g.SetupForDC(dc);
  g.Pan(s_vector(7.5, -3));
  g.SetModelOrigin(s_point(40, 30));
  // Taken after the resolution, pan and origin are set, so that the comparison covers a page map
  // and a model map which both have shifts of their own.
  const FakeWindowGeometry before = g;
  const s_point centre = g.GetWindowCentreInPage();
  EXPECT_EQ(g.GetWindowCentre(), wxPoint(400, 200));
  g.Zoom(2);
  EXPECT_NEAR(g.GetWindowCentreInPage().x.value, centre.x.value, 1e-9);
  EXPECT_NEAR(g.GetWindowCentreInPage().y.value, centre.y.value, 1e-9);
  EXPECT_NEAR(g.ScaleToDevice().value, 1.6, 1e-12);
  g.Zoom(0.5);
  ExpectSameTransform(g.GetPageToDevice(), before.GetPageToDevice(), 1e-12);
  ExpectSameTransform(g.GetModelToDevice(), before.GetModelToDevice(), 1e-12);
  ExpectSameTransform(g.GetDeviceToModel(), before.GetDeviceToModel(), 1e-12);
  EXPECT_EQ(g.GetPan(), before.GetPan());
  EXPECT_NEAR(g.GetVisibleRegion().left.value, before.GetVisibleRegion().left.value, 1e-9);
  EXPECT_NEAR(g.GetVisibleRegion().top.value, before.GetVisibleRegion().top.value, 1e-9);
}

TEST(znViewGeometry, PanAndResetPanRestoreThePageMap) {
  FakeWindowGeometry g;
  g.Zoom(1.5);
  // Copied after the zoom, so ResetPan has to remove the two pans and still leave the factor 1.5
  // in place.
  const transform original = g.GetPageToDevice();
  g.Pan(s_vector(10, -4));
  g.Pan(s_vector(2.5, 1));
  EXPECT_EQ(g.GetPan(), s_vector(12.5, -3));
  // The page content moves by the pan, scaled to the device.
  EXPECT_NEAR(g.GetPageToDevice().apply(s_point(0, 0)).x.value,
              original.apply(s_point(12.5, 0)).x.value, 1e-9);
  g.ResetPan();
  EXPECT_EQ(g.GetPan(), s_vector(0, 0));
  ExpectSameTransform(g.GetPageToDevice(), original, 1e-12);

  g.SetPan(s_vector(3, 4));
  // SetPanX and SetPanY replace one component and keep the other, whereas Pan adds to both.
  g.SetPanX(-8);
  EXPECT_EQ(g.GetPan(), s_vector(-8, 4));
  g.SetPanY(6);
  EXPECT_EQ(g.GetPan(), s_vector(-8, 6));
  g.SetPan(s_vector(0, 0));
  ExpectSameTransform(g.GetPageToDevice(), original, 1e-12);
}

TEST(znViewGeometry, ModelScaleStopsAtItsLimitsAndKeepsTheOrigin) {
  znViewGeometry g;
  g.SetModelOrigin(s_point(105, 148.5));
  int steps = 0;
  // The cap on steps turns a limit that is never reached into a failure instead of an endless
  // loop. With steps of root two, 38 of them take 12.7 to 12.7 * 2^19 = 6658457.6, just under the
  // limit of 6658458.
  while (g.CanScaleUp() && steps < 1000) {
    g.ScaleModelUp();
    ++steps;
  }
  ASSERT_LT(steps, 1000);
  EXPECT_LE(g.GetModelScaleX(), znViewGeometry::kMaxModelScale);
  // One more factor of root two would pass the limit, so the scaling did not stop early.
  EXPECT_GT(g.GetModelScaleX() * kRoot2, znViewGeometry::kMaxModelScale);
  const double top = g.GetModelScaleX();
  // A step at the limit changes nothing, hence the exact comparison with the earlier scale.
  g.ScaleModelUp();
  EXPECT_EQ(g.GetModelScaleX(), top);
  EXPECT_NEAR(g.GetModelOrigin().x.value, 105, 1e-9);
  EXPECT_NEAR(g.GetModelOrigin().y.value, 148.5, 1e-9);

  while (g.CanScaleDown()) g.ScaleModelDown();
  EXPECT_GE(g.GetModelScaleY(), znViewGeometry::kMinModelScale);
  EXPECT_LT(g.GetModelScaleY() / kRoot2, znViewGeometry::kMinModelScale);

  struct Case {
    double sx, sy;
    bool valid;
  };
  // Both limits are themselves allowed, and each axis is judged separately. A refusal is complete:
  // (1, -1) leaves x at 12.7 too, although 1 alone would be valid.
  const Case cases[] = {{0.00005, 0.00005, false}, {0.0001, 6658458.0, true},
                        {6658458.1, 1, false},     {1, -1, false},
                        {std::nan(""), 1, false},  {2, 3, true}};
  for (const Case& c : cases) {
    znViewGeometry h;
    EXPECT_EQ(h.SetModelScale(c.sx, c.sy), c.valid) << c.sx << " " << c.sy;
    EXPECT_EQ(h.GetModelScaleX(), c.valid ? c.sx : 12.7);
    EXPECT_EQ(h.GetModelScaleY(), c.valid ? c.sy : 12.7);
  }
}

TEST(znViewGeometry, CentreOnPutsTheModelPointInTheMiddleOfTheWindow) {
  FakeWindowGeometry g(wxSize(640, 480));
  // The zoom comes first so that centring has to work with a page scale other than 1.
  g.Zoom(3);
  g.CentreOn(s_point(-12, 30));
  EXPECT_NEAR(g.GetVisibleCentre().x.value, -12, 1e-9);
  EXPECT_NEAR(g.GetVisibleCentre().y.value, 30, 1e-9);
  const wxPoint middle = g.ModelToDevice(s_point(-12, 30));
  EXPECT_EQ(middle, wxPoint(320, 240));
}

TEST(znViewGeometry, RectanglesAreInclusiveOfBothCorners) {
  znViewGeometry g;
  ASSERT_TRUE(g.SetModelScale(1));
  // Model y up becomes device y down.
  EXPECT_EQ(g.ModelToDeviceRect(s_region(s_point(2, -3), s_point(10, 5))), wxRect(2, -5, 9, 9));
  // The corners are the first and last pixel: x from 2 to 10 takes 10 - 2 + 1 = 9 pixels, and the
  // way back subtracts that 1 again, 2 + 9 - 1 = 10.
  const s_region r = g.DeviceToModelRect(wxRect(2, -5, 9, 9));
  EXPECT_EQ(r.left.value, 2);
  EXPECT_EQ(r.right.value, 10);
  EXPECT_EQ(r.bottom.value, -3);
  EXPECT_EQ(r.top.value, 5);
  // The page's y already runs downwards, so nothing is flipped here; a width of 3 covers the 4
  // pixels from 1 to 4.
  EXPECT_EQ(g.PageToDeviceRect(wxRect2DDouble(1, 2, 3, 4)), wxRect(1, 2, 4, 5));
  const wxRect2DDouble page = g.DeviceToPageRect(wxRect(1, 2, 4, 5));
  EXPECT_EQ(page.m_width, 3);
  EXPECT_EQ(page.m_height, 4);

  // Without a window the visible device rectangle is the drawing context's target, else the
  // image of the visible region.
  RecordingDC device;
  tqDC dc(&device);
  dc.visibleRect = wxRect(0, 0, 50, 40);
  EXPECT_EQ(g.GetVisibleDeviceRect(&dc), wxRect(0, 0, 50, 40));
  g.SetVisibleRegion(wxRect(0, 0, 20, 10));
  EXPECT_EQ(g.GetVisibleDeviceRect(nullptr), wxRect(0, 0, 20, 10));
  FakeWindowGeometry w(wxSize(300, 200));
  // A window's own size takes precedence over the context's 50 by 40 target.
  EXPECT_EQ(w.GetVisibleDeviceRect(&dc), wxRect(0, 0, 300, 200));
}

TEST(znViewGeometry, VisibleRegionFollowsTheWindow) {
  FakeWindowGeometry g(wxSize(254, 127));
  // At 12.7 device units per model unit the window covers 20 by 10 model units from the origin.
  const s_region r = g.GetVisibleRegion();
  EXPECT_NEAR(r.left.value, 0, 1e-12);
  EXPECT_NEAR(r.right.value, 20, 1e-12);
  EXPECT_NEAR(r.bottom.value, -10, 1e-12);
  EXPECT_NEAR(r.top.value, 0, 1e-12);
  g.Resize(wxSize(127, 254));
  EXPECT_NEAR(g.GetVisibleRegion().right.value, 10, 1e-12);
  EXPECT_NEAR(g.GetVisibleRegion().bottom.value, -20, 1e-12);
  // The 3 is a distance in pixels to each side of the point, which makes the region 6 pixels or 6
  // / 12.7 model units wide.
  const s_region pick = g.GetPickRegion(s_point(1, 1), 3);
  EXPECT_NEAR(pick.right.value - pick.left.value, 6 / 12.7, 1e-12);
  // The 12.7 pixels are cut to 12, unlike the rounding to 13 in ModelToDevice.
  EXPECT_EQ(g.ModelToPixels(1), 12);
  EXPECT_NEAR(g.PixelsToModel(127).value, 10, 1e-12);
}

// Round trips and the linear part at random zooms, model scales, pans and resolutions, judged
// against the product of the factors applied.
TEST(znViewGeometry, RoundTripsHoldAtManyZoomsAndScales) {
  // The fixed seed repeats the same trials on each run, so a failure can be reproduced.
  std::mt19937 random(67);
  std::uniform_real_distribution<double> unit(0, 1);
  // Draws evenly over the orders of magnitude; an even draw from 0.0001 to 6658458 would almost
  // never give a small scale. The middle of 0.05 to 20 is 1, so zooms in and out are equally
  // likely. Both bounds must be positive for the logarithm.
  const auto logUniform = [&](double low, double high) {
    return std::exp(std::log(low) + unit(random) * (std::log(high) - std::log(low)));
  };
  for (int trial = 0; trial < 300; ++trial) {
    FakeWindowGeometry g(wxSize(200 + static_cast<int>(unit(random) * 1000),
                                150 + static_cast<int>(unit(random) * 800)));
    const int ppi = 72 + static_cast<int>(unit(random) * 528);
    g.SetResolution(wxSize(ppi, ppi));
    // SetResolution leaves the zoom at 1 whatever the ppi, unlike SetupForDC, so the product of
    // the factors can start from 1.
    double zoom = 1;
    const double sx = logUniform(0.0001, 6658458.0), sy = logUniform(0.0001, 6658458.0);
    ASSERT_TRUE(g.SetModelScale(sx, sy));
    for (int step = 0; step < 4; ++step) {
      const double f = logUniform(0.05, 20);
      const s_point centre = g.GetWindowCentreInPage();
      g.Zoom(f);
      zoom *= f;
      const s_point after = g.GetWindowCentreInPage();
      EXPECT_NEAR(after.x.value, centre.x.value, 1e-9 * (1 + std::fabs(centre.x.value)));
      EXPECT_NEAR(after.y.value, centre.y.value, 1e-9 * (1 + std::fabs(centre.y.value)));
      // The pan follows the check because it moves the page point under the window's centre; the
      // next step reads the centre afresh.
      g.Pan(s_vector(unit(random) * 200 - 100, unit(random) * 200 - 100));
    }
    g.SetModelOrigin(s_point(unit(random) * 300, unit(random) * 300));
    const double perPage = ppi / 25.4 * zoom;
    EXPECT_NEAR(g.ScaleToDevice().value, zoom, 1e-9 * zoom);
    const s_vector ex = g.ModelToDeviceExact(s_vector(1, 0));
    const s_vector ey = g.ModelToDeviceExact(s_vector(0, 1));
    EXPECT_NEAR(ex.x.value, sx * perPage, 1e-9 * sx * perPage);
    EXPECT_NEAR(ey.y.value, -sy * perPage, 1e-9 * sy * perPage);
    // The maps neither turn nor shear, so the cross terms must be exactly 0, not merely small.
    EXPECT_EQ(ex.y.value, 0);
    EXPECT_EQ(ey.x.value, 0);

    const s_vector pixel = g.GetPixelSize();
    // A difference of two positions, so it keeps fewer digits than the linear part.
    EXPECT_NEAR(pixel.x.value, 1 / (sx * perPage), 1e-6 / (sx * perPage));
    EXPECT_NEAR(pixel.y.value, 1 / (sy * perPage), 1e-6 / (sy * perPage));
    for (int k = 0; k < 20; ++k) {
      // A model point near the visible part, so that its device image is in range.
      const s_region visible = g.GetVisibleRegion();
      const s_point m(visible.left.value + unit(random) * (visible.right - visible.left).value,
                      visible.bottom.value + unit(random) * (visible.top - visible.bottom).value);
      // Going through vectors measured from the model point of device (0, 0) avoids the rounding
      // to whole pixels, so this tests the linear maps and their inverses alone.
      const s_point exact =
          g.DeviceToModel(wxPoint(0, 0)) +
          g.DeviceToModelVector(g.ModelToDeviceExact(m - g.DeviceToModel(wxPoint(0, 0))));
      EXPECT_NEAR(exact.x.value, m.x.value, 1e-9 * (1 + std::fabs(m.x.value)));
      EXPECT_NEAR(exact.y.value, m.y.value, 1e-9 * (1 + std::fabs(m.y.value)));
      // Rounding to a pixel moves a point by at most half a pixel on each axis.
      const s_point back = g.DeviceToModel(g.ModelToDevice(m));
      // The small excess over one half allows for floating-point error in points that lie almost
      // midway between two pixels.
      EXPECT_LE(std::fabs((back.x - m.x).value), pixel.x.value * (0.5 + 1e-6));
      EXPECT_LE(std::fabs((back.y - m.y).value), pixel.y.value * (0.5 + 1e-6));
      const s_point page = g.ModelToPage(m);
      const s_point again = g.PageToModel(page);
      EXPECT_NEAR(again.x.value, m.x.value, 1e-9 * (1 + std::fabs(m.x.value)));
      EXPECT_NEAR(again.y.value, m.y.value, 1e-9 * (1 + std::fabs(m.y.value)));
    }
  }
}

// A page zoom and offset set are the ones read back, bit for bit, and the page map they give is
// the same whatever the geometry went through before: a stored view opens and saves unchanged.
TEST(znViewGeometry, ZoomAndPageOffsetSetComeBackExactlyFromAnyEarlierState) {
  struct Earlier {
    const char* name;
    void (*make)(FakeWindowGeometry&);
  };
  // Amounts such as 7.3 and 1.0 / 3 have no exact binary form, so any leftover from the earlier
  // state would show in the last bits of the page map.
  const Earlier earlier[] = {
      {"fresh", [](FakeWindowGeometry&) {}},
      {"zoomed in twice and panned",
       [](FakeWindowGeometry& g) {
         g.ZoomIn();
         g.ZoomIn();
         g.Pan(s_vector(7.3, -2.9));
       }},
      {"panned, zoomed out thrice, scrolled",
       [](FakeWindowGeometry& g) {
         g.Pan(s_vector(-0.1, 1.0 / 3));
         for (int i = 0; i < 3; ++i) g.ZoomOut();
         g.SetPanX(-123.456);
         g.SetModelOrigin(s_point(105, 148.5));
       }},
      {"odd window, zoomed by a third",
       [](FakeWindowGeometry& g) {
         g.Resize(wxSize(797, 413));
         g.Zoom(1.0 / 3);
         g.Pan(s_vector(1e-7, -1e5));
       }},
  };
  struct Target {
    double zoom;
    s_vector offset;
  };
  // The zooms are 1, the square root of 8 and its inverse. Zoom 1 matches the fresh geometry,
  // which brings the pan comparison below into play.
  const Target targets[] = {{1, s_vector(12.739583333333316, -3.1)},
                            {2.8284271247461903, s_vector(-250.123456789, 1e-3)},
                            {0.35355339059327373, s_vector(1e5 / 3, -7.0 / 3)}};
  // Collects all twelve entries, forward and inverse, so that comparing two vectors with == allows
  // no tolerance.
  const auto entries = [](const transform& t) {
    std::vector<double> all;
    for (int row = 0; row < 2; ++row)
      for (int col = 0; col < 3; ++col) {
        all.push_back(t.matrix_entry(row, col).value);
        all.push_back(t.inverse_entry(row, col).value);
      }
    return all;
  };
  for (const int ppi : {96, 120}) {
    for (const Target& target : targets) {
      // The reference has gone through nothing but the resolution and the setting itself.
      FakeWindowGeometry plain;
      plain.SetResolution(wxSize(ppi, ppi));
      plain.SetZoomAndPageOffset(target.zoom, target.offset);
      for (const Earlier& state : earlier) {
        SCOPED_TRACE(testing::Message()
                     << ppi << " ppi, " << state.name << ", zoom " << target.zoom);
        FakeWindowGeometry g;
        g.SetResolution(wxSize(ppi, ppi));
        state.make(g);
        // These and the zoom must be read before the call, which replaces them.
        const s_vector panBefore = g.GetPan(), offsetBefore = g.GetPageOffset();
        const bool sameZoom = g.ScaleToDevice().value == target.zoom;
        g.SetZoomAndPageOffset(target.zoom, target.offset);
        EXPECT_EQ(g.GetPageOffset().x.value, target.offset.x.value);
        EXPECT_EQ(g.GetPageOffset().y.value, target.offset.y.value);
        EXPECT_EQ(g.ScaleToDevice().value, target.zoom);
        EXPECT_EQ(entries(g.GetPageToDevice()), entries(plain.GetPageToDevice()));
        // The page's origin lies where the offset puts it.
        const s_point origin = g.GetPageToDevice().apply(s_point(0, 0));
        // At zoom 1 and 96 ppi this is 3.7795, which puts the offset 12.7396 about 48.15 device
        // units from the device origin.
        const double perPage = target.zoom * ppi / 25.4;
        EXPECT_NEAR(origin.x.value, target.offset.x.value * perPage,
                    1e-9 * (1 + std::fabs(origin.x.value)));
        EXPECT_NEAR(origin.y.value, target.offset.y.value * perPage,
                    1e-9 * (1 + std::fabs(origin.y.value)));
        // Without a zoom the pan moves as the page does, so the scroll bars follow.
        if (sameZoom) {
          // Changes are compared, not the values themselves, since pan and offset may differ from
          // the start after an earlier zoom.
          const s_vector moved = g.GetPan() - panBefore, shift = target.offset - offsetBefore;
          EXPECT_NEAR(moved.x.value, shift.x.value, 1e-9 * (1 + std::fabs(shift.x.value)));
          EXPECT_NEAR(moved.y.value, shift.y.value, 1e-9 * (1 + std::fabs(shift.y.value)));
        }
      }
    }
  }
}

// The offset kept follows every change of the page map: it is the map's own shift.
TEST(znViewGeometry, ThePageOffsetIsTheShiftOfThePageMap) {
  FakeWindowGeometry g(wxSize(640, 480));
  FixedPpiDC<120> dc;
  g.SetupForDC(dc);
  // The image of the page's origin is in device units; dividing it by the map's scale k gives the
  // offset in page units. The scale must also equal zoom times device units per page unit, at
  // first 0.8 * 120 / 25.4.
  const auto expectShift = [&g](const char* after) {
    const transform& map = g.GetPageToDevice();
    const s_point origin = map.apply(s_point(0, 0));
    const double k = map.scale().value;
    EXPECT_NEAR(g.GetPageOffset().x.value, origin.x.value / k,
                1e-9 * (1 + std::fabs(origin.x.value / k)))
        << after;
    EXPECT_NEAR(g.GetPageOffset().y.value, origin.y.value / k,
                1e-9 * (1 + std::fabs(origin.y.value / k)))
        << after;
    EXPECT_NEAR(g.ScaleToDevice().value * g.GetDeviceUnitsPerPageUnit(), k, 1e-12 * k) << after;
  };
  g.Pan(s_vector(10, -4));
  expectShift("pan");
  g.ZoomIn();
  g.Zoom(0.3);
  expectShift("zooms");
  g.SetPanY(17);
  g.ResetPan();
  expectShift("reset pan");
  g.SetZoomAndPan(2.5, s_vector(-3, 7));
  expectShift("zoom and pan");
  g.SetResolution(wxSize(96, 96));
  // Setting a resolution discards the zoom and pan made before it.
  EXPECT_EQ(g.GetPageOffset(), s_vector(0, 0));
  expectShift("resolution");
  // Panning first gives Reset a shift to clear; otherwise the zero offset would prove nothing.
  g.Pan(s_vector(1, 1));
  g.Reset();
  EXPECT_EQ(g.GetPageOffset(), s_vector(0, 0));
  EXPECT_EQ(g.ScaleToDevice().value, 1.0);
}

}  // namespace znViewGeometry_test
