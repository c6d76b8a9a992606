// The expression vertex: a bound expression of the user's variables in the variable graph.
#include "geometry/solver/gexpression.h"

#include "geometry/solver/construct_gexpression.h"
#include "geometry/solver/construction.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gvariable.h"
#include "geometry/solver/variable_expression_dependency.h"

namespace {

// A held expression counts this many extra constraint units.
constexpr std::int32_t kExpressionHoldUnits = 2;

}  // namespace

template <class F>
void gexpression::each_open_dependency(F&& f) const {
  if (!incident_edges()) return;
  for (gob_cursor walk = incident_edges()->cursor();
       gobject* o = gob_list::next_open_unlocked(walk);) {
    auto* d = dynamic_cast<variable_expression_dependency*>(o);
    if (d && !f(*d)) return;
  }
}

int gexpression::hold_release_test() const {
  if (!is_held()) return -1;
  auto& self = const_cast<gexpression&>(*this);
  self.set_d(d_held, false);
  self.adjust_constraint_count(-kExpressionHoldUnits);
  std::unique_ptr<construction> none;
  const bool placed = self.choose_construction(none, false);
  const int count = constraint_count();
  self.set_d(d_held, true);
  self.adjust_constraint_count(kExpressionHoldUnits);
  return placed ? count : -1;
}

bool gexpression::choose_construction(std::unique_ptr<construction>& step, bool create) {
  const bool pinned = is_held() || has_fixed_bit();
  bool free = is_driven() || constraint_count() < 2;
  if (!free && !pinned) {
    // Free when at most one of its loose variables still waits for it.
    std::int32_t waiting = 0;
    each_open_dependency([&](variable_expression_dependency& d) {
      const auto* v = dynamic_cast<const gvariable*>(d.other_end(this));
      if (v && !v->is_fixed() && v->constraint_count() < 2) ++waiting;
      return true;
    });
    free = waiting <= 1;
  }
  bool allowed = true;
  each_open_dependency([&](variable_expression_dependency& d) {
    if (!d.may_determine(this)) {
      allowed = false;
      return false;
    }
    if (!d.may_be_determined_by(this)) free = true;
    return true;
  });
  if (!allowed) return false;
  if (free) {
    if (create) {
      if (constraint_count() != 0)
        step = std::make_unique<construct_gexpression>(this);
      else
        step = std::make_unique<null_construction>(this);
    }
    return true;
  }
  if (constraint_count() != 2 || !pinned) return false;
  if (create) step = std::make_unique<null_construction>(this);
  return true;
}

void gexpression::edge_consumed(edge&, constraint_engine&, bool) {
  driven_ = 1;
  each_open_dependency([](variable_expression_dependency& d) {
    d.set_orientation(variable_expression_dependency::to_expression);
    return true;
  });
  if (is_held()) {
    set_d(d_held, false);
    adjust_constraint_count(-kExpressionHoldUnits);
  }
}

void gexpression::reset() {
  gSymScalar::reset();
  driven_ = 0;
  if (!incident_edges()) return;
  for (gob_cursor walk = incident_edges()->cursor(); gobject* o = gob_list::first_unlocked(walk);)
    if (auto* d = dynamic_cast<variable_expression_dependency*>(o)) d->restore_orientation();
}

void gexpression::set_numeric(ZQReal number) {
  scalar().SetCachedValue(number);
  store_numeric(number);
}
