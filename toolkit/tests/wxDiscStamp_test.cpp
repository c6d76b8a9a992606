// Stamped discs: within one step per channel of the toolkit's own disc, for the styles points
// are drawn in, over any background; left to the path wherever a stamp would not match it.
#include "toolkit/wxDiscStamp.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <wx/graphics.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "toolkit/wxGCDCEx.h"

namespace wxDiscStamp_test {

// An image surface of random pixels (valid premultiplied ones with alpha) with an anti-aliased
// context over it, as the banded painter makes its contexts.
struct Canvas {
  Canvas(cairo_format_t format, int width, int height, unsigned seed)
      : surface(cairo_image_surface_create(format, width, height)), cr(cairo_create(surface)) {
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int bytes = cairo_image_surface_get_stride(surface) * height;
    std::mt19937 random(seed);
    for (int i = 0; i < bytes; ++i) data[i] = static_cast<unsigned char>(random());
    if (format == CAIRO_FORMAT_ARGB32)
      for (int i = 0; i < bytes; i += 4)
        for (int c = 0; c < 3; ++c) data[i + c] = std::min(data[i + c], data[i + 3]);
    cairo_surface_mark_dirty(surface);
    dc.SetGraphicsContext(
        wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr));
  }
  ~Canvas() {
    dc.SetGraphicsContext(nullptr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  wxGCDCImplEx& Impl() { return static_cast<wxGCDCImplEx&>(*dc.GetImpl()); }
  std::vector<unsigned char> Bytes() {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    return {data, data + cairo_image_surface_get_stride(surface) *
                             cairo_image_surface_get_height(surface)};
  }
  cairo_surface_t* surface;
  cairo_t* cr;
  wxGCDCEx dc;
};

struct Style {
  const char* what;
  int radius;
  wxPen pen;
  wxBrush brush;
};

wxPen Pen(const wxColour& colour, int width, wxPenJoin join = wxJOIN_ROUND) {
  wxPen pen(colour, width);
  pen.SetJoin(join);
  return pen;
}

// Points' discs at every size a zoom gives them, in opaque and translucent colours, with rings
// of other colours and joins.
const Style kStyles[] = {
    {"the smallest point", 1, Pen(wxColour(204, 26, 77), 2), wxBrush(wxColour(204, 26, 77))},
    {"a point of radius 2", 2, Pen(wxColour(0, 0, 160), 2), wxBrush(wxColour(0, 0, 160))},
    {"the usual point", 3, Pen(wxColour(204, 26, 77), 2), wxBrush(wxColour(204, 26, 77))},
    {"a black point", 4, Pen(*wxBLACK, 2), wxBrush(*wxBLACK)},
    {"a zoomed point", 6, Pen(wxColour(128, 128, 128), 2), wxBrush(wxColour(128, 128, 128))},
    {"a large point", 13, Pen(wxColour(10, 140, 30), 2), wxBrush(wxColour(10, 140, 30))},
    {"the largest stamp", 32, Pen(wxColour(250, 250, 5), 2), wxBrush(wxColour(250, 250, 5))},
    {"a translucent point", 3, Pen(wxColour(77, 153, 230, 128), 2),
     wxBrush(wxColour(77, 153, 230, 128))},
    {"a ring of another colour", 4, Pen(wxColour(0, 0, 255), 2), wxBrush(wxColour(255, 0, 0))},
    {"translucent fill and ring", 5, Pen(wxColour(26, 51, 230, 200), 2),
     wxBrush(wxColour(77, 153, 230, 128))},
    {"a mitred ring", 5, Pen(wxColour(90, 0, 90), 2, wxJOIN_MITER), wxBrush(*wxWHITE)},
    {"a bevelled ring", 2, Pen(wxColour(0, 90, 90), 2, wxJOIN_BEVEL), wxBrush(wxColour(0, 90, 90))},
};

// Many discs over the whole canvas and past its edges, drawn as the toolkit draws them and
// stamped, on images with and without alpha and on a context moved by whole pixels.
TEST(wxDiscStamp, StampedDiscsAreTheToolkitsWithinOneStep) {
  for (const cairo_format_t format : {CAIRO_FORMAT_RGB24, CAIRO_FORMAT_ARGB32}) {
    for (const Style& style : kStyles) {
      for (const wxPoint origin : {wxPoint(0, 0), wxPoint(7, -3)}) {
        const std::string what = std::string(style.what) +
                                 (format == CAIRO_FORMAT_ARGB32 ? " with alpha" : "") +
                                 (origin.x ? " moved" : "");
        Canvas path(format, 160, 120, 5), stamp(format, 160, 120, 5);
        std::mt19937 random(11);
        std::uniform_int_distribution<int> x(-40, 200), y(-40, 160);
        for (Canvas* canvas : {&path, &stamp}) {
          canvas->dc.SetDeviceOrigin(origin.x, origin.y);
          canvas->dc.SetPen(style.pen);
          canvas->dc.SetBrush(style.brush);
        }
        int stamped = 0;
        for (int i = 0; i < 400; ++i) {
          const int cx = x(random), cy = y(random), r = style.radius;
          path.dc.DrawEllipse(cx - r, cy - r, 2 * r, 2 * r);
          stamped += stamp.Impl().DrawDisc(cx, cy, r);
        }
        EXPECT_EQ(stamped, 400) << what;
        const std::vector<unsigned char> want = path.Bytes(), got = stamp.Bytes();
        int largest = 0, differing = 0;
        for (std::size_t i = 0; i < want.size(); ++i) {
          const int d = std::abs(want[i] - got[i]);
          largest = std::max(largest, d);
          differing += d != 0;
        }
        EXPECT_LE(largest, 1) << what << ": " << differing << " bytes differ";
        // Drawn at all: the discs changed the background.
        Canvas blank(format, 160, 120, 5);
        const unsigned char* before = cairo_image_surface_get_data(blank.surface);
        int changed = 0;
        for (std::size_t i = 0; i < got.size(); ++i) changed += got[i] != before[i];
        EXPECT_GT(changed, 400) << what;
      }
    }
  }
}

// Where the mask would not be the path's coverage, or the context paints in another way or
// onto another surface, nothing is stamped and nothing drawn.
TEST(wxDiscStamp, DiscsAreLeftToThePathWhereAStampWouldNotMatch) {
  const wxColour ink(0, 0, 160);
  struct Case {
    const char* what;
    std::function<void(wxGCDCEx&)> set;
    int radius;
  };
  const Case cases[] = {
      {"a scaled context", [](wxGCDCEx& dc) { dc.SetUserScale(2, 2); }, 3},
      {"a shrunk context", [](wxGCDCEx& dc) { dc.SetUserScale(0.5, 0.5); }, 3},
      {"a context turned",
       [](wxGCDCEx& dc) {
         wxAffineMatrix2D turn;
         turn.Rotate(0.3);
         dc.SetTransformMatrix(turn);
       },
       3},
      {"a context moved by part of a pixel",
       [](wxGCDCEx& dc) {
         wxAffineMatrix2D move;
         move.Translate(0.5, 0);
         dc.SetTransformMatrix(move);
       },
       3},
      {"another raster operation", [](wxGCDCEx& dc) { dc.SetLogicalFunction(wxXOR); }, 3},
      {"a hatched brush",
       [&](wxGCDCEx& dc) { dc.SetBrush(wxBrush(ink, wxBRUSHSTYLE_CROSS_HATCH)); }, 3},
      {"a transparent brush", [](wxGCDCEx& dc) { dc.SetBrush(*wxTRANSPARENT_BRUSH); }, 3},
      {"a transparent pen", [](wxGCDCEx& dc) { dc.SetPen(*wxTRANSPARENT_PEN); }, 3},
      {"a dotted pen", [&](wxGCDCEx& dc) { dc.SetPen(wxPen(ink, 2, wxPENSTYLE_DOT)); }, 3},
      {"a pen of width 1", [&](wxGCDCEx& dc) { dc.SetPen(wxPen(ink, 1)); }, 3},
      {"a pen of width 3", [&](wxGCDCEx& dc) { dc.SetPen(wxPen(ink, 3)); }, 3},
      {"a pen of width 0", [&](wxGCDCEx& dc) { dc.SetPen(wxPen(ink, 0)); }, 3},
      {"a pen of width 4", [&](wxGCDCEx& dc) { dc.SetPen(wxPen(ink, 4)); }, 3},
      {"no anti-aliasing",
       [](wxGCDCEx& dc) { dc.GetGraphicsContext()->SetAntialiasMode(wxANTIALIAS_NONE); }, 3},
      {"a radius of 0", [](wxGCDCEx&) {}, 0},
      {"a radius past the stamps'", [](wxGCDCEx&) {}, wxDiscStampInk::kMostRadius + 1},
  };
  for (const Case& c : cases) {
    Canvas canvas(CAIRO_FORMAT_RGB24, 40, 40, 3);
    const std::vector<unsigned char> before = canvas.Bytes();
    canvas.dc.SetPen(wxPen(ink, 2));
    canvas.dc.SetBrush(wxBrush(ink));
    c.set(canvas.dc);
    EXPECT_FALSE(canvas.Impl().DrawDisc(20, 20, c.radius)) << c.what;
    EXPECT_EQ(canvas.Bytes(), before) << c.what;
  }
  // A context over a recording, as printing and the painter's bands give.
  cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* cr = cairo_create(recording);
  {
    wxGCDCEx dc;
    dc.SetGraphicsContext(
        wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr));
    dc.SetPen(wxPen(ink, 2));
    dc.SetBrush(wxBrush(ink));
    EXPECT_FALSE(static_cast<wxGCDCImplEx&>(*dc.GetImpl()).DrawDisc(20, 20, 3));
  }
  cairo_destroy(cr);
  cairo_surface_destroy(recording);
}

}  // namespace wxDiscStamp_test
