// A side of a polygon: the piece between two corners, with its share of area and perimeter.
#pragma once

#include "geometry/solver/gobject.h"

// Not a vertex: the polygon that owns it keeps it in its side list.
class gpolygon_segment : public gobject {
 public:
  gpolygon_segment(gobject* first, gobject* second) : end1(first), end2(second) {}
  ~gpolygon_segment() override;

  std::int32_t kind() const override;
  bool is_known() const override;
  bool propagate_removal() override;
  bool mark_parts_for_removal() override;
  void keep_ends() override;
  void mark_parts_flag_derived() override;
  gobject_ptr add_transformed_image(constraint_engine& engine, gobject& transform_vertex,
                                    ZQObjectCreationHandler* handler) override;

  // ½·(x1 + x2)·(y2 − y1): the sides' terms add up to the signed area of the polygon.
  virtual double area_term() const;
  virtual double length() const;
  void swap_ends() { std::swap(end1, end2); }
  // A side of the same kind on other corners, with this side's flags.
  virtual RefCountPtr<gpolygon_segment> make_twin(gobject* first, gobject* second) const;

  // The end this side shares with the other (its first end tested first); null for none.
  gobject* shared_end(const gpolygon_segment& other) const;
  // With exactly one end shared, this side's other end; null otherwise.
  gobject* free_end(const gpolygon_segment& other) const;
  // The same two ends, in either order.
  bool same_ends(const gpolygon_segment& other) const;

  gobject_ptr end1, end2;

 private:
  bool has_end(const gobject* o) const { return o == end1.Get() || o == end2.Get(); }
};

using gpolygon_segment_ptr = RefCountPtr<gpolygon_segment>;
