// The curvilinear polygon vertex: a closed chain of sides, and its assembly from the objects the
// user selected.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/solver/gob_list.h"
#include "geometry/solver/gpolygon_segment.h"
#include "geometry/solver/vertex.h"

class gcurve_approximation;
class gngon;

// Sides may be straight pieces, pieces of a curve approximation or sides of an n-gon; the plain
// polygon makes every kind as a straight side, the symbolic one as its own side kinds.
class gcurvilinear_polygon : public vertex {
 public:
  gcurvilinear_polygon() = default;
  ~gcurvilinear_polygon() override;

  std::int32_t kind() const override;
  bool is_known() const override;
  std::int32_t step_class() const override;
  bool propagate_removal() override;
  bool mark_parts_for_removal() override;
  void keep_ends() override;
  gobject* clone_into(gob_list& target) override;
  bool choose_construction(std::unique_ptr<construction>& step, bool create) override;
  void mark_parts_flag_derived() override;

  // A new polygon whose sides are, in order, plain sides between the images of each side's ends.
  gobject_ptr add_transformed_image(constraint_engine& engine, gobject& transform_vertex,
                                    ZQObjectCreationHandler* handler) override;

  // The side factories.
  virtual gpolygon_segment_ptr make_side(gobject* p, gobject* q);
  virtual gpolygon_segment_ptr make_curve_side(gobject* p, gobject* q, gcurve_approximation& a);
  virtual gpolygon_segment_ptr make_ngon_side(gobject* p, gobject* q, gngon& n);

  // The side from p to q along what joins them: an approximation (when building from points or
  // when it does not pair freely), an n-gon, or a straight side.
  gpolygon_segment_ptr side_between(gobject* p, gobject* q, bool from_points);

  // From the flagged segments, vectors and freely pairing approximations among objects, chained
  // end to end (and closed by one more side when allowed). Without build only decides, except
  // that a single approximation's two sides are appended in any case.
  bool build_from_sides(const gob_list& objects, bool build, bool allow_closing);
  // From more than two flagged points, ordered by the carriers that join them.
  bool build_from_points(const gob_list& objects, bool build);

  // The first corner of every side, in chain order.
  void collect_members(gob_list& out) const;
  double polygon_area() const;
  double polygon_perimeter() const;

  gob_list sides;

 protected:
  // An empty polygon of this one's class, for its image.
  virtual RefCountPtr<gcurvilinear_polygon> make_empty() const;

 private:
  void append(const gpolygon_segment_ptr& side) { sides.append(side.Get()); }
  // Orders the sides into a chain, closes it when allowed and appends it when building.
  bool chain(std::vector<gpolygon_segment_ptr>& list, bool build, bool allow_closing);
};
