// The variable vertex: one user variable in the variable graph.
#include "geometry/solver/gvariable.h"

#include "engine/nodes/RVVariable.h"
#include "geometry/solver/construct_gvariable_from_expression.h"
#include "geometry/solver/gexpression.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/null_variable_construction.h"
#include "geometry/solver/variable_expression_dependency.h"

namespace {

RVVariable* variable_node(SymScalar& s) {
  return s.Node() ? dynamic_cast<RVVariable*>(s.Node()) : nullptr;
}

}  // namespace

gvariable::gvariable(const SymScalar& value) : gSymScalar(value) {
  if (const RVVariable* node = variable_node(scalar())) fixed_ = node->IsFixed() ? 1 : 0;
}

variable_expression_dependency* gvariable::first_open_dependency() const {
  if (!incident_edges()) return nullptr;
  for (gob_cursor walk = incident_edges()->cursor();
       gobject* o = gob_list::next_open_unlocked(walk);)
    if (auto* d = dynamic_cast<variable_expression_dependency*>(o)) return d;
  return nullptr;
}

bool gvariable::choose_construction(std::unique_ptr<construction>& step, bool create) {
  if (constraint_count() == 0) {
    if (create) step = std::make_unique<null_variable_construction>(this);
    return true;
  }
  if (constraint_count() != 1 || is_fixed()) return false;
  variable_expression_dependency* d = first_open_dependency();
  if (!d || !d->may_determine(this)) return false;
  auto* expression = dynamic_cast<gexpression*>(d->other_end(this));
  if (!expression) return false;
  if (create)
    step = std::make_unique<construct_gvariable_from_expression>(this, expression, d->linear());
  return true;
}

void gvariable::set_numeric(ZQReal number) {
  if (!is_fixed()) gSymScalar::set_numeric(number);
}

void gvariable::set_fixed(bool fixed) {
  fixed_ = fixed ? 1 : 0;
  if (RVVariable* node = variable_node(scalar())) node->SetFixed(fixed);
}
