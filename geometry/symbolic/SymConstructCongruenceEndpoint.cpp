// The symbolic end-point step of a congruence.
#include "geometry/symbolic/SymConstructCongruenceEndpoint.h"

#include "geometry/solver/gcongruence.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/SymConstructCongruenceMidpoint.h"
#include "geometry/symbolic/SymKnownValues.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

// The segment's ends are a and b, either way round.
bool SegmentJoins(const gobject* segment, const gobject* a, const gobject* b) {
  // A null segment, or one that is not a vertex, fails the cast and counts as not joining the
  // ends.
  const auto* v = dynamic_cast<const vertex*>(segment);
  return v && v->is_incident(a) && v->is_incident(b);
}

}  // namespace

// The mark sits on the congruence vertex rather than on the target, so it has to be cleared
// separately from the base step.
void SymConstructCongruenceEndpoint::skip() {
  construct_congruence_endpoint::skip();
  if (gcongruence* k = congruence()) ClearDetermined(*k);
}

void SymConstructCongruenceEndpoint::compute() {
  construct_congruence_endpoint::compute();
  gcongruence* k = congruence();
  SymVariableContext* names = context();
  if (!valid() || !k || !k->has_c(gobject::c_known)) return;
  SymBasicGeomObj* record = SymBasicGeomObj::ForObject(k);
  const SymBasicGeomObj* at = SymBasicGeomObj::ForObject(anchor());
  if (!names || !record || !at) {
    // Clears the mark, so that one set by an earlier run does not outlive the exact values it
    // stood for.
    skip();
    return;
  }
  SymKnownValues known(*names);
  bool found = false;
  const SymScalar d = known.PointPointDistance(end1(), end2(), found);
  // A copy of a known length is known between the copy's ends too.
  if (found) {
    gobject* copy = k->first_segment();
    // The copy is the segment that was not measured: if the first one joins end1 and end2, the
    // second is taken.
    if (SegmentJoins(copy, end1(), end2())) copy = k->second_segment();
    const auto* s = dynamic_cast<const vertex*>(copy);
    gobject* ends[2] = {nullptr, nullptr};
    int n = 0;
    if (s && s->incident_edges())
      s->incident_edges()->for_each([&](gobject& o) {
        // Only points reached through incidence edges count as ends, and n < 2 keeps the writes
        // inside the array.
        if (n < 2 && o.is_edge() && o.kind() == gk_incidence) {
          gobject* far = static_cast<edge&>(o).other_end(copy);
          if (far && far->shape_kind() == gk_point) ends[n++] = far;
        }
      });
    // With fewer than two ends found there is no pair to relate, and the length is still stored on
    // the link below.
    if (n == 2) names->AddDistanceRelation(ends[0], ends[1], d);
  }
  if (auto* exact = dynamic_cast<QuantitativeSymEdge*>(relation())) {
    // The exact value and its number are set together so that the link's two values agree.
    exact->SetValue(d);
    relation()->set_value(d.Value());
  }
  record->SetPoint(at->SymbolicPoint());
  // Marked last, once the record holds the anchor's exact point.
  MarkDetermined(*k);
}

// Takes ownership of the numeric step. A twin copies its object pointers, and the numeric step is
// then destroyed with the parameter; without formulas it is returned unchanged.
std::unique_ptr<construction> ExactCongruenceStep(std::unique_ptr<construction> numeric,
                                                  SymFormula* formulas) {
  if (!formulas) return numeric;
  if (const auto* e = dynamic_cast<const construct_congruence_endpoint*>(numeric.get()))
    return std::make_unique<SymConstructCongruenceEndpoint>(
        formulas, e->end1(), e->end2(), e->anchor(), e->relation(), e->congruence());
  if (const auto* m = dynamic_cast<const construct_congruence_midpoint*>(numeric.get()))
    return std::make_unique<SymConstructCongruenceMidpoint>(formulas, m->end1(), m->end2(),
                                                            m->congruence());
  return numeric;
}
