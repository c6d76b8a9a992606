// Numeric functions of one extended real: the interface's defaults.
#include "engine/simplify/ZQFunction.h"

ZQFunction::~ZQFunction() = default;

ZQReal ZQFunction::PassThrough(const ZQReal& x, const ZQReal&) const {
  return x;
}

ZQReal ZQFunction::Evaluate(const ZQReal& x) const {
  return x;
}
