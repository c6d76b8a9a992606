// Small discs with a ring, as points are drawn, stamped from kept coverage masks in place of the
// path's fill and stroke: within one step per channel of the path, and several times cheaper.
#pragma once

#include <cstdint>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

// What a stamp paints: a disc centred on a pixel corner, filled and ringed by a line 2 pixels
// wide centred on its edge (points' ring; an even width needs no half-pixel move, and wider rings
// that reach the centre stray by 2 or 3), and the colours of fill and ring as cairo's red,
// green, blue and alpha.
struct wxDiscStampInk {
  static constexpr int kMostRadius = 32;
  static constexpr int kRingWidth = 2;

  int radius = 0;
  int join = 0;  // cairo's line join
  double fill[4] = {};
  double ring[4] = {};

  // How far the masks reach from the centre, in pixels, either way.
  int Reach() const { return radius + kRingWidth / 2 + 2; }
  // Fill and ring of one opaque colour: one mask of both does.
  bool OneColour() const;
};

// One context's masks. Their pixels are made once per shape in the process; each set of masks
// is read only by the context that keeps it (cairo's image sources are not safe to read from two
// threads at once, so each band of a painter keeps its own).
class wxDiscStamps {
 public:
  wxDiscStamps() = default;
  ~wxDiscStamps();
  wxDiscStamps(wxDiscStamps&& other) noexcept : kept_(std::move(other.kept_)) {}
  wxDiscStamps& operator=(wxDiscStamps&&) = delete;
  wxDiscStamps(const wxDiscStamps&) = delete;
  wxDiscStamps& operator=(const wxDiscStamps&) = delete;

  // The disc centred on (x, y) in `cr`'s user space, which must move by whole device pixels;
  // paints over what is there (cairo's operator and clip apply). Each mask painted from is also
  // referenced into `held` when given, for a recording that may outlive this set.
  void Paint(cairo_t* cr, const wxDiscStampInk& ink, int x, int y,
             std::vector<cairo_surface_t*>* held = nullptr);

  // What Paint paints, for a caller that paints it later itself: one or two masks, in order,
  // each in its colour with its top left corner Reach() up and left of the disc's centre. The
  // masks stay this set's; a caller keeping one past it references it.
  struct Layer {
    cairo_surface_t* mask;
    const double* rgba;
  };
  int Layers(const wxDiscStampInk& ink, Layer layers[2]);

 private:
  struct Masks {
    std::uint32_t shape;
    cairo_surface_t* fill;
    cairo_surface_t* ring;
    cairo_surface_t* both;
  };
  const Masks& MasksFor(const wxDiscStampInk& ink);
  std::vector<Masks> kept_;
};
