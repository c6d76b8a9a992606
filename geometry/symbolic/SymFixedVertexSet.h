// The exact side of the nine fixed-vertex sets: the frame each hands the variable context and
// the relations its anchors imply between each other.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/solver/fixed_vertex_set.h"

class SymFixedVertex;
class SymVariableContext;

// The planner's kinds say which vertices a set holds and which freedoms it must see fixed; each
// kind here adds, over members made by the symbolic finders:
//   prepare_symbolic   the freedoms the numeric run takes as fixed (translation, rotation);
//   bind_context       the numeric frame;
//   confirm_symbolic   the exact frame, from the numeric run's solution of the figure;
//   make_object        the implied relations, with bind_objects refreshing their numbers.
// A context that is not the symbolic one makes every operation do nothing.
std::unique_ptr<fixed_vertex_set> MakeSymFixedVertexSet(fixed_vertex_set_kind kind,
                                                        fixed_vertex_ptr a, fixed_vertex_ptr b,
                                                        fixed_vertex_ptr c);

// The member as its symbolic kind; null when a plain one was given.
SymFixedVertex* SymMember(const fixed_vertex_set& set, int i);

class SymTranslationSet : public translation_fixed_vertex_set {
 public:
  using translation_fixed_vertex_set::translation_fixed_vertex_set;
  void prepare_symbolic(symbolic_context& c) override;
  void bind_context(symbolic_context& c) override;
  void confirm_symbolic(symbolic_context& c) override;
};

class SymRotationSet : public rotation_fixed_vertex_set {
 public:
  using rotation_fixed_vertex_set::rotation_fixed_vertex_set;
  void prepare_symbolic(symbolic_context& c) override;
  void confirm_symbolic(symbolic_context& c) override;
};

class SymTranslationRotationSet : public translation_rotation_fixed_vertex_set {
 public:
  using translation_rotation_fixed_vertex_set::translation_rotation_fixed_vertex_set;
  void prepare_symbolic(symbolic_context& c) override;
  void bind_context(symbolic_context& c) override;
  void confirm_symbolic(symbolic_context& c) override;
};

class SymTwoCoordinatesSet : public two_coordinates_fixed_vertex_set {
 public:
  using two_coordinates_fixed_vertex_set::two_coordinates_fixed_vertex_set;
  void prepare_symbolic(symbolic_context& c) override;
  void confirm_symbolic(symbolic_context& c) override;
  gobject_ptr make_object(symbolic_context& c, std::int32_t index) override;
  void bind_objects(const std::vector<gobject_ptr>& objects) override;
};

class SymLineEquationSet : public line_equation_fixed_vertex_set {
 public:
  using line_equation_fixed_vertex_set::line_equation_fixed_vertex_set;
  void prepare_symbolic(symbolic_context& c) override;
  void confirm_symbolic(symbolic_context& c) override;
};

class SymLineEquationRotationSet : public line_equation_rotation_fixed_vertex_set {
 public:
  using line_equation_rotation_fixed_vertex_set::line_equation_rotation_fixed_vertex_set;
  void prepare_symbolic(symbolic_context& c) override;
  void confirm_symbolic(symbolic_context& c) override;
  gobject_ptr make_object(symbolic_context& c, std::int32_t index) override;
  void bind_objects(const std::vector<gobject_ptr>& objects) override;
};

class SymTwoLineEquationsSet : public two_line_equations_fixed_vertex_set {
 public:
  using two_line_equations_fixed_vertex_set::two_line_equations_fixed_vertex_set;
  void prepare_symbolic(symbolic_context& c) override;
  void confirm_symbolic(symbolic_context& c) override;
  gobject_ptr make_object(symbolic_context& c, std::int32_t index) override;
  void bind_objects(const std::vector<gobject_ptr>& objects) override;
};

class SymTwoLineEquationsRotationSet : public two_line_equations_rotation_fixed_vertex_set {
 public:
  using two_line_equations_rotation_fixed_vertex_set::two_line_equations_rotation_fixed_vertex_set;
  void prepare_symbolic(symbolic_context& c) override;
  void confirm_symbolic(symbolic_context& c) override;
  gobject_ptr make_object(symbolic_context& c, std::int32_t index) override;
  void bind_objects(const std::vector<gobject_ptr>& objects) override;
};

class SymCoordinateLineEquationSet : public coordinate_line_equation_fixed_vertex_set {
 public:
  using coordinate_line_equation_fixed_vertex_set::coordinate_line_equation_fixed_vertex_set;
  void prepare_symbolic(symbolic_context& c) override;
  void confirm_symbolic(symbolic_context& c) override;
  gobject_ptr make_object(symbolic_context& c, std::int32_t index) override;
  void bind_objects(const std::vector<gobject_ptr>& objects) override;
};
