// The symbolic value of a parametric curve: two coordinate expressions, their parameter and a
// private generator of fresh names.
#include "engine/simplify/SymParametricCurve.h"

#include <utility>

SymParametricCurve::SymParametricCurve(SymScalar x_, SymScalar y_, SymScalar parameter_)
    : x(std::move(x_)),
      y(std::move(y_)),
      parameter(std::move(parameter_)),
      names(L"___", nullptr) {}

SymParametricCurve::~SymParametricCurve() = default;
