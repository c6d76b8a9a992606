// The rewrite rules of a figure's graph, each replacing its key relation by an equivalent one
// that carries the exact value derived from the key's, and the replacer that holds them.
#pragma once

#include <memory>

#include "geometry/solver/SymbolicEdgeReplacer.h"
#include "geometry/solver/edge_replacement_rule.h"

class gobject;

// The replacer of the document's figure engine, with its rules in their fixed order.
std::unique_ptr<SymbolicEdgeReplacer> MakeSymbolicEdgeReplacer();

// Whether the angle relation from x to y (the first relation of x whose other end is y) is a
// right angle: its exact value less pi/2, or less 3 pi/2, normalises to 0.
bool IsExactRightAngle(gobject* x, gobject* y);

// A distance from a circle's centre to a point on it is the circle's radius.
class sym_replace_dist_between_center_and_circumference_point : public edge_replacement_rule {
 public:
  sym_replace_dist_between_center_and_circumference_point();
  bool check() override;
  bool make_replacement() override;

 private:
  gobject* circle_;
};

// A rigid centre on a line: the circle is on the line.
class c_concentric_incidentl_rule : public edge_replacement_rule {
 public:
  c_concentric_incidentl_rule();
  bool check() override;
  bool make_replacement() override;

 private:
  gobject* centre_;
  gobject* circle_;
  gobject* line_;
};

// Three points on a line with distances AB and BC: the distance AC by the points' order.
class p_dp_dp_online_replacement_rule : public edge_replacement_rule {
 public:
  p_dp_dp_online_replacement_rule();
  bool make_replacement() override;

 private:
  gobject* a_;
  gobject* b_;
  gobject* c_;
  edge* ab_;
};

// Angles L1 to L2 and L1 to L3: the angle L2 to L3.
class line_angle_angle_replacement_rule : public edge_replacement_rule {
 public:
  line_angle_angle_replacement_rule();
  bool check() override;
  bool make_replacement() override;

 private:
  gobject* l1_;
  gobject* l2_;
  gobject* l3_;
  edge* l1l2_;
};

// A side of a quadrilateral with three right corners: the opposite side has its length.
class rectangle_side_length_replacement_rule : public edge_replacement_rule {
 public:
  rectangle_side_length_replacement_rule();
  bool check() override;
  bool make_replacement() override;

 private:
  gobject* p3_;
  gobject* p4_;
  gobject* lines_[4];
};

// Two neighbouring corners of an n-gon on a line: the line is the n-gon's side through them.
class l_through_two_ngon_points_rule : public edge_replacement_rule {
 public:
  l_through_two_ngon_points_rule();
  bool check() override;
  bool make_replacement() override;

 private:
  gobject* line_;
  gobject* ngon_;
  edge* p_corner_;
  edge* q_corner_;
};

// An angle to a line that another line meets twice: the same angle to the other line.
class angle_to_same_line_replacement_rule : public edge_replacement_rule {
 public:
  angle_to_same_line_replacement_rule();
  bool make_replacement() override;

 private:
  gobject* l1_;
  gobject* l2_;
  gobject* l3_;
};

// A segment's length given where a congruence makes it equal to another: the other segment has
// that length.
class congruent_distance_replacement_rule : public edge_replacement_rule {
 public:
  congruent_distance_replacement_rule();
  bool check() override;
  bool make_replacement() override;

 private:
  gobject* c_;
  gobject* d_;
  gobject* congruence_;
  // The two segments the pattern's congruence holds; not in the pattern.
  gobject_ptr segments_[2];
};

// A direction of L1 and the angle from L1 to L2: the direction of L2.
class l_angle_direction_rule : public edge_replacement_rule {
 public:
  l_angle_direction_rule();
  bool check() override;
  bool make_replacement() override;

 private:
  gobject* l1_;
  gobject* l2_;
  edge* angle_;
};
