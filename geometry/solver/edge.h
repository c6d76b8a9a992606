// Edges of the constraint graph: relations between one or two vertices.
#pragma once

#include <cstdint>

#include "geometry/solver/gobject.h"

class geometry_value;
class gob_list;

using edge_ptr = RefCountPtr<edge>;

// The ends are not counted: an edge lives in its ends' incident-edge lists, which hold it, and
// leaves them through detach before its ends go.
class edge : public gobject {
 public:
  edge();
  edge(gobject* first, gobject* second);

  ~edge() override;
  // Takes the removal mark when an end carries it.
  bool propagate_removal() override;
  // A surviving edge keeps its ends.
  void keep_ends() override;
  void detach() override;
  void mark_dependent() override { set_a(a_orphan_mark, true); }
  gobject* clone_into(gob_list& target) override;
  void attach(constraint_engine&) override { attach_to_ends(); }
  void reattach() override { attach_to_ends(); }
  bool is_edge() const override { return true; }

  // Operations edges add.
  // A new edge of the same class and value joining the two ends; null when the class
  // cannot be copied.
  virtual edge_ptr make_like(gobject* first, gobject* second) const;
  virtual bool is_distance() const { return false; }
  // A distance held on side -1 whatever the figure (gdistance's side); 0 for any other edge.
  virtual std::uint8_t fixed_side() const { return 0; }
  // The value is_satisfied compares with.
  virtual ZQReal target_value() const { return ZQReal(0); }
  // An angle whose value is the exact zero; the symbolic angle answers.
  virtual bool is_exact_zero() const { return false; }
  // The complete value a definition relation carries for its vertex; none for other kinds.
  virtual const geometry_value* carried_value() const { return nullptr; }

  gobject* first_end() const { return first_; }
  gobject* second_end() const { return second_; }
  void set_ends(gobject* first, gobject* second) {
    first_ = first;
    second_ = second;
  }
  // The second end when given the first, otherwise the first end.
  gobject* other_end(const gobject* end) const { return end == first_ ? second_ : first_; }
  bool joins(const gobject* a, const gobject* b) const {
    return (first_ == a && second_ == b) || (first_ == b && second_ == a);
  }
  void attach_to_ends();

  // Free for the edge kinds: a word and a number beside the hardness.
  std::int32_t word() const { return word_; }
  void set_word(std::int32_t w) { word_ = w; }
  ZQReal number() const { return number_; }
  void set_number(ZQReal n) { number_ = n; }
  // Free-vertex route order: softer edges are set aside first.
  std::int32_t hardness() const { return hardness_; }
  void set_hardness(std::int32_t h) { hardness_ = h; }

  // Pattern matching: this engine edge against a pattern edge.
  bool can_match(const edge& pattern) const;
  // Links the pattern edge to the engine edge and each unbound pattern end to an unbound
  // engine end of the same kind (first end first), appending those pattern ends to bound.
  static bool bind(edge& pattern, edge& engine_edge, gob_list& bound);
  static void unbind(edge& pattern, edge& engine_edge, gob_list& bound);

 private:
  gobject* first_ = nullptr;
  gobject* second_ = nullptr;
  std::int32_t word_ = 0;
  ZQReal number_;
  std::int32_t hardness_ = 0;
};
