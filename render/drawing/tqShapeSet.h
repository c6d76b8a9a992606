// Shape sets: the segments, circles, arcs, polygons and filled areas an item was drawn with, in
// device pixels, which answer bounds, hits, a highlight drawing and moves.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>

#include <memory>
#include <vector>

#include "render/drawing/tqShapeKind.h"
#include "toolkit/wxRealPolygon.h"

class tqDC;

class tqShapeSet {
 public:
  // The hit test of a rectangle, segment, circle or disc as plain numbers, which an index can
  // keep beside the shape's boxes and test without reaching the shape; the shapes' own tests
  // are these.
  struct PlainHit {
    tqShapeKind kind = tqShapeKind::SolidRect;
    int a = 0, b = 0, c = 0, d = 0, width = 0;
    bool Hit(const wxRect& r, bool outlineOnly) const;
  };

  class Shape {
   public:
    virtual ~Shape() = default;
    virtual tqShapeKind Kind() const = 0;
    virtual wxRect Bounds() const = 0;
    // Whether r meets the shape; for solid shapes with outlineOnly, only their outline counts.
    virtual bool Hit(const wxRect& r, bool outlineOnly) const = 0;
    // Draws the shape in the colour with its pen widened by extra on each side.
    virtual void Draw(tqDC* dc, const wxColour& colour, int extra) const = 0;
    virtual void Offset(int dx, int dy) = 0;
    // Appends boxes that every rectangle Hit accepts meets (edges that touch count), so an index
    // may file the shape under them: small ones for long strokes, by default the grown bounds.
    virtual void AddHitBoxes(std::vector<wxRect>& boxes) const;
    // How far beyond its drawn pixels a hit box reaches, for the tests' rounding on both sides.
    static constexpr int kHitBoxMargin = 2;
    // Fills the plain form of Hit, when the shape has one.
    virtual bool GetPlainHit(PlainHit&) const { return false; }
    // Hit for what the hit box at the index (in AddHitBoxes' order) covers: a rectangle Hit
    // accepts is accepted here for some box it meets, and nothing Hit refuses.
    virtual bool HitPiece(const wxRect& r, bool outlineOnly, std::size_t) const {
      return Hit(r, outlineOnly);
    }
  };

  class SolidRect : public Shape {
   public:
    explicit SolidRect(const wxRect& r) : rect(r) {}
    tqShapeKind Kind() const override { return tqShapeKind::SolidRect; }
    wxRect Bounds() const override { return rect; }
    bool Hit(const wxRect& r, bool outlineOnly) const override;
    void Draw(tqDC* dc, const wxColour& colour, int extra) const override;
    void Offset(int dx, int dy) override { rect.Offset(dx, dy); }
    bool GetPlainHit(PlainHit& hit) const override;
    wxRect rect;
  };

  class Segment : public Shape {
   public:
    Segment(int x1_, int y1_, int x2_, int y2_, int w)
        : x1(x1_), y1(y1_), x2(x2_), y2(y2_), width(w) {}
    tqShapeKind Kind() const override { return tqShapeKind::Segment; }
    wxRect Bounds() const override;
    bool Hit(const wxRect& r, bool outlineOnly) const override;
    void Draw(tqDC* dc, const wxColour& colour, int extra) const override;
    void Offset(int dx, int dy) override;
    // Pieces of about kPieceLength pixels along the segment, each grown by its width.
    void AddHitBoxes(std::vector<wxRect>& boxes) const override;
    static constexpr int kPieceLength = 32;
    // Far longer segments get longer pieces, so one never files more than this many.
    static constexpr int kMostPieces = 64;
    bool GetPlainHit(PlainHit& hit) const override;
    int x1, y1, x2, y2, width;
  };

  class Circle : public Shape {
   public:
    Circle(int cx_, int cy_, int r, int w) : cx(cx_), cy(cy_), radius(r), width(w) {}
    tqShapeKind Kind() const override { return tqShapeKind::Circle; }
    wxRect Bounds() const override;
    bool Hit(const wxRect& r, bool outlineOnly) const override;
    void Draw(tqDC* dc, const wxColour& colour, int extra) const override;
    void Offset(int dx, int dy) override;
    bool GetPlainHit(PlainHit& hit) const override;
    // Beyond a small radius, pieces of about Segment::kPieceLength pixels along the line, at
    // least two a quadrant so that none reaches the middle: a pick inside meets none of them.
    void AddHitBoxes(std::vector<wxRect>& boxes) const override;
    // Each quadrant's pieces, at most.
    static constexpr int kMostQuadrantPieces = 16;
    int cx, cy, radius, width;
  };

  class SolidCircle : public Circle {
   public:
    using Circle::Circle;
    tqShapeKind Kind() const override { return tqShapeKind::SolidCircle; }
    bool Hit(const wxRect& r, bool outlineOnly) const override;
    void Draw(tqDC* dc, const wxColour& colour, int extra) const override;
    // The inside counts: the bounds.
    void AddHitBoxes(std::vector<wxRect>& boxes) const override;
  };

  class Arc : public Shape {
   public:
    Arc(int x1_, int y1_, int x2_, int y2_, int xc_, int yc_, int w)
        : x1(x1_), y1(y1_), x2(x2_), y2(y2_), xc(xc_), yc(yc_), width(w) {}
    tqShapeKind Kind() const override { return tqShapeKind::Arc; }
    wxRect Bounds() const override;
    bool Hit(const wxRect& r, bool outlineOnly) const override;
    void Draw(tqDC* dc, const wxColour& colour, int extra) const override;
    void Offset(int dx, int dy) override;
    // Start equal to end: the whole circle.
    bool IsFullCircle() const { return x1 == x2 && y1 == y2; }
    int FullRadius() const;
    int x1, y1, x2, y2, xc, yc, width;
  };

  class EllipticalArc : public Shape {
   public:
    EllipticalArc(const wxRect& box_, int sx, int sy, int ex, int ey, double startAngle_,
                  double endAngle_, int w)
        : x1(sx),
          y1(sy),
          x2(ex),
          y2(ey),
          box(box_),
          width(w),
          startAngle(startAngle_),
          endAngle(endAngle_) {}
    tqShapeKind Kind() const override { return tqShapeKind::EllipticalArc; }
    wxRect Bounds() const override;
    bool Hit(const wxRect& r, bool outlineOnly) const override;
    void Draw(tqDC* dc, const wxColour& colour, int extra) const override;
    void Offset(int dx, int dy) override;
    int x1, y1, x2, y2;
    wxRect box;
    int width;
    double startAngle, endAngle;
  };

  class Polygon : public Shape {
   public:
    Polygon(int n, const wxPoint points[], int xoffset, int yoffset, int w);
    tqShapeKind Kind() const override { return tqShapeKind::Polygon; }
    wxRect Bounds() const override { return bounds; }
    bool Hit(const wxRect& r, bool outlineOnly) const override;
    void Draw(tqDC* dc, const wxColour& colour, int extra) const override;
    void Offset(int dx, int dy) override;
    // The points the edge walk and the drawing use.
    virtual int PointCount() const { return static_cast<int>(polygon.GetCount()); }
    // The edge walk over PointCount points, skipping each run of edges whose box misses the
    // rectangle.
    bool EdgesHit(const wxRect& r) const;
    // The same over one run.
    bool RunHit(const wxRect& r, std::size_t run) const;
    // The runs' boxes: only the edges count.
    void AddHitBoxes(std::vector<wxRect>& boxes) const override;
    // The edges of the run at the index alone.
    bool HitPiece(const wxRect& r, bool outlineOnly, std::size_t run) const override;
    wxPoint PointAt(int i) const;
    // Edges per run; a graph's polyline has hundreds, of which a pick meets a few.
    static constexpr int kRunEdges = 16;
    wxRealPolygon polygon;
    wxRect bounds;
    int width;
    int count;  // before closing

   private:
    // The device box (both corners included) of the points of each run of edges.
    struct RunBox {
      int x0, y0, x1, y1;
    };
    // Converts the points and boxes the runs; the points change only through Offset.
    void BoxRuns();
    std::vector<RunBox> runs_;
    // PointAt of every point, so that the edge walk converts none.
    std::vector<wxPoint> device_;
  };

  class PolyLine : public Polygon {
   public:
    using Polygon::Polygon;
    tqShapeKind Kind() const override { return tqShapeKind::PolyLine; }
    int PointCount() const override { return count; }
  };

  class SolidPolygon : public Polygon {
   public:
    using Polygon::Polygon;
    tqShapeKind Kind() const override { return tqShapeKind::SolidPolygon; }
    bool Hit(const wxRect& r, bool outlineOnly) const override;
    // The inside counts: the bounds.
    void AddHitBoxes(std::vector<wxRect>& boxes) const override;
    bool HitPiece(const wxRect& r, bool outlineOnly, std::size_t) const override {
      return Hit(r, outlineOnly);
    }
    void Draw(tqDC* dc, const wxColour& colour, int extra) const override;
  };

  void Add(std::shared_ptr<Shape> shape) { shapes_.push_back(std::move(shape)); }
  void AddSolidRect(const wxRect& r);
  void AddSegment(int x1, int y1, int x2, int y2, int width);
  void AddCircle(int cx, int cy, int radius, int width);
  void AddSolidCircle(int cx, int cy, int radius, int width);
  void AddArc(int x1, int y1, int x2, int y2, int xc, int yc, int width);
  void AddEllipticalArc(const wxRect& box, int sx, int sy, int ex, int ey, double startAngle,
                        double endAngle, int width);
  void AddPolygon(int n, const wxPoint points[], int xoffset, int yoffset, int width);
  void AddPolygon(const wxPointList& points, int xoffset, int yoffset, int width);
  void AddPolyLine(int n, const wxPoint points[], int xoffset, int yoffset, int width);
  void AddPolyLine(const wxPointList& points, int xoffset, int yoffset, int width);
  void AddSolidPolygon(int n, const wxPoint points[], int xoffset, int yoffset, int width);
  void AddSolidPolygon(const wxPointList& points, int xoffset, int yoffset, int width);

  // (0, 0, 0, 0) for an empty set.
  wxRect GetBounds() const;
  bool Hit(const wxRect& r, bool outlineOnly) const;
  // Every shape's hit boxes (Shape::AddHitBoxes).
  void AddHitBoxes(std::vector<wxRect>& boxes) const;
  void Draw(tqDC* dc, const wxColour& colour, int extra) const;
  void Offset(int dx, int dy);

  bool IsEmpty() const { return shapes_.empty(); }
  std::size_t GetCount() const { return shapes_.size(); }
  const Shape& operator[](std::size_t i) const { return *shapes_[i]; }
  void Clear() { shapes_.clear(); }

  // r grown by d on every side; a negative d never turns it inside out.
  static wxRect Grown(const wxRect& r, int d);

 private:
  std::vector<std::shared_ptr<Shape>> shapes_;
};
