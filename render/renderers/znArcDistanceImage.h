// The base renderer of the arc-distance items: the length along an arc of a circle shown as a
// concentric dimension arc through the label, broken where the label crosses it, with extension
// lines from the arc's ends; a label beyond the arc's angles gets two short stubs instead.
#pragma once

class Graph;

#include <memory>

#include "geometry/numeric/s_region.h"
#include "render/renderers/znDistanceImage.h"

class gcircle;
class znArc;
class znArcDistance;

// Keys: 0 the dimension, 1 the value label.
class znArcDistanceImage : public znDistanceImage {
 public:
  explicit znArcDistanceImage(int pixelMargin = 2)
      : znArcDistanceImage(znRendererKind::none, pixelMargin) {}

  // Heads filled in the measures' category (4).
  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // The circular layout for an arc of a circle; otherwise the offset curve, which is not drawn
  // yet: false, so the straight layout follows.
  bool DrawInside(tqDC* dc, znDistance& item, const znViewGeometry* geometry, const s_point& anchor,
                  const wxRect& label) override;
  // Nothing for an arc of a circle (its layout draws its own stubs), else the straight one.
  void DrawOutside(tqDC* dc, znDistance& item, const znViewGeometry* geometry,
                   const s_point& anchor, const wxRect& label) override;

  // The dimension arc at the label's distance from the circle (at least 28 pixels, and 28 for
  // a label inside it); false when the label lies beyond the arc's angles and only the stubs
  // were drawn. True, drawing nothing, without the arc or its circle.
  bool DrawCircularDimension(tqDC* dc, znDistance& item, const znViewGeometry* geometry,
                             const s_point& anchor, const wxRect& label);
  // For an arc of any other curve: the curve offset by the label's signed distance from it, drawn
  // whole, with extension lines from the arc's ends and heads pointing out of its ends; false,
  // drawing nothing, when the arc has no graph.
  bool DrawCurveDimension(tqDC* dc, znDistance& item, const znViewGeometry* geometry,
                          const s_point& anchor, const wxRect& label);
  // The signed distance of the point from the graph over its parameter range, positive on the
  // right of its direction of travel (the side a positive offset graph lies on).
  static double SignedOffset(const Graph& graph, const s_point& point);
  // The dimension arc from start to end about the centre, left out inside the label's region
  // between the first pairs of its crossings; false, drawing nothing, with fewer than two.
  // Model points; the arcs are drawn through the geometry.
  static bool DrawArcWithLabelGap(tqDC* dc, const znViewGeometry* geometry, const s_region& label,
                                  const s_point& centre, double radius, const s_point& start,
                                  const s_point& end, double startAngle, double endAngle,
                                  double labelAngle);

  // The circle under the arc the item measures; null when there is none.
  static const gcircle* GetArcCircle(const znDistance& item);
  static std::shared_ptr<znArc> GetMeasuredArc(const znDistance& item);
  // The angle of the point about the circle's centre, in [0, 2 pi).
  static double AngleOnCircle(const s_point& centre, const s_point& point);
  // The point of the circle at the angle.
  static s_point CirclePointAtAngle(const s_point& centre, double radius, double angle);

 protected:
  znArcDistanceImage(znRendererKind kind, int pixelMargin) : znDistanceImage(kind, pixelMargin) {}
};
