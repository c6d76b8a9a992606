// The formula library of one figure engine: closed forms that name their long parts in the
// engine's variable context.
#pragma once

#include "geometry/symbolic/SymLine.h"
#include "geometry/symbolic/SymPoint.h"

class SymVariableContext;

// Values, quadratic forms and symbolic graph objects keep a pointer to this object as their
// owner. It owns nothing and can be made on the stack around any context.
class SymFormula {
 public:
  // The context is not owned; it must outlive this object.
  explicit SymFormula(SymVariableContext* context) : context_(context) {}

  SymVariableContext* context() const { return context_; }

  // Through p1, with the normal (p2 - p1) turned a quarter turn anticlockwise.
  SymLine LineThroughPoints(const SymPoint& p1, const SymPoint& p2) const;
  // The orthogonal projection of p onto the line.
  SymPoint FootOfPerpendicular(const SymPoint& p, const SymLine& line) const;
  // The axis of a parabola: the line through its vertex and its focus.
  SymLine ParabolaAxis(const SymPoint& vertex, const SymPoint& focus) const;

 private:
  // Kept first: everything reaching the context through an owner pointer reads it here.
  SymVariableContext* context_;
};
