// Test-only vertex, edge and step kinds for small figures, and a readable form of a plan.
#pragma once

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

#include "geometry/solver/construction.h"
#include "geometry/solver/construction_list.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/frame_constraint.h"
#include "geometry/solver/geometry_value.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/vertex.h"

namespace testgraph {

// A point that chooses its step the way the figure's points do for distance-class relations
// and pins: no constraint, or held with two units: stays; one relation: on a circle; two: at
// a crossing of two circles; a pin alone: at the pin's place.
class point : public vertex {
 public:
  explicit point(const char* name, s_point p = s_point(0, 0), bool held = true);

  std::int32_t kind() const override { return gk_point; }
  std::int32_t ce_type() const override { return ce_type_of_kind(gk_point); }
  std::int32_t step_class() const override { return step_class_of_kind(gk_point); }
  bool choose_construction(std::unique_ptr<construction>& step, bool create) override;
  s_point position() const override { return value.as_point(); }
  void save_value() override;
  int swap_value() override;
  void apply_transform(const transform& t) override { value.apply(t); }

  void place(const s_point& p);

  geometry_value value;
  geometry_value saved;
};

// A distance between two points; its value scales the figure when it is the first metric.
class distance : public edge, public frame_constraint {
 public:
  distance(point* a, point* b, double d) : edge(a, b), d_(d) {}

  std::int32_t kind() const override { return gk_distance; }
  std::int32_t ce_type() const override { return ce_type_of_kind(gk_distance); }
  bool is_nonzero() const override { return std::abs(d_) > 1e-8; }
  bool is_distance() const override { return true; }
  ZQReal target_value() const override { return ZQReal(d_); }
  edge_ptr make_like(gobject* a, gobject* b) const override;
  ZQReal required_value() const override { return ZQReal(d_); }
  ZQReal current_measure() const override;

  double length() const { return d_; }

 private:
  double d_;
};

// Relations of the distance class at distance 0.
class incidence : public edge {
 public:
  incidence(gobject* a, gobject* b) : edge(a, b) {}
  std::int32_t kind() const override { return gk_incidence; }
  std::int32_t ce_type() const override { return ce_type_of_kind(gk_incidence); }
};

class tangency : public edge {
 public:
  tangency(gobject* a, gobject* b) : edge(a, b) {}
  std::int32_t kind() const override { return gk_tangency; }
  std::int32_t ce_type() const override { return ce_type_of_kind(gk_tangency); }
};

// Pins one point at a constant place, two constraint units; the first such pin moves the
// figure there.
class pin : public edge, public frame_constraint {
 public:
  pin(point* p, s_point where) : edge(p, nullptr), where_(where) { set_degree_weight(2); }
  std::int32_t kind() const override { return gk_coordinates; }
  std::int32_t ce_type() const override { return ce_type_of_kind(gk_coordinates); }
  bool has_constant_value() const override { return true; }
  s_point current_position() const override { return first_end()->position(); }
  s_point required_position() const override { return where_; }
  s_point where() const { return where_; }

 private:
  s_point where_;
};

// A vertex that owns parts (like a segment its ends): the parts go with it unless a
// surviving object keeps them.
class composite : public vertex {
 public:
  std::int32_t kind() const override { return gk_segment; }
  std::int32_t ce_type() const override { return ce_type_of_kind(gk_segment); }
  bool mark_parts_for_removal() override;
  void keep_ends() override;

  std::vector<gobject_ptr> parts;
};

// The steps; each records nothing beyond what the planner and the run need.
class step_base : public construction {
 public:
  explicit step_base(point* target) : target_(target) {}
  gobject_ptr target() const override { return target_; }

 protected:
  point& tgt() const { return static_cast<point&>(*target_); }
  void placed(const s_point& p);

  gobject_ptr target_;
};

class step_on_circle : public step_base {
 public:
  step_on_circle(point* target, edge* d);
  bool inputs_ready() const override;
  void compute() override;
  std::int32_t free_degrees() const override { return 1; }

 private:
  edge_ptr d_;
};

// Keeps the side of the line between the two centres on which the target lies at prepare.
class step_on_two_circles : public step_base {
 public:
  step_on_two_circles(point* target, edge* d1, edge* d2);
  bool inputs_ready() const override;
  void prepare() override;
  void compute() override;
  void report_flags(std::uint8_t& first, std::uint8_t& second) override;

  // Set by tests: what report_flags hands the planner's final check.
  static std::uint8_t first_flag;
  static std::uint8_t second_flag;

 private:
  edge_ptr d1_;
  edge_ptr d2_;
  int side_ = 1;
};

class step_at_pin : public step_base {
 public:
  step_at_pin(point* target, pin* p) : step_base(target), pin_(p) {}
  void compute() override;

 private:
  edge_ptr pin_;
};

// One step of a plan: its target's name and its step kind.
struct planned_step {
  std::string target;
  std::string step;
  bool operator==(const planned_step&) const = default;
};

std::vector<planned_step> plan_of(const construction_list& plan);
std::string step_name(const construction& s);
std::string name_of(const gobject& o);
std::ostream& operator<<(std::ostream& out, const planned_step& s);

}  // namespace testgraph
