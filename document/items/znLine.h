// The straight items: the line base and its segment, vector, infinite-line and axis kinds, each
// over one linear object of the constraint graph.
#pragma once

#include "document/items/znItem.h"
#include "geometry/numeric/s_line.h"

// Where a point lies against a line item's end points (znLine::LocatePoint).
enum class znLinePlace : std::int32_t {
  between = 0,
  at_second = 1,
  at_first = 2,
  beyond_second = 3,
  before_first = 4,
};

class znLine : public znItem {
 public:
  explicit znLine(const gobject_ptr& object);
  ~znLine() override;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override { return 1; }
  znItemClass GetItemClass() const override { return znItemClass::line_like; }
  // Lines draw no arrowheads of their own.
  void GetPropertyMasks(znDisplayPropertyMask& extra,
                        znDisplayPropertyMask& allowed) const override;
  gobject_ptr GetGeometry() const override { return object_; }
  bool GetNumericPosition(s_vector& at) const override;
  // The engine's point standing for the line: a segment's midpoint, a line's foot of its
  // reference point.
  bool FindAnchorPoint(s_point& anchor) const override;

  // The end objects of a segment or vector; null for the other kinds.
  virtual gobject* GetFirstPointObject() const;
  virtual gobject* GetSecondPointObject() const;

  bool GetFirstPoint(s_point& point) const;
  bool GetSecondPoint(s_point& point) const;
  // The numeric line (unit normal and constant); the default line when the object is not linear.
  s_line GetLineGeometry() const;
  // The normal turned a quarter turn clockwise.
  s_vector GetDirection() const;
  // The position of the one end object this line shares with the other; false when it shares
  // none or both.
  bool GetSharedPoint(const znLine& other, s_point& point) const;
  // The shared point, else the crossing of the two lines; false for parallel lines.
  bool GetCornerPoint(const znLine& other, s_point& point) const;
  // The second end point's tests come last and so win.
  znLinePlace LocatePoint(const s_point& point, ZQReal tolerance) const;

 protected:
  gobject_ptr object_;
};

class znLineSegment : public znLine {
 public:
  explicit znLineSegment(const gobject_ptr& object);
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;
  gobject* GetFirstPointObject() const override;
  gobject* GetSecondPointObject() const override;

  // Whether the object is a segment whose ends are the points a and b in either order; an
  // argument that is not a point object matches nothing.
  virtual bool HasEndPoints(const gobject_ptr& a, const gobject_ptr& b) const;
  // Whether the other item's object is a segment with this one's end points.
  bool HasSameEndPoints(const znItem& other) const;
};

class znVector : public znLineSegment {
 public:
  explicit znVector(const gobject_ptr& object);
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override { return 32; }
  wxString GetTypeName() const override;
  gobject* GetFirstPointObject() const override;
  gobject* GetSecondPointObject() const override;
  // The same test on a vector object; the order of a and b does not matter.
  bool HasEndPoints(const gobject_ptr& a, const gobject_ptr& b) const override;
};

class znLineInfinite : public znLine {
 public:
  explicit znLineInfinite(const gobject_ptr& object);
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  wxString GetTypeName() const override;
  // Arrowheads may show; the arrows' appearance does not apply.
  void GetPropertyMasks(znDisplayPropertyMask& extra,
                        znDisplayPropertyMask& allowed) const override;
  // Another infinite line on the same points with its normal the same way.
  bool IsEquivalentTo(const znItemHandle& other) const override;
  // The limited parameter range, when set.
  bool GetRange(ZQReal& first, ZQReal& second) const override;

  s_point point = s_point(0, 0);
  // The coefficients a file gave the line and the line the engine made of them: while the line
  // is still that one, files keep the coefficients as they were read.
  bool hasReadCoefficients = false;
  s_line readCoefficients;
  s_line readLine;
};

class znLineAxis : public znLine {
 public:
  // Axis 0 is the line Y=0, axis 1 the line X=0.
  znLineAxis(const gobject_ptr& object, std::int32_t axis);
  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override { return 11; }
  znItemClass GetItemClass() const override { return znItemClass::line_axis; }
  wxString GetTypeName() const override;
  void GetPropertyMasks(znDisplayPropertyMask& extra,
                        znDisplayPropertyMask& allowed) const override;
  std::int32_t GetAxis() const { return axis_; }

 private:
  std::int32_t axis_;
};
