// Fixed-vertex sets: one to three fixed vertices that take away the figure's rigid freedom.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/QuirelleAssert.h"
#include "geometry/solver/fixed_vertex.h"

class symbolic_context;

// The kinds differ in which vertices they hold, how many constraint objects they add and
// which of the planner's final checks they fail; their symbolic operations belong to the
// symbolic layer, which derives from them.
class fixed_vertex_set {
 public:
  fixed_vertex_set(const fixed_vertex_set&) = delete;
  fixed_vertex_set& operator=(const fixed_vertex_set&) = delete;

  // Virtual operations, in their fixed order.
  // Switches the members' anchoring relations off, and on again.
  virtual void apply();
  virtual void abandon();
  // Once the set is accepted: the exact frame, from the figure's own solution.
  virtual void confirm_symbolic(symbolic_context&) {}
  virtual void finish_symbolic(symbolic_context&) {}
  // Before the numeric run: which freedoms the run is to take as fixed.
  virtual void prepare_symbolic(symbolic_context&) {}
  virtual std::int32_t object_count() const { return object_count_; }
  // A new constraint object the set adds to the engine (what its anchors imply between each
  // other); null when it adds none.
  virtual gobject_ptr make_object(symbolic_context&, std::int32_t /*index*/) {
    return gobject_ptr();
  }
  // The added objects' numbers brought up to date.
  virtual void bind_objects(const std::vector<gobject_ptr>&) {}
  // The numeric frame.
  virtual void bind_context(symbolic_context&) {}
  virtual bool holds(const gobject* v) const;
  virtual bool fails_first_check() const { return fails_first_; }
  virtual bool fails_second_check() const { return fails_second_; }
  virtual ~fixed_vertex_set();

  const fixed_vertex* member(int i) const {
    QUIRELLE_ASSERT(i >= 0 && i < member_count());
    return members_[i].get();
  }
  int member_count() const { return static_cast<int>(members_.size()); }

 protected:
  // The first holding_members members hold their vertices.
  fixed_vertex_set(std::vector<std::unique_ptr<fixed_vertex>> members, int holding_members,
                   std::int32_t object_count, bool fails_first, bool fails_second);

 private:
  std::vector<std::unique_ptr<fixed_vertex>> members_;
  int holding_members_;
  std::int32_t object_count_;
  bool fails_first_;
  bool fails_second_;
};

using fixed_vertex_ptr = std::unique_ptr<fixed_vertex>;

enum class fixed_vertex_set_kind {
  translation,
  rotation,
  translation_rotation,
  two_coordinates,
  line_equation,
  line_equation_rotation,
  two_line_equations,
  two_line_equations_rotation,
  coordinate_line_equation,
};

// The plain set of a kind over its members, in the order the kind's constructor takes them.
std::unique_ptr<fixed_vertex_set> make_fixed_vertex_set(fixed_vertex_set_kind kind,
                                                        fixed_vertex_ptr a,
                                                        fixed_vertex_ptr b = nullptr,
                                                        fixed_vertex_ptr c = nullptr);

class translation_fixed_vertex_set : public fixed_vertex_set {
 public:
  explicit translation_fixed_vertex_set(fixed_vertex_ptr coordinates);
};

class rotation_fixed_vertex_set : public fixed_vertex_set {
 public:
  explicit rotation_fixed_vertex_set(fixed_vertex_ptr direction);
};

class translation_rotation_fixed_vertex_set : public fixed_vertex_set {
 public:
  translation_rotation_fixed_vertex_set(fixed_vertex_ptr coordinates, fixed_vertex_ptr direction);
};

class two_coordinates_fixed_vertex_set : public fixed_vertex_set {
 public:
  two_coordinates_fixed_vertex_set(fixed_vertex_ptr first, fixed_vertex_ptr second);
};

class line_equation_fixed_vertex_set : public fixed_vertex_set {
 public:
  explicit line_equation_fixed_vertex_set(fixed_vertex_ptr line);
};

class line_equation_rotation_fixed_vertex_set : public fixed_vertex_set {
 public:
  line_equation_rotation_fixed_vertex_set(fixed_vertex_ptr line, fixed_vertex_ptr direction);
};

class two_line_equations_fixed_vertex_set : public fixed_vertex_set {
 public:
  two_line_equations_fixed_vertex_set(fixed_vertex_ptr first, fixed_vertex_ptr second);
};

class two_line_equations_rotation_fixed_vertex_set : public fixed_vertex_set {
 public:
  two_line_equations_rotation_fixed_vertex_set(fixed_vertex_ptr first, fixed_vertex_ptr second,
                                               fixed_vertex_ptr direction);
};

class coordinate_line_equation_fixed_vertex_set : public fixed_vertex_set {
 public:
  coordinate_line_equation_fixed_vertex_set(fixed_vertex_ptr coordinates, fixed_vertex_ptr line);
};
