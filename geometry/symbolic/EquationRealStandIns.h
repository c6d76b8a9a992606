// The real constants of a typed equation, stood in for by fresh variables while it is read.
#pragma once

#include <vector>

#include "engine/nodes/SymScalar.h"

// Normalising folds products and powers of real constants into one real, which the algebra
// takes as zero below an absolute bound, though a figure's scale can make its term as large as
// any: x²/(4·10000.0²) loses its x². With a variable in the place of each real the expansion
// keeps every term; the reals come back once the coefficients are collected.
class EquationRealStandIns {
 public:
  // A private copy of e with each real constant replaced by a variable of its value; e itself
  // when it holds none.
  SymScalar StandIn(const SymScalar& e);
  bool Any() const { return !variables_.empty(); }

  // A stand-in for one more real constant, the reading's own.
  SymScalar StandInFor(const ZQReal& value);
  // Whether e holds no variable but the stand-ins.
  bool OnlyStandIns(const SymScalar& e) const;
  // The value of an expression in the stand-ins (and exact numbers and user variables).
  ZQReal ValueOf(const SymScalar& e) const;
  // e with the reals put back: its normal form when that keeps its value; otherwise its value
  // as a real, or, with user variables or below the engine's zero, the unnormalised tree, whose
  // terms no folding dropped.
  SymScalar PutBack(const SymScalar& e) const;
  // Whether two coefficients in the stand-ins are equal: exactly, or, free of everything but
  // the stand-ins, by value relative to their size.
  bool Same(const SymScalar& a, const SymScalar& b) const;

 private:
  std::vector<SymScalar> variables_;
  std::vector<SymScalar> reals_;
};
