// The base renderer of the distance items: the value label, and the dimension between the two
// measured ends, laid out with the label inside it or, when the label does not fit, outside.
#pragma once

#include <memory>

#include "geometry/numeric/s_vector.h"
#include "render/renderers/znQuantityImage.h"

class znDistance;
class znLine;

// Keys: 0 the dimension (extension lines, dimension line, leaders, heads), 1 the value label.
// Plain, it draws the hidden system-variable distances: arrowheads in the measures' colours
// and a label hanging from its anchor.
class znDistanceImage : public znQuantityImage<znDistance> {
 public:
  using znQuantityImage::znQuantityImage;

  // Heads filled in the measures' category (4).
  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;

  // The label, its icon and, unless the item hides its symbol, the dimension; the category
  // chooses the heads' fill colour alone.
  virtual void DrawWithCategory(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                                int category);
  // The item keeps the value label's model size and, between two points, its clearance for its
  // placement: measured as DrawLabel draws the label.
  void LayOut(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // The value label under key 1 where the laid-out item places it; its device rectangle (empty
  // when nothing is drawn).
  virtual wxRect DrawLabel(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                           tqMathStyle& style);
  // The dimension with the label inside it; false, drawing nothing, when the label does not fit.
  virtual bool DrawInside(tqDC* dc, znDistance& item, const znViewGeometry* geometry,
                          const s_point& anchor, const wxRect& label);
  // The dimension pulled back towards the measured ends, heads pointing inwards from leaders;
  // nothing when it would come within two character widths of them.
  virtual void DrawOutside(tqDC* dc, znDistance& item, const znViewGeometry* geometry,
                           const s_point& anchor, const wxRect& label);

  // Half the gap the label (grown by half a character and the line width, corners rounded)
  // cuts from the device line D0 D1, from the label's centre towards D0.
  static s_vector LabelGap(znItem& item, const s_point& d0, const s_point& d1, const wxRect& label,
                           double charWidth);
  // Draws the measured line on beyond its defining points up to the dimension end and the
  // length past it; nothing when the end lies on the line's drawn part.
  static void DrawLineExtension(tqDC* dc, const znViewGeometry* geometry, znLine& line,
                                const s_point& end, ZQReal length);
  // The parent as a line; empty when it is missing or no line.
  static std::shared_ptr<znLine> GetParentLine(const znDistance& item, int index);
};
