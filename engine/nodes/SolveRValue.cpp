// Solve nodes: the request solve(eq,x), valued numerically by a root near its last solution.
#include "engine/nodes/SolveRValue.h"

#include "engine/core/SymScalarArithmetic.h"
#include "engine/nodes/DerivativeRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodePrinter.h"

std::int32_t SolveRValue::TypeCode() const {
  return CodeOf(NodeKind::Solve);
}

CEString SolveRValue::PrintThrough(const NodePrinter& printer) const {
  return printer.PrintSolve(*this);
}

void SolveRValue::SetNumericValue(const ZQReal& value) {
  lastSolution_ = value;
}

SymScalar SolveRValue::Derivative(const SymScalar& variable) const {
  return SymScalar(new DerivativeRValue(Self(), variable));
}

SymScalar SolveRValue::MakeSameKind(const SymScalar& equation, const SymScalar& variable) const {
  return SymScalar(new SolveRValue(equation, variable, ZQReal(1.0)));
}

ZQReal SolveRValue::ApplyNumeric(const ZQReal&, const ZQReal&) const {
  ZQReal root(0.0);
  if (FindSolveRoot(Function(), second_, lastSolution_, SignWord(), root) != 2)
    return ZQReal(ZQReal::Indeterminate);
  lastSolution_ = root;
  return root;
}

CEString SolveRValue::MathMLName() const {
  return L"Solve";
}

SymScalar SolveRValue::Function() const {
  if (first_.Node()->TypeCode() != CodeOf(NodeKind::Equal)) return first_;
  return first_.Node()->Operand1() - first_.Node()->Operand2();
}

std::int32_t FindSolveRoot(const SymScalar&, const SymScalar&, const ZQReal&, std::int32_t,
                           ZQReal&) {
  // The search to link in: over SymScalarFunction(g, variable), an
  // UnknownDomainBisectionRootFinder(&function, start - 1, start + 1, 0.0001, 0.0001, 5, 10,
  // mode) run with an output of 0, its status and root passed on. Its mode 3 restricts roots to
  // [0, pi], so the positive sign word (3) must not be handed over unmapped.
  return 1;
}
