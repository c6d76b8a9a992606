// Equations of one line or one circle.
#pragma once

#include "geometry/numeric/s_ellipse.h"
#include "geometry/solver/edge.h"

class gline_equation : public edge {
 public:
  gline_equation(gobject* line, const s_line& l) : edge(line, nullptr), line_(l) {
    set_degree_weight(2);
  }

  std::int32_t kind() const override;
  bool is_known() const override { return first_end() && first_end()->is_known(); }
  std::int32_t ce_type() const override;
  bool is_satisfied(ZQReal tolerance) const override;
  // The end is the stored line as a set of points: held with either orientation.
  bool holds_either_way(ZQReal tolerance) const;
  s_line as_line() const override { return line_; }
  edge_ptr make_like(gobject* first, gobject*) const override {
    return edge_ptr(new gline_equation(first, line_));
  }

  // Symbolic equations answer from their expressions.
  virtual bool has_constant_expression() const { return true; }
  virtual bool has_constant_coefficients() const { return false; }
  void set_line(const s_line& l) { line_ = l; }

 private:
  s_line line_;
};

class gcircle_equation : public edge {
 public:
  gcircle_equation(gobject* circle, const s_circle& c) : edge(circle, nullptr), circle_(c) {
    set_degree_weight(3);
  }

  std::int32_t kind() const override;
  bool is_known() const override { return first_end() && first_end()->is_known(); }
  std::int32_t ce_type() const override;
  bool is_satisfied(ZQReal tolerance) const override;
  s_circle as_circle() const override { return circle_; }
  edge_ptr make_like(gobject* first, gobject*) const override {
    return edge_ptr(new gcircle_equation(first, circle_));
  }

  virtual bool has_constant_expression() const { return true; }
  void set_circle(const s_circle& c) { circle_ = c; }

 private:
  s_circle circle_;
};

class gellipse_equation : public edge {
 public:
  gellipse_equation(gobject* conic, const s_ellipse& e) : edge(conic, nullptr), ellipse_(e) {
    set_degree_weight(5);
  }

  std::int32_t kind() const override;
  bool is_known() const override { return first_end() && first_end()->is_known(); }
  std::int32_t ce_type() const override;
  edge_ptr make_like(gobject* first, gobject*) const override {
    return edge_ptr(new gellipse_equation(first, ellipse_));
  }

  virtual bool has_constant_expression() const { return true; }
  const s_ellipse& ellipse() const { return ellipse_; }
  void set_ellipse(const s_ellipse& e) { ellipse_ = e; }

 private:
  s_ellipse ellipse_;
};
