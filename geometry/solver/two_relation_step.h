// The shared part of the steps that place their target by two distance-like relations.
#pragma once

#include "engine/core/QuirelleAssert.h"
#include "geometry/solver/construction.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/relation_rules.h"

// The two relations, the objects at their other ends, the side each relation is measured on and
// the branch the figure shows. Step holds the target (target_step, line_step); each step reads
// its branch in read_branch, which refresh calls once the other ends are known. A step's
// constructor calls refresh, so that its own read_branch is the one that runs.
template <class Step>
class two_relation_step : public Step {
 public:
  two_relation_step(gobject* target, edge* relation1, edge* relation2)
      : Step(target), relation1_(relation1), relation2_(relation2) {}

  bool inputs_ready() const override {
    return defined(other1_.Get()) && defined(other2_.Get()) && relation1_->is_defined() &&
           relation2_->is_defined();
  }
  // Ambiguous when the figure now shows another branch, or another side of a relation that is
  // not an incidence.
  void prepare() override {
    // The constructor's refresh read this same figure: another would read the same.
    if (this->made_now()) {
      QUIRELLE_ASSERT(refresh_reads_the_same());
      this->set_ambiguous(false);
      this->keep_as_made();
      return;
    }
    const int s1 = side1_;
    const int s2 = side2_;
    const int b = branch_;
    refresh();
    this->set_ambiguous((relation1_->kind() != gk_incidence && side1_ != s1) ||
                        (relation2_->kind() != gk_incidence && side2_ != s2) || branch_ != b);
  }

  // What the symbolic twins read of the placement.
  int branch() const { return branch_; }
  int side1() const { return side1_; }
  int side2() const { return side2_; }
  edge* relation1() const { return relation1_.Get(); }
  edge* relation2() const { return relation2_.Get(); }
  gobject* other1() const { return other1_.Get(); }
  gobject* other2() const { return other2_.Get(); }
  std::int32_t read_state() const override {
    return (branch_ + 1) | ((side1_ + 1) << 2) | ((side2_ + 1) << 4);
  }
  // The relations' ends, sides and values and the target's value lie in their first lines.
  void prefetch() const override {
    fetch_lines(relation1_.Get(), 5);
    fetch_lines(relation2_.Get(), 5);
    fetch_lines(this->target_.Get(), 3);
  }

 protected:
  // The other ends, told of their relations; the branch; the sides.
  void refresh() {
    gobject* t = this->target_.Get();
    other1_ = gobject_ptr(relation1_->other_end(t));
    other2_ = gobject_ptr(relation2_->other_end(t));
    if (other1_) other1_->member_query(*relation1_);
    if (other2_) other2_->member_query(*relation2_);
    read_branch();
    side1_ = relation_rules::edge_side(*relation1_);
    side2_ = relation_rules::edge_side(*relation2_);
  }
  // The reading the constructor starts from, read again: a degenerate figure keeps a branch.
  void renew_reading() {
    branch_ = 1;
    side1_ = -1;
    side2_ = -1;
    refresh();
  }
  // Sets branch_ from the current figure.
  virtual void read_branch() = 0;
  // Debug builds: reading the figure again gives what was read.
  bool refresh_reads_the_same() {
    const int s1 = side1_;
    const int s2 = side2_;
    const int b = branch_;
    const gobject* o1 = other1_.Get();
    const gobject* o2 = other2_.Get();
    refresh();
    return s1 == side1_ && s2 == side2_ && b == branch_ && o1 == other1_.Get() &&
           o2 == other2_.Get();
  }

  int branch_ = 1;
  int side1_ = -1;
  int side2_ = -1;
  edge_ptr relation1_;
  edge_ptr relation2_;
  gobject_ptr other1_;
  gobject_ptr other2_;

 private:
  static bool defined(const gobject* o) { return o && o->is_defined(); }
  static void fetch_lines(const void* object, int lines) {
    const char* at = static_cast<const char*>(object);
    for (int i = 0; i < lines; ++i) __builtin_prefetch(at + 64 * i);
  }
};
