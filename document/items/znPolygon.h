// The polygon item: a filled region bounded by straight sides and sides along curves, over the
// engine's curvilinear polygon.
#pragma once

#include <vector>

#include "document/items/znItem.h"

class s_region;
class tqDCBase;
class znViewGeometry;

class znPolygon : public znItem {
 public:
  explicit znPolygon(const gobject_ptr& object);
  ~znPolygon() override;

  void Accept(znItemVisitor& visitor, const znItemHandle& self) override;
  int GetDisplayCategory() const override { return 2; }
  znItemClass GetItemClass() const override { return znItemClass::closed_shape; }
  wxString GetTypeName() const override;
  gobject_ptr GetGeometry() const override { return object_; }
  bool ReplaceGeometry(const gobject_ptr& object) override;
  bool GetNumericPosition(s_vector& at) const override;
  // The mean of the sides' start corners.
  bool FindAnchorPoint(s_point& anchor) const override;

  // The boundary as one sequence: each straight side its start corner, each curved side its
  // start, the curve sampled inside the region, and its end. Samples are taken only with a valid
  // region; without one a curved side gives its two ends.
  void BuildOutline(std::vector<s_point>& outline, const s_region& region) const;
  // The number of sides that run along a curve.
  int CountCurvedSides() const;

 private:
  gobject_ptr object_;
};
