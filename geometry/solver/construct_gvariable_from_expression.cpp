// The step that solves an expression for one of its variables.
#include "geometry/solver/construct_gvariable_from_expression.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/ZQFunction.h"
#include "engine/simplify/UnknownDomainRootFinder.h"
#include "geometry/solver/construct_gexpression.h"
#include "geometry/solver/gexpression.h"
#include "geometry/solver/gvariable.h"

namespace {

constexpr double kSolvedTolerance = 1e-8;
constexpr double kFlatSlope = 1e-8;

// The unit a size below 1 is measured in: the power of two at or below it (1 for sizes of 1
// and above, and for 0). Small variables and values are solved as variables and values of
// about unit size are, large ones as before.
double unit_below(double size) {
  if (!(size > 0) || !(size < 1)) return 1;
  return std::exp2(std::floor(std::log2(size)));
}

// A tolerance at unit size for a quantity of the given size.
double relative_tolerance(double tolerance, double size) {
  return tolerance * unit_below(size);
}

bool usable(ZQReal x) {
  return x.IsFinite() && std::isfinite(x.value);
}

// f(x) - T: the expression with the variable set to x, less the imposed value.
class residual : public ZQFunction {
 public:
  residual(const SymScalar& expression, const SymScalar& variable, ZQReal imposed)
      : expression_(expression), variable_(variable), imposed_(imposed) {}
  ZQReal Evaluate(ZQReal x) const override { return expression_.ValueAt(variable_, x) - imposed_; }
  std::unique_ptr<ZQFunction> Clone() const override { return std::make_unique<residual>(*this); }

 private:
  SymScalar expression_;
  SymScalar variable_;
  ZQReal imposed_;
};

// f(x_unit·u) / value_unit: the residual in the units of the variable and of the value, so
// that the search's ranges, tolerances and its own thresholds on values meet a problem of
// about unit size.
class scaled : public ZQFunction {
 public:
  scaled(const ZQFunction& f, double x_unit, double value_unit)
      : f_(f), x_unit_(x_unit), value_unit_(value_unit) {}
  ZQReal Evaluate(ZQReal u) const override {
    const ZQReal r = f_.Evaluate(u * ZQReal(x_unit_));
    return usable(r) ? ZQReal(r.value / value_unit_) : r;
  }
  std::unique_ptr<ZQFunction> Clone() const override { return std::make_unique<scaled>(*this); }

 private:
  const ZQFunction& f_;
  double x_unit_;
  double value_unit_;
};

// A root of f without a known bracket: the ranges start +- 1, then widened a hundredfold each
// pass, five passes, with tolerances 1e-4 in the variable and in the value; both in the units
// of the start's size (1 when it is 0) and of value_size.
bool search_root(const ZQFunction& f, ZQReal start, double value_size, ZQReal& root) {
  const double x_unit = unit_below(std::fabs(start.value));
  const scaled g(f, x_unit, unit_below(value_size));
  const ZQReal u0(start.value / x_unit);
  UnknownDomainBisectionRootFinder finder(&g, u0 - ZQReal(1), u0 + ZQReal(1), ZQReal(0.0001),
                                          ZQReal(0.0001), 5, ZQReal(100.0),
                                          UnknownDomainRootFinder::kAnySign);
  ZQReal u;
  if (finder.Run(u) != 2 || !usable(u)) return false;
  root = ZQReal(u.value * x_unit);
  return true;
}

}  // namespace

construct_gvariable_from_expression::construct_gvariable_from_expression(gvariable* target,
                                                                         gexpression* expression,
                                                                         bool linear)
    : target_(target), expression_(expression), linear_(linear) {}

gobject_ptr construct_gvariable_from_expression::target() const {
  return gobject_ptr(target_.Get());
}

void construct_gvariable_from_expression::compute() {
  mark_computed();
  target_->set_a(gobject::a_defined, true);
  target_->set_c(gobject::c_known, true);
  if (target_->is_fixed()) return;
  const SymScalar& expression = expression_->scalar();
  const SymScalar& variable = target_->scalar();
  const residual f(expression, variable, expression_->numeric());
  const ZQReal x0 = variable.Value();
  const ZQReal r0 = f.Evaluate(x0);
  // The size of the values: the one imposed, or for an imposed 0 the one the start gives.
  const double imposed = std::fabs(expression_->numeric().value);
  const double value_size = imposed > 0 || !usable(r0) ? imposed : std::fabs(r0.value);
  if (usable(r0) && std::fabs(r0.value) < relative_tolerance(kSolvedTolerance, value_size)) return;

  ZQReal x = x0;
  if (linear_) {
    const ZQReal r_at_0 = f.Evaluate(ZQReal(0));
    const ZQReal slope = f.Evaluate(ZQReal(1)) - r_at_0;
    if (!usable(slope) || !usable(r_at_0)) return;
    // Flat beside the expression's own values at 0 and 1.
    const double t = expression_->numeric().value;
    const double values =
        std::max(std::fabs(r_at_0.value + t), std::fabs(r_at_0.value + slope.value + t));
    if (std::fabs(slope.value) <= relative_tolerance(kFlatSlope, values)) return;
    x = ZQReal(-r_at_0.value / slope.value);
  } else {
    // From 1 rather than 0, where many expressions are flat or undefined.
    const ZQReal start = x0.IsFinite() && x0.value == 0 ? ZQReal(1) : x0;
    ZQReal root = start;
    if (!search_root(f, start, value_size, root)) return;
    // A root found in a widened range carries that range's wider tolerance (0.01, then 1, ...),
    // and one found from a start of another size that start's: searched again from there, it
    // is found in the first range, to the first tolerance relative to its own size.
    ZQReal polished = root;
    if (search_root(f, root, value_size, polished)) root = polished;
    x = root;
  }
  if (!usable(x)) return;
  construct_gexpression::note_write();
  target_->set_numeric(x);
  expression_->scalar().Reevaluate();
}
