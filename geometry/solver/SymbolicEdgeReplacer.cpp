// The replacer pass over the figure's relations.
#include "geometry/solver/SymbolicEdgeReplacer.h"

#include "geometry/solver/gob_list.h"

bool SymbolicEdgeReplacer::apply_rules(constraint_engine& engine) {
  std::vector<edge_ptr> relations;
  engine.objects().for_each([&](gobject& o) {
    if (!o.is_removed() && o.is_edge() && !o.is_planned())
      relations.emplace_back(static_cast<edge*>(&o));
  });
  for (const edge_ptr& e : relations) {
    if (e->is_removed() || e->is_planned()) continue;
    for (const auto& rule : rules_)
      if (rule->match_at(engine, *e)) return true;
  }
  return false;
}
