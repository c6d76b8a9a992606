// The banded painter paints what a graphics context over the bitmap paints, whatever the band
// count and scale, pictures, patterned fills and shapes next to band edges included, and stops
// its threads cleanly.
#include "render/drawing/tqBandedPainter.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <stdexcept>
#include <vector>

#include "toolkit/wxGCDCEx.h"

namespace tqBandedPainter_test {

using Scene = std::function<void(wxDC&)>;

// The frame drawn as the canvas drew it before: a graphics context over the cleared bitmap.
wxImage DrawnDirectly(const wxSize& size, const Scene& scene) {
  wxBitmap bitmap(size.x, size.y, 24);
  {
    wxMemoryDC memory(bitmap);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    wxGCDCEx graphics(memory);
    scene(graphics);
  }
  return bitmap.ConvertToImage();
}

wxImage DrawnInBands(const wxSize& size, int bands, const Scene& scene,
                     int shapesPerPart = tqBandedPainter::kShapesPerPart,
                     bool directShapes = true) {
  wxBitmap bitmap(size.x, size.y, 24);
  {
    wxMemoryDC memory(bitmap);
    // What the painter must cover: a frame left from before.
    memory.SetBackground(*wxRED_BRUSH);
    memory.Clear();
    tqBandedPainter painter(bands, shapesPerPart);
    painter.SetDirectShapes(directShapes);
    EXPECT_TRUE(painter.Paint(memory, *wxWHITE, scene));
  }
  return bitmap.ConvertToImage();
}

struct Difference {
  int largest = 0;  // per channel
  int pixels = 0;   // differing by more than 2 in some channel
  int inked = 0;    // pixels not white in the direct picture
};

Difference Compare(const wxImage& expected, const wxImage& actual) {
  Difference out;
  const unsigned char* a = expected.GetData();
  const unsigned char* b = actual.GetData();
  const int count = expected.GetWidth() * expected.GetHeight();
  for (int i = 0; i < count; ++i) {
    int most = 0;
    for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(a[3 * i + c] - b[3 * i + c]));
    out.largest = std::max(out.largest, most);
    out.pixels += most > 2;
    out.inked += a[3 * i] < 250 || a[3 * i + 1] < 250 || a[3 * i + 2] < 250;
  }
  return out;
}

// A picture as the drawing context keeps them: typeset once into a bitmap in memory.
struct Picture {
  Picture(int width, int height, bool alpha) : bitmap(Blank(width, height, alpha)) {
    memory.SelectObject(bitmap);
    wxGCDCEx graphics(memory);
    graphics.SetPen(wxPen(wxColour(0, 90, 0), 2));
    graphics.SetBrush(wxBrush(wxColour(200, 0, 120, alpha ? 140 : 255)));
    graphics.DrawEllipse(1, 1, width - 2, height - 2);
    graphics.SetFont(wxFont(9, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                            "DejaVu Sans"));
    graphics.DrawText("x\u00B2", 4, 2);
  }
  ~Picture() { memory.SelectObject(wxNullBitmap); }
  // White, or fully transparent.
  static wxBitmap Blank(int width, int height, bool alpha) {
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 255, 255, 255);
    if (!alpha) return wxBitmap(image, 24);
    image.InitAlpha();
    std::fill_n(image.GetAlpha(), width * height, static_cast<unsigned char>(0));
    return wxBitmap(image, 32);
  }
  wxBitmap bitmap;
  wxMemoryDC memory;
};

// Generated shapes of every kind the figure draws, in the figure's proportions, over the whole
// frame so that many cross band edges: discs, lines, circles, text, graphs, translucent
// polygons, copied pictures.
Scene MixedShapes(const wxSize& size, int count, std::uint32_t seed) {
  return [size, count, seed](wxDC& dc) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> x(-20, size.x + 20), y(-20, size.y + 20), r(3, 60),
        corners(3, 8), width(1, 3);
    const wxColour ink(0, 0, 160), fill(255, 200, 0, 128);
    const Picture plain(40, 18, false), clear(36, 22, true);
    dc.SetFont(wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                      "DejaVu Sans"));
    for (int i = 0; i < count; ++i) {
      switch (i % 10) {
        case 0:
        case 1:
        case 2:
        case 3:
          dc.SetPen(wxPen(ink, 2));
          dc.SetBrush(wxBrush(ink));
          dc.DrawCircle(x(random), y(random), 3);
          break;
        case 4:
        case 5:
        case 6:
          dc.SetPen(wxPen(ink, width(random)));
          dc.DrawLine(x(random), y(random), x(random), y(random));
          break;
        case 7:
          dc.SetPen(wxPen(wxColour(160, 0, 0), 2));
          dc.SetBrush(*wxTRANSPARENT_BRUSH);
          dc.DrawCircle(x(random), y(random), r(random));
          break;
        case 8: {
          const int left = x(random), top = y(random);
          dc.SetTextForeground(*wxBLACK);
          dc.DrawText("d\u2081 = 12.5", left, top);
          dc.Blit(left + 60, top, 40, 18, const_cast<wxMemoryDC*>(&plain.memory), 0, 0);
          dc.Blit(left, top + 20, 36, 22, const_cast<wxMemoryDC*>(&clear.memory), 0, 0, wxCOPY,
                  true);
          break;
        }
        default: {
          std::vector<wxPoint> graph;
          const int offset = y(random);
          for (int j = 0; j <= size.x; j += 8)
            graph.emplace_back(j, offset + static_cast<int>(40 * std::sin(j / 30.0 + i)));
          dc.SetPen(wxPen(wxColour(0, 120, 0), 2));
          dc.DrawLines(static_cast<int>(graph.size()), graph.data());
          std::vector<wxPoint> polygon;
          const wxPoint at(x(random), y(random));
          const int n = corners(random);
          for (int j = 0; j < n; ++j)
            polygon.emplace_back(at.x + static_cast<int>(40 * std::cos(2 * M_PI * j / n)),
                                 at.y + static_cast<int>(40 * std::sin(2 * M_PI * j / n)));
          dc.SetPen(wxPen(ink, 1));
          dc.SetBrush(wxBrush(fill));
          dc.DrawPolygon(n, polygon.data());
        }
      }
    }
  };
}

TEST(tqBandedPainter, PaintsTheDirectPictureForEveryBandCountAndScale) {
  const wxSize size(320, 240);
  struct Case {
    int bands;
    double scale;
  };
  // One band, bands of a few rows, more bands than threads; the scales put shapes' edges and
  // copies between the bands' rows.
  const Case cases[] = {{1, 1}, {3, 1}, {8, 1}, {16, 1}, {5, 1.5}, {7, 0.7}, {8, 2.25}};
  for (const Case& c : cases) {
    const Scene mixed = MixedShapes(size, 300, 7u + static_cast<unsigned>(c.bands));
    const Scene scene = [&](wxDC& dc) {
      dc.SetUserScale(c.scale, c.scale);
      mixed(dc);
    };
    const Difference d = Compare(DrawnDirectly(size, scene), DrawnInBands(size, c.bands, scene));
    EXPECT_GT(d.inked, size.x * size.y / 4) << c.bands << " bands at " << c.scale;
    EXPECT_LE(d.largest, 4) << c.bands << " bands at " << c.scale;
    EXPECT_LE(d.pixels, d.inked / 500) << c.bands << " bands at " << c.scale;
  }
}

// A clip set and removed again, a bitmap with a mask drawn across bands, a transparent brush;
// with a hatched brush the frame is drawn directly, so exactly as before.
TEST(tqBandedPainter, ClipsBitmapsAndPatternedFillsAsTheDirectPicture) {
  const wxSize size(200, 150);
  for (const bool hatched : {false, true}) {
    const Scene scene = [hatched](wxDC& dc) {
      dc.SetClippingRegion(10, 12, 170, 121);
      dc.SetPen(wxPen(*wxBLACK, 1));
      dc.SetBrush(wxBrush(wxColour(0, 0, 200),
                          hatched ? wxBRUSHSTYLE_CROSSDIAG_HATCH : wxBRUSHSTYLE_SOLID));
      dc.DrawRectangle(0, 0, 120, 140);
      dc.SetBrush(wxBrush(wxColour(200, 0, 0, 100)));
      dc.DrawEllipse(60, 30, 130, 110);
      const Picture picture(50, 60, true);
      dc.DrawBitmap(picture.bitmap, 70, 5, true);
      dc.DestroyClippingRegion();
      dc.SetBrush(*wxTRANSPARENT_BRUSH);
      dc.SetPen(wxPen(wxColour(0, 128, 0), 3));
      dc.DrawRectangle(5, 7, 190, 136);
    };
    for (int bands : {1, 4, 9}) {
      const Difference d = Compare(DrawnDirectly(size, scene), DrawnInBands(size, bands, scene));
      EXPECT_GT(d.inked, 8000) << bands << (hatched ? " hatched" : "");
      EXPECT_LE(d.largest, hatched ? 0 : 4) << bands << (hatched ? " hatched" : "");
      EXPECT_LE(d.pixels, hatched ? 0 : d.inked / 500) << bands << (hatched ? " hatched" : "");
    }
  }
}

// Frame after frame the bands move to even out their cost, which here is all in the top rows;
// each frame stays the direct picture.
TEST(tqBandedPainter, EveryFrameIsTheDirectPictureWhileTheBandsFollowTheCost) {
  const wxSize size(160, 200);
  const Scene dense = MixedShapes(wxSize(160, 30), 400, 3);
  const Scene scene = [&](wxDC& dc) {
    dense(dc);
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.DrawLine(0, 199, 159, 150);
  };
  const wxImage direct = DrawnDirectly(size, scene);
  wxBitmap bitmap(size.x, size.y, 24);
  wxMemoryDC memory(bitmap);
  tqBandedPainter painter(6);
  for (int frame = 0; frame < 6; ++frame) {
    ASSERT_TRUE(painter.Paint(memory, *wxWHITE, scene));
    memory.SelectObject(wxNullBitmap);
    const Difference d = Compare(direct, bitmap.ConvertToImage());
    memory.SelectObject(bitmap);
    EXPECT_GT(d.inked, 1500) << "frame " << frame;
    EXPECT_LE(d.largest, 4) << "frame " << frame;
    EXPECT_LE(d.pixels, d.inked / 500) << "frame " << frame;
  }
}

// Each shape reaches only the bands it meets: shapes whose points lie in one band but whose
// strokes, mitres, glyphs or filled centres reach over a band's edge, shapes crossing edges and
// shapes inside one band or outside the frame. Four bands on a first frame split 240 rows at
// 60, 120 and 180.
TEST(tqBandedPainter, ShapesNearBandEdgesReachEveryBandTheyTouch) {
  const wxSize size(200, 240);
  const int edge = 120;
  const wxColour ink(0, 0, 160), fill(0, 160, 60);
  const struct Case {
    const char* what;
    Scene scene;
  } cases[] = {
      {"a wide line just above an edge",
       [&](wxDC& dc) {
         dc.SetPen(wxPen(ink, 10));
         dc.DrawLine(10, edge - 3, 190, edge - 3);
       }},
      {"a mitred spike over an edge",
       [&](wxDC& dc) {
         // Its corner lies farther from the edge than the pen's width; the mitre, about 7
         // widths long, passes the edge by about 20 rows.
         wxPen pen(ink, 12);
         pen.SetJoin(wxJOIN_MITER);
         dc.SetPen(pen);
         const wxPoint spike[] = {{92, edge - 85}, {100, edge - 25}, {108, edge - 85}};
         dc.DrawLines(3, spike);
       }},
      {"text hanging over an edge",
       [&](wxDC& dc) {
         dc.SetFont(wxFont(14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false,
                           "DejaVu Sans"));
         dc.SetTextForeground(ink);
         dc.DrawText(L"Wg\u00C4y\nWg", 20, edge - 8);
       }},
      {"a pie whose centre lies past the edge of its ends",
       [&](wxDC& dc) {
         dc.SetPen(wxPen(ink, 1));
         dc.SetBrush(wxBrush(fill));
         dc.DrawArc(140, edge - 10, 60, edge - 10, 100, edge + 30);
       }},
      {"a small ring with a wide pen just above an edge",
       [&](wxDC& dc) {
         dc.SetPen(wxPen(ink, 8));
         dc.SetBrush(*wxTRANSPARENT_BRUSH);
         dc.DrawCircle(100, edge - 7, 3);
       }},
      {"rounded rectangles across an edge and inside a band",
       [&](wxDC& dc) {
         dc.SetPen(wxPen(ink, 3));
         dc.SetBrush(wxBrush(fill));
         dc.DrawRoundedRectangle(20, edge - 25, 70, 50, 8);
         dc.DrawRoundedRectangle(110, edge + 10, 70, 40, 8);
       }},
      {"ellipses and an elliptic arc across edges",
       [&](wxDC& dc) {
         dc.SetPen(wxPen(ink, 4));
         dc.SetBrush(wxBrush(fill));
         dc.DrawEllipse(10, 50, 80, 150);
         dc.SetBrush(*wxTRANSPARENT_BRUSH);
         dc.DrawEllipticArc(100, 40, 90, 100, 200, 340);
       }},
      {"polygons with holes across an edge",
       [&](wxDC& dc) {
         dc.SetPen(wxPen(ink, 2));
         dc.SetBrush(wxBrush(fill));
         const wxPoint points[] = {{20, 100}, {180, 100}, {180, 140}, {20, 140},
                                   {60, 110}, {140, 110}, {140, 130}, {60, 130}};
         const int counts[] = {4, 4};
         dc.DrawPolyPolygon(2, counts, points, 0, 0, wxODDEVEN_RULE);
       }},
      {"a rectangle outside the frame and one inside a band",
       [&](wxDC& dc) {
         dc.SetPen(wxPen(ink, 2));
         dc.SetBrush(wxBrush(fill));
         dc.DrawRectangle(20, -80, 100, 40);
         dc.DrawRectangle(20, 70, 100, 40);
       }},
      {"a wide line near an edge at a scale",
       [&](wxDC& dc) {
         dc.SetUserScale(1.5, 1.5);
         dc.SetPen(wxPen(ink, 6));
         dc.DrawLine(10, 78, 120, 78);
       }},
  };
  for (const Case& c : cases) {
    const Difference d = Compare(DrawnDirectly(size, c.scene), DrawnInBands(size, 4, c.scene));
    EXPECT_GT(d.inked, 60) << c.what;
    EXPECT_LE(d.largest, 4) << c.what;
    EXPECT_LE(d.pixels, 3) << c.what;
  }
}

// Rasterised part by part while the drawing goes on, a frame is the frame handed over whole once
// drawn: every part lands in its bands, in the order drawn, over the parts before. A later part
// is composited over the rows, which rounds anti-aliased and translucent pixels by 1 or 2.
TEST(tqBandedPainter, AFrameRasterisedInPartsIsTheFrameRasterisedWhole) {
  const wxSize size(240, 180);
  struct Case {
    int bands;
    int perPart;
    double scale;
  };
  const Case cases[] = {{2, 1, 1}, {4, 3, 1}, {4, 96, 1}, {8, 7, 1.5}, {3, 40, 0.7}, {16, 2, 1}};
  for (const Case& c : cases) {
    const Scene mixed = MixedShapes(size, 400, 11u + static_cast<unsigned>(c.perPart));
    const Scene scene = [&](wxDC& dc) {
      dc.SetUserScale(c.scale, c.scale);
      mixed(dc);
    };
    const wxImage whole = DrawnInBands(size, c.bands, scene, 0);
    const Difference d = Compare(whole, DrawnInBands(size, c.bands, scene, c.perPart));
    EXPECT_GT(d.inked, size.x * size.y / 4) << c.bands << " bands, parts of " << c.perPart;
    EXPECT_LE(d.largest, 2) << c.bands << " bands, parts of " << c.perPart;
    EXPECT_EQ(d.pixels, 0) << c.bands << " bands, parts of " << c.perPart;
  }
}

// Lines, polylines, polygons and ellipses drawn straight into the bands' parts, part by part, are
// the bits the toolkit's context records for them in one part: every pen width (odd ones sit on
// pixel centres), cap and join, translucent and opaque pens and brushes, open and closed
// outlines, both fill rules, ellipses of odd and even sizes, with the pen or the brush
// transparent, a clip in between (drawn through the toolkit). A raster operation combines with
// the pixels below, so its frame is drawn directly: the direct picture, bit for bit.
TEST(tqBandedPainter, ShapesDrawnStraightAreTheToolkitsBits) {
  const wxSize size(200, 150);
  const auto shapes = [&](bool xor_) -> Scene {
    return [&, xor_](wxDC& dc) {
      std::mt19937 random(29);
      std::uniform_int_distribution<int> x(-10, size.x + 10), y(-10, size.y + 10), r(1, 30);
      const wxPenCap caps[] = {wxCAP_ROUND, wxCAP_BUTT, wxCAP_PROJECTING};
      const wxPenJoin joins[] = {wxJOIN_ROUND, wxJOIN_MITER, wxJOIN_BEVEL};
      const wxColour inks[] = {wxColour(0, 0, 160), wxColour(200, 30, 0, 120)};
      const wxColour fills[] = {wxColour(255, 200, 0, 128), wxColour(0, 160, 90)};
      for (int i = 0; i < 240; ++i) {
        wxPen pen(inks[i % 2], i % 8);
        pen.SetCap(caps[i % 3]);
        pen.SetJoin(joins[(i / 3) % 3]);
        dc.SetPen(i % 11 == 0 ? *wxTRANSPARENT_PEN : pen);
        dc.SetBrush(i % 13 == 0 ? *wxTRANSPARENT_BRUSH : wxBrush(fills[(i / 2) % 2]));
        if (i == 100) dc.SetClippingRegion(20, 30, 120, 60);
        if (i == 130) dc.DestroyClippingRegion();
        if (xor_ && i == 150) dc.SetLogicalFunction(wxXOR);
        if (xor_ && i == 155) dc.SetLogicalFunction(wxCOPY);
        std::vector<wxPoint> points;
        for (int j = 0; j < 3 + i % 5; ++j) points.emplace_back(x(random), y(random));
        switch (i % 5) {
          case 0: dc.DrawLine(points[0], points[1]); break;
          case 1:
            dc.DrawLines(static_cast<int>(points.size()), points.data(), i % 3, -(i % 2));
            break;
          case 2:
            // Closed by its last point, or left for the context to close.
            if (i % 4 == 2) points.push_back(points[0]);
            dc.DrawPolygon(static_cast<int>(points.size()), points.data(), 1, 2,
                           i % 3 ? wxODDEVEN_RULE : wxWINDING_RULE);
            break;
          case 3: dc.DrawCircle(points[0], r(random)); break;
          default: dc.DrawEllipse(points[0].x, points[0].y, r(random), r(random));
        }
      }
    };
  };
  for (const int bands : {2, 3, 4}) {
    const Difference d = Compare(DrawnInBands(size, bands, shapes(false), 0, false),
                                 DrawnInBands(size, bands, shapes(false), 16, true));
    EXPECT_GT(d.inked, size.x * size.y / 4) << bands << " bands";
    EXPECT_EQ(d.largest, 0) << bands << " bands";
    const Difference x = Compare(DrawnDirectly(size, shapes(true)),
                                 DrawnInBands(size, bands, shapes(true), 16, true));
    EXPECT_GT(x.inked, size.x * size.y / 4) << bands << " bands, xor";
    EXPECT_EQ(x.largest, 0) << bands << " bands, xor";
  }
}

// A painter reads each pen's and brush's state and each ellipse's path back from the toolkit
// once and keeps them for later frames: frame after frame, with pens, brushes and ellipse sizes
// seen before and new ones, pixel offsets on and off, every frame is the bits the toolkit
// records for it.
TEST(tqBandedPainter, InksKeptFromEarlierFramesDrawAsTheToolkitDoes) {
  const wxSize size(160, 120);
  const auto scene = [&](int frame) -> Scene {
    return [&, frame](wxDC& dc) {
      if (frame % 3 == 1) dc.GetGraphicsContext()->EnableOffset(false);
      std::mt19937 random(static_cast<std::uint32_t>(frame));
      std::uniform_int_distribution<int> x(0, size.x), y(0, size.y);
      const wxColour inks[] = {wxColour(0, 0, 160), wxColour(200, 30, 0, 120), *wxBLACK};
      for (int i = 0; i < 60; ++i) {
        // Each frame takes a run of the same pens and sizes, shifted along by the frame.
        const int k = i % 6 + frame;
        wxPen pen(inks[k % 3], 1 + k % 4);
        pen.SetCap(k % 2 ? wxCAP_BUTT : wxCAP_ROUND);
        pen.SetJoin(k % 5 ? wxJOIN_ROUND : wxJOIN_MITER);
        dc.SetPen(pen);
        dc.SetBrush(wxBrush(inks[(k + 1) % 3]));
        if (i % 2)
          dc.DrawLine(x(random), y(random), x(random), y(random));
        else
          dc.DrawEllipse(x(random), y(random), 3 + k % 7, 4 + (k * 3) % 5);
      }
    };
  };
  for (const int bands : {2, 3}) {
    wxBitmap bitmap(size.x, size.y, 24);
    wxMemoryDC memory(bitmap);
    tqBandedPainter kept(bands, 16);
    for (int frame = 0; frame < 7; ++frame) {
      ASSERT_TRUE(kept.Paint(memory, *wxWHITE, scene(frame)));
      memory.SelectObject(wxNullBitmap);
      const wxImage again = bitmap.ConvertToImage();
      memory.SelectObject(bitmap);
      const Difference d = Compare(DrawnInBands(size, bands, scene(frame), 0, false), again);
      EXPECT_GT(d.inked, size.x * size.y / 20) << bands << " bands, frame " << frame;
      EXPECT_EQ(d.largest, 0) << bands << " bands, frame " << frame;
    }
    memory.SelectObject(wxNullBitmap);
  }
}

// What a drawing draws before it sets a pen, a brush or a font takes the context's own: those of
// a graphics context over the bitmap.
TEST(tqBandedPainter, ShapesAndTextWithTheContextsDefaultsAreTheDirectPicture) {
  const wxSize size(160, 120);
  const Scene scene = [](wxDC& dc) {
    dc.DrawText("Quirelle 0123", 5, 5);
    dc.DrawLine(10, 40, 150, 100);
    dc.DrawRectangle(20, 60, 50, 30);
    dc.DrawEllipse(90, 20, 40, 30);
  };
  for (const int bands : {1, 3}) {
    const Difference d = Compare(DrawnDirectly(size, scene), DrawnInBands(size, bands, scene));
    EXPECT_GT(d.inked, 200) << bands << " bands";
    EXPECT_EQ(d.largest, 0) << bands << " bands";
  }
}

// Long polylines drawn straight into the bands' parts, part by part, are the bits the toolkit
// records for them in one part in every band: graphs that cross band edges many times, lines
// crossing themselves and doubling back, runs that go on straight, repeated points, level and
// upright stretches between slanted ones, every width from 1 to 8, each cap and join, translucent
// and opaque pens, and lines far past the frame's edges.
TEST(tqBandedPainter, LongPolylinesDrawnStraightAreTheToolkitsBitsInEveryBand) {
  const wxSize size(260, 200);
  using Shape = std::function<std::vector<wxPoint>(int)>;
  const Shape shapes[] = {
      // A steep graph through every band, again and again.
      [&](int i) {
        std::vector<wxPoint> line;
        for (int x = -30; x <= size.x + 30; x += 3)
          line.emplace_back(x, size.y / 2 + static_cast<int>((size.y / 2 + 30) *
                                                             std::sin(x / (7.0 + i % 5) + i)));
        return line;
      },
      // A spiral and a figure of eight: self-crossing, sharp and blunt joins.
      [&](int i) {
        std::vector<wxPoint> line;
        for (int k = 0; k < 160; ++k) {
          const double t = k * 0.23, r = 4 + 0.6 * k;
          line.emplace_back(size.x / 2 + static_cast<int>(r * std::cos(t + i)),
                            size.y / 2 + static_cast<int>(r * std::sin(t + i)));
        }
        for (int k = 0; k < 90; ++k) {
          const double t = k * 2 * M_PI / 45;
          line.emplace_back(size.x / 2 + static_cast<int>(110 * std::sin(t)),
                            size.y / 2 + static_cast<int>(95 * std::sin(2 * t + i)));
        }
        return line;
      },
      // Zigzags that double back on themselves, with repeated points and straight runs split
      // into many collinear segments, some turning back along themselves.
      [&](int i) {
        std::vector<wxPoint> line;
        int x = 5 + i % 7;
        for (int k = 0; k < 40; ++k) {
          const int top = 3 + (k * 13 + i) % 40, bottom = size.y - 3 - (k * 7) % 50;
          for (int y = top; y <= bottom; y += 9) line.emplace_back(x, y);
          line.emplace_back(x, bottom);
          line.emplace_back(x + 2, bottom - 5);
          line.emplace_back(x + 4, bottom - 10);
          line.emplace_back(x + 1, bottom - 4);
          x += 6;
        }
        return line;
      },
      // Slanted straight runs through every band, each in many equal steps (collinear
      // segments, which cairo joins into one), turning back along themselves at the end.
      [&](int i) {
        std::vector<wxPoint> line;
        const wxPoint steps[] = {{1, 3}, {2, 5}, {3, 4}, {5, 2}, {1, 1}, {-2, 7}};
        wxPoint at(10 + 9 * (i % 20), -20);
        for (int k = 0; k < 3; ++k) {
          const wxPoint step = steps[(i + k) % 6];
          const int count = (size.y + 40) / (2 * step.y) + 1;
          for (int j = 0; j < count; ++j) {
            line.push_back(at);
            if (j % 7 == 3) line.push_back(at);
            at += step;
          }
          for (int j = 0; j < count / 3; ++j) {
            line.push_back(at);
            at -= step;
          }
          at.x += 5;
        }
        return line;
      },
      // A staircase of level and upright steps with a few slanted ones among them, or one
      // only, at its end.
      [&](int i) {
        std::vector<wxPoint> line;
        wxPoint at(15 + i % 9, 12 + i % 7);
        line.emplace_back(at.x, at.y - 9);
        for (int k = 0; k < 60; ++k) {
          line.push_back(at);
          at.x += 4 + k % 3;
          line.push_back(at);
          at.y += 3 + (k + i) % 5;
          if (i % 2 ? k % 17 == 3 : k == 58) at.x += 2;
        }
        return line;
      },
      // Nearly level graphs hugging band edges, and one far outside the frame.
      [&](int i) {
        std::vector<wxPoint> line;
        const int level = (i * 37) % size.y;
        for (int x = 0; x <= size.x; x += 5) line.emplace_back(x, level + (x / 5 + i) % 3 - 1);
        line.emplace_back(size.x + 400, level - 900);
        line.emplace_back(-300, level + 700);
        return line;
      },
  };
  const wxPenJoin joins[] = {wxJOIN_MITER, wxJOIN_ROUND, wxJOIN_BEVEL};
  const wxPenCap caps[] = {wxCAP_BUTT, wxCAP_ROUND, wxCAP_PROJECTING};
  const wxColour inks[] = {wxColour(0, 0, 160), wxColour(200, 30, 0, 110),
                           wxColour(0, 140, 60, 200)};
  const Scene scene = [&](wxDC& dc) {
    int i = 0;
    for (const wxPenJoin join : joins)
      for (int width = 1; width <= 8; ++width)
        for (const Shape& shape : shapes) {
          wxPen pen(inks[i % 3], width);
          pen.SetJoin(join);
          pen.SetCap(caps[(i / 3) % 3]);
          dc.SetPen(pen);
          const std::vector<wxPoint> line = shape(i);
          dc.DrawLines(static_cast<int>(line.size()), line.data(), i % 2, -(i % 3));
          ++i;
        }
  };
  for (const int bands : {2, 3, 4, 7}) {
    const Difference d = Compare(DrawnInBands(size, bands, scene, 0, false),
                                 DrawnInBands(size, bands, scene, 5, true));
    EXPECT_GT(d.inked, size.x * size.y / 2) << bands << " bands";
    EXPECT_EQ(d.largest, 0) << bands << " bands";
  }
}

// A painter keeps each band's copies of the pictures it paints for the next frames: a picture
// is painted with the pixels it holds when painted, whether they stayed, changed between frames
// or between two copies in one frame, or the picture is a new one (perhaps where an old one
// was); partly outside the picture, too. Each frame is the frame a new painter paints.
TEST(tqBandedPainter, PicturesPaintedAgainShowTheirPixelsOfTheMoment) {
  const wxSize size(160, 120);
  // The picture's pixels for a stamp: the same stamp gives the same pixels.
  const auto redraw = [](Picture& picture, int stamp) {
    wxGCDCEx graphics(picture.memory);
    graphics.SetBackground(*wxWHITE_BRUSH);
    graphics.Clear();
    graphics.SetPen(wxPen(wxColour(40 * (stamp % 6), 0, 200 - 30 * (stamp % 5)), 1 + stamp % 3));
    graphics.SetBrush(wxBrush(wxColour(255, 20 * (stamp % 12), 0)));
    graphics.DrawEllipse(stamp % 7, 1, 20 + stamp % 9, 14);
    graphics.DrawText(wxString::Format("%d", stamp), 6, 2);
  };
  Picture steady(40, 18, false), changing(36, 20, false);
  const auto scene = [&](int frame) {
    return [&, frame](wxDC& dc) {
      redraw(steady, 3);
      redraw(changing, frame / 2);
      Picture fresh(30, 16, false);
      redraw(fresh, 100 + frame);
      for (int i = 0; i < 12; ++i) {
        const int x = (i * 37 + frame * 5) % (size.x - 20) - 10, y = (i * 23) % (size.y - 10) - 5;
        dc.Blit(x, y, 40, 18, &steady.memory, 0, 0);
        dc.Blit(x + 20, y + 30, 36, 20, &changing.memory, 0, 0);
        // A part of it, and a rectangle reaching past its right and bottom edges.
        dc.Blit(x + 50, y + 10, 20, 10, &changing.memory, 10, 4);
        dc.Blit(x + 70, y + 40, 30, 16, &fresh.memory, 8, 6);
        dc.SetPen(wxPen(*wxBLUE, 2));
        dc.DrawLine(x, y, x + 60, y + 50);
        // Drawn over between two copies of one frame.
        if (i == 5) redraw(changing, 50 + frame);
      }
    };
  };
  for (const int bands : {1, 3, 4}) {
    wxBitmap bitmap(size.x, size.y, 24);
    wxMemoryDC memory(bitmap);
    tqBandedPainter kept(bands, 5);
    for (int frame = 0; frame < 6; ++frame) {
      ASSERT_TRUE(kept.Paint(memory, *wxWHITE, scene(frame)));
      memory.SelectObject(wxNullBitmap);
      const wxImage again = bitmap.ConvertToImage();
      memory.SelectObject(bitmap);
      const Difference d = Compare(DrawnInBands(size, bands, scene(frame), 5), again);
      EXPECT_GT(d.inked, size.x * size.y / 4) << bands << " bands, frame " << frame;
      EXPECT_EQ(d.largest, 0) << bands << " bands, frame " << frame;
    }
    memory.SelectObject(wxNullBitmap);
  }
}

// A drawing that throws after some parts were handed over ends its frame: the exception comes
// out of Paint, and the painter paints the next frame and stops its threads as before.
TEST(tqBandedPainter, ADrawingThatThrowsEndsItsFrame) {
  const wxSize size(120, 90);
  const Scene mixed = MixedShapes(size, 60, 5);
  const wxImage direct = DrawnDirectly(size, mixed);
  wxBitmap bitmap(size.x, size.y, 24);
  {
    wxMemoryDC memory(bitmap);
    tqBandedPainter painter(4, 5);
    const Scene throwing = [&](wxDC& dc) {
      mixed(dc);
      throw std::runtime_error("drawing failed");
    };
    EXPECT_THROW(painter.Paint(memory, *wxWHITE, throwing), std::runtime_error);
    ASSERT_TRUE(painter.Paint(memory, *wxWHITE, mixed));
  }
  const Difference d = Compare(direct, bitmap.ConvertToImage());
  EXPECT_GT(d.inked, 1000);
  EXPECT_LE(d.largest, 4);
  EXPECT_LE(d.pixels, d.inked / 500);
}

TEST(tqBandedPainter, AFrameShorterThanTheBandsHasABandPerRow) {
  const wxSize size(64, 5);
  const Scene scene = [](wxDC& dc) {
    dc.SetPen(wxPen(*wxBLUE, 2));
    dc.DrawLine(0, 0, 63, 4);
    dc.DrawLine(0, 4, 63, 0);
  };
  const Difference d = Compare(DrawnDirectly(size, scene), DrawnInBands(size, 8, scene));
  EXPECT_GT(d.inked, 40);
  EXPECT_LE(d.largest, 4);
  EXPECT_EQ(d.pixels, 0);
}

TEST(tqBandedPainter, RefusesWhatIsNotAnImageOfItsFormats) {
  tqBandedPainter painter(4);
  EXPECT_EQ(painter.GetBandCount(), 4);
  int drawn = 0;
  const auto scene = [&](wxDC&) { ++drawn; };
  wxMemoryDC unselected;
  EXPECT_FALSE(painter.Paint(unselected, *wxWHITE, scene));
  EXPECT_EQ(drawn, 0);
  EXPECT_GE(tqBandedPainter::DefaultBandCount(), 1);
  EXPECT_LE(tqBandedPainter::DefaultBandCount(), tqBandedPainter::kMaxBands);
  EXPECT_EQ(tqBandedPainter(0).GetBandCount(), tqBandedPainter::DefaultBandCount());
}

// The default takes a band per processor the process may run on, up to the most: more would
// only take turns on them with the drawing thread.
TEST(tqBandedPainter, TakesABandPerProcessorItMayRunOn) {
  cpu_set_t before;
  ASSERT_EQ(sched_getaffinity(0, sizeof(before), &before), 0);
  std::vector<int> processors;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &before)) processors.push_back(cpu);
  EXPECT_EQ(tqBandedPainter::DefaultBandCount(),
            std::min(static_cast<int>(processors.size()), tqBandedPainter::kMaxBands));
  for (const std::size_t allowed : {std::size_t{1}, std::size_t{2}, std::size_t{3}}) {
    if (allowed > processors.size()) break;
    cpu_set_t some;
    CPU_ZERO(&some);
    for (std::size_t i = 0; i < allowed; ++i) CPU_SET(processors[i], &some);
    ASSERT_EQ(sched_setaffinity(0, sizeof(some), &some), 0);
    EXPECT_EQ(tqBandedPainter::DefaultBandCount(), static_cast<int>(allowed));
    EXPECT_EQ(tqBandedPainter(0).GetBandCount(), static_cast<int>(allowed));
  }
  ASSERT_EQ(sched_setaffinity(0, sizeof(before), &before), 0);
}

// Made and dropped idle, and dropped straight after frames while its threads are still on their
// way back to wait; each frame is complete when Paint returns.
TEST(tqBandedPainter, StopsItsThreadsIdleAndRightAfterFrames) {
  for (int round = 0; round < 20; ++round) tqBandedPainter idle(8);
  const wxSize size(48, 40);
  const Scene scene = [](wxDC& dc) {
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(0, 0, 48, 40);
  };
  const wxImage direct = DrawnDirectly(size, scene);
  for (int round = 0; round < 30; ++round) {
    wxBitmap bitmap(size.x, size.y, 24);
    {
      wxMemoryDC memory(bitmap);
      tqBandedPainter painter(1 + round % 8);
      for (int frame = 0; frame <= round % 3; ++frame)
        ASSERT_TRUE(painter.Paint(memory, *wxWHITE, scene));
    }
    const Difference d = Compare(direct, bitmap.ConvertToImage());
    ASSERT_GT(d.inked, size.x * size.y / 2) << "round " << round;
    ASSERT_EQ(d.pixels, 0) << "round " << round;
  }
}

}  // namespace tqBandedPainter_test
