// Small discs with a ring, as points are drawn, stamped from kept coverage masks in place of the
// path's fill and stroke: within one step per channel of the path, and several times cheaper.
#include "toolkit/wxDiscStamp.h"

#include <cairo.h>

#include <algorithm>
#include <cassert>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>

namespace wxDiscStamp_cpp {

// A shape's coverage, `size` bytes a row: the disc's fill, its ring, and both laid over each
// other as one opaque colour would lay them.
struct Coverage {
  int size = 0;
  std::vector<unsigned char> fill, ring, both;
};

std::uint32_t ShapeOf(const wxDiscStampInk& ink) {
  return static_cast<std::uint32_t>(ink.radius) | static_cast<std::uint32_t>(ink.join) << 8;
}

// The disc's path as the anti-aliased context builds an ellipse in its box, here the box of the
// disc centred on (centre, centre).
void BuildDisc(cairo_t* cr, double centre, int radius) {
  const double r = radius;
  cairo_move_to(cr, centre + r, centre);
  cairo_save(cr);
  cairo_translate(cr, centre, centre);
  cairo_scale(cr, r, r);
  cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2 * std::numbers::pi);
  cairo_restore(cr);
  cairo_close_path(cr);
}

std::vector<unsigned char> BytesOf(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int size = cairo_image_surface_get_width(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<unsigned char> bytes(static_cast<std::size_t>(size) * size);
  for (int row = 0; row < size; ++row)
    std::memcpy(bytes.data() + static_cast<std::size_t>(row) * size, data + row * stride,
                static_cast<std::size_t>(size));
  return bytes;
}

std::unique_ptr<Coverage> Render(const wxDiscStampInk& ink) {
  auto coverage = std::make_unique<Coverage>();
  const int reach = ink.Reach();
  const int size = coverage->size = 2 * reach + 1;
  cairo_surface_t* fill = cairo_image_surface_create(CAIRO_FORMAT_A8, size, size);
  cairo_surface_t* ring = cairo_image_surface_create(CAIRO_FORMAT_A8, size, size);
  cairo_surface_t* both = cairo_image_surface_create(CAIRO_FORMAT_A8, size, size);
  cairo_t* cr = cairo_create(fill);
  BuildDisc(cr, reach, ink.radius);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
  cairo_destroy(cr);
  cr = cairo_create(ring);
  BuildDisc(cr, reach, ink.radius);
  cairo_set_line_width(cr, wxDiscStampInk::kRingWidth);
  cairo_set_line_join(cr, static_cast<cairo_line_join_t>(ink.join));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_destroy(cr);
  cr = cairo_create(both);
  cairo_mask_surface(cr, fill, 0, 0);
  cairo_mask_surface(cr, ring, 0, 0);
  cairo_destroy(cr);
  coverage->fill = BytesOf(fill);
  coverage->ring = BytesOf(ring);
  coverage->both = BytesOf(both);
  cairo_surface_destroy(fill);
  cairo_surface_destroy(ring);
  cairo_surface_destroy(both);
  return coverage;
}

// Made once per shape for the whole process; a figure uses a few shapes, one per point size
// and zoom.
const Coverage& CoverageOf(const wxDiscStampInk& ink) {
  static std::mutex mutex;
  static std::map<std::uint32_t, std::unique_ptr<Coverage>> made;
  std::lock_guard lock(mutex);
  std::unique_ptr<Coverage>& coverage = made[ShapeOf(ink)];
  if (!coverage) coverage = Render(ink);
  return *coverage;
}

cairo_surface_t* MaskOf(const std::vector<unsigned char>& bytes, int size) {
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, size, size);
  const int stride = cairo_image_surface_get_stride(mask);
  unsigned char* data = cairo_image_surface_get_data(mask);
  for (int row = 0; row < size; ++row)
    std::memcpy(data + row * stride, bytes.data() + static_cast<std::size_t>(row) * size,
                static_cast<std::size_t>(size));
  cairo_surface_mark_dirty(mask);
  return mask;
}

}  // namespace wxDiscStamp_cpp

bool wxDiscStampInk::OneColour() const {
  return fill[3] == 1 && std::equal(fill, fill + 4, ring);
}

wxDiscStamps::~wxDiscStamps() {
  for (const Masks& masks : kept_) {
    cairo_surface_destroy(masks.fill);
    cairo_surface_destroy(masks.ring);
    cairo_surface_destroy(masks.both);
  }
}

const wxDiscStamps::Masks& wxDiscStamps::MasksFor(const wxDiscStampInk& ink) {
  using namespace wxDiscStamp_cpp;
  assert(ink.radius >= 1 && ink.radius <= wxDiscStampInk::kMostRadius);
  const std::uint32_t shape = ShapeOf(ink);
  for (const Masks& masks : kept_)
    if (masks.shape == shape) return masks;
  const Coverage& coverage = CoverageOf(ink);
  kept_.push_back({shape, MaskOf(coverage.fill, coverage.size),
                   MaskOf(coverage.ring, coverage.size), MaskOf(coverage.both, coverage.size)});
  return kept_.back();
}

int wxDiscStamps::Layers(const wxDiscStampInk& ink, Layer layers[2]) {
  const Masks& masks = MasksFor(ink);
  if (ink.OneColour()) {
    layers[0] = {masks.both, ink.fill};
    return 1;
  }
  layers[0] = {masks.fill, ink.fill};
  layers[1] = {masks.ring, ink.ring};
  return 2;
}

void wxDiscStamps::Paint(cairo_t* cr, const wxDiscStampInk& ink, int x, int y,
                         std::vector<cairo_surface_t*>* held) {
  Layer layers[2];
  const int count = Layers(ink, layers);
  const double left = double(x) - ink.Reach(), top = double(y) - ink.Reach();
  cairo_save(cr);
  for (int i = 0; i < count; ++i) {
    cairo_set_source_rgba(cr, layers[i].rgba[0], layers[i].rgba[1], layers[i].rgba[2],
                          layers[i].rgba[3]);
    cairo_mask_surface(cr, layers[i].mask, left, top);
    if (held) held->push_back(cairo_surface_reference(layers[i].mask));
  }
  cairo_restore(cr);
}
