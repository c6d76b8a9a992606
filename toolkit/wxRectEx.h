// Integer rectangles with the boxes and touch tests of the shapes the canvas draws.
#pragma once

#include <wx/gdicmn.h>

// A wxRect covers the pixels x … x + width − 1 and y … y + height − 1. Screen y grows
// downwards; the direction of a point seen from a centre is atan2(−(y − cy), x − cx), so angles
// grow counter-clockwise on the screen. Touch tests answer conservatively: true means the shape
// may be visible in the rectangle, false that it certainly is not.
class wxRectEx : public wxRect {
 public:
  wxRectEx() = default;
  wxRectEx(const wxRect& r) : wxRect(r) {}
  wxRectEx(int x_, int y_, int w, int h) : wxRect(x_, y_, w, h) {}

  // An empty rectangle becomes the pixel at the point; otherwise grows to reach it.
  void ExtendTo(int px, int py);
  // Ignores a rectangle of zero width or height; an empty one becomes the other.
  void UnionWith(const wxRect& other);
  void Scale(double sx, double sy);
  void ScaleAboutCentre(double sx, double sy);
  int DiagonalLength() const;
  wxPoint Centre() const;
  bool ContainsRect(const wxRect& r) const;

  // The device integer of a double: truncated, clamped to ±2^30, 0 for NaN.
  static int ToDevice(double v);
  // Rounded half away from zero, then as ToDevice.
  static int RoundToDevice(double v);

  // fmod into [0, 2π).
  static double NormalizeAngle(double a);
  // Whether a lies on the counter-clockwise sweep from start to end, both ends included.
  static bool AngleInSweep(double a, double start, double end);
  static double PointDistance(double x1, double y1, double x2, double y2);
  // False when the point is the centre.
  static bool DirectionAngle(double px, double py, double cx, double cy, double& angle);
  static bool PointInArcSweep(double px, double py, double cx, double cy, double start, double end);

  // Boxes grown by a margin m (normally half the pen width); a negative m shrinks them without
  // turning them inside out.
  static wxRectEx SegmentRect(const wxPoint& p1, const wxPoint& p2, int m);
  static wxRectEx CircleRect(int cx, int cy, int r, int m);
  // The arc from (x1, y1) counter-clockwise to the direction of (x2, y2) around the centre, of
  // the radius of its start point.
  static wxRectEx ArcRect(int x1, int y1, int x2, int y2, int cx, int cy);
  static wxRectEx ArcRect(int x1, int y1, int x2, int y2, int cx, int cy, int m);
  // The arc of the ellipse inscribed in `ellipse` between the directions of the two points;
  // empty for an ellipse of height 0.
  static wxRectEx EllipticArcRect(int x1, int y1, int x2, int y2, const wxRect& ellipse);

  static bool SegmentIntersectsRect(const wxRect& r, const wxPoint& p1, const wxPoint& p2);
  // The same answer from the numeric kernel alone, without the integer shortcut.
  static bool ExactSegmentIntersectsRect(const wxRect& r, const wxPoint& p1, const wxPoint& p2);
  // The circle's outline.
  static bool CircleIntersectsRect(const wxRect& r, int cx, int cy, int radius);
  static bool DiskIntersectsRect(const wxRect& r, int cx, int cy, int radius);
  static bool ArcIntersectsRect(const wxRect& r, int x1, int y1, int x2, int y2, int cx, int cy);
  static bool EllipticArcIntersectsRect(const wxRect& r, int x1, int y1, int x2, int y2,
                                        const wxRect& ellipse);
};
