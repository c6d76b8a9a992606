// The conic item: a figure ellipse, hyperbola or parabola over one central-conic object; its
// kind chooses its display category.
#pragma once

#include "document/items/znClosedCurveItem.h"
#include "geometry/numeric/s_region.h"

// The kind of a conic item's numeric form.
enum class znConicKind : std::int32_t {
  ellipse = 0,
  hyperbola = 1,
  parabola = 2,
  line_pair = 3,
  other_quadric = 4,
  none = 5,  // no central-conic object
};

class znConic : public znClosedCurveItem {
 public:
  explicit znConic(const gobject_ptr& object);

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  // Ellipse 26, parabola 27, hyperbola 28, anything else the line category 1.
  int GetDisplayCategory() const override;
  wxString GetTypeName() const override;
  // A parabola's midpoint of its first two points, else the centre; false for other quadrics.
  bool GetNumericPosition(s_vector& at) const override;
  bool GetNumericCircle(s_vector& origin, s_vector& firstAxis, s_vector& secondAxis) const override;
  bool GetRange(ZQReal& first, ZQReal& second) const override;

  // From the numeric form.
  znConicKind GetConicKind() const;
  // From the object's own kind field, as the document writer stores it.
  znConicKind GetStoredConicKind() const;
  // (0, 0) when the point object is absent.
  s_point GetFirstPointPosition() const;
  s_point GetThirdPointPosition() const;
  // The first point of the numeric form.
  s_point GetCentrePosition() const;
  // An ellipse or hyperbola made from exactly these three point objects, in order.
  bool IsDefinedBy(const gobject_ptr& first, const gobject_ptr& second,
                   const gobject_ptr& third) const;
  // A parabola whose second and first defining points are these, in that order.
  bool IsParabolaDefinedBy(const gobject_ptr& second, const gobject_ptr& first) const;
  // For an ellipse the rectangle about it along its own axes, as axis-parallel bounds; empty
  // for every other kind.
  s_region GetRegion() const;
};
