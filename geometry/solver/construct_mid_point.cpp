// Steps that place a point from two others.
#include "geometry/solver/construct_mid_point.h"

#include <cmath>

#include "geometry/numeric/numeric_scale.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/gderived_relation.h"

namespace ns = numeric_scale;

construct_mid_point::construct_mid_point(gobject* p, gobject* q, gobject* target,
                                         std::int32_t midpoint_mode)
    : p_(p), q_(q), target_(target), midpoint_mode_(midpoint_mode) {}

bool construct_mid_point::inputs_ready() const {
  return p_->is_defined() && q_->is_defined();
}

void construct_mid_point::place(const s_point& p) {
  gbasic_geomobj* t = as_geomobj(target_.Get());
  if (!t || !ns::is_finite(p)) {
    skip();
    return;
  }
  t->set_point_value(p);
  mark_computed();
}

void construct_mid_point::compute() {
  const s_point p = p_->position(), q = q_->position();
  if (midpoint_mode_)
    place((q + p) * ZQReal(0.5));
  else
    place(p * ZQReal(2) - q);
}

construct_proportional_point::construct_proportional_point(gobject* p, gobject* q, gobject* target,
                                                           gobject* relation,
                                                           std::int32_t proportion_mode)
    : construct_mid_point(p, q, target, proportion_mode == 2 ? 1 : 0),
      relation_(relation),
      proportion_mode_(proportion_mode) {}

void construct_proportional_point::compute() {
  const auto* relation = dynamic_cast<const gproportionalpoint*>(relation_.Get());
  const ZQReal r = relation ? relation->ratio : ZQReal(ZQReal::Indeterminate);
  if (!ns::is_finite(r)) {
    skip();
    return;
  }
  const double rv = r.value;
  const s_point p = p_->position(), q = q_->position();
  switch (proportion_mode_) {
    case 2: place(r * q + ZQReal(1 - rv) * p); return;
    case 1: {
      // B from X and A: no B when X does not depend on it.
      if (std::fabs(rv) < 1e-8) break;
      const double s = 1 / rv;
      place(ZQReal(s) * p - ZQReal((1 - rv) * s) * q);
      return;
    }
    case 0: {
      if (std::fabs(1 - rv) < 1e-8) break;
      const double s = 1 / (1 - rv);
      place(ZQReal(s) * p - ZQReal(rv * s) * q);
      return;
    }
    default: break;
  }
  skip();
}
