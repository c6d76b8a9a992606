// The one list of expression node kinds: type code, class name, factory entry and precedence.
#pragma once

#include <cstdint>

// X(kind, type code, class, made by the stream factory, precedence class).
// The codes are stored in every object stream and are the kind test throughout the system, so
// they are explicit and never renumbered. A class named here need not be built yet: only the
// factory's table names the classes it makes.
#define QUIRELLE_NODE_KINDS(X)                                                    \
  X(Integer, 1, RVInteger, true, 0)                                               \
  X(Rational, 2, RVRational, true, 0)                                             \
  X(Real, 3, RVReal, true, 0)                                                     \
  X(Pi, 4, RVPi, true, 0)                                                         \
  X(Infinite, 5, RVInfiniteNumber, true, 0)                                       \
  X(NegativeInfinite, 6, RVInfiniteNumber, true, 0)                               \
  X(Indeterminate, 7, RVIndeterminate, true, 0)                                   \
  X(Variable, 8, RVVariable, true, 0)                                             \
  X(IntermediateVariable, 10, RVIntermediateVariable, true, 0)                    \
  X(Sum, 12, SumRValue, true, 4)                                                  \
  X(Product, 13, ProductRValue, true, 3)                                          \
  X(List, 14, ListRValue, true, 0)                                                \
  X(ODEList, 15, ODEListRValue, true, 0)                                          \
  X(Difference, 16, DifferenceRValue, true, 4)                                    \
  X(Power, 17, PowerRValue, true, 2)                                              \
  X(Divide, 18, DivideRValue, true, 3)                                            \
  X(BinarySum, 19, BinarySumRValue, true, 4)                                      \
  X(BinaryProduct, 20, BinaryProductRValue, true, 3)                              \
  X(Equal, 21, EqualRValue, true, 6)                                              \
  X(Inequality, 22, InequalityRValue, true, 5)                                    \
  X(EvaluateAt, 23, EvaluateAtRValue, true, 10)                                   \
  X(Derivative, 24, DerivativeRValue, true, 10)                                   \
  X(DelayedEvaluationDerivative, 25, DelayedEvaluationDerivativeRValue, true, 10) \
  X(UMinus, 26, UMinusRValue, true, 10)                                           \
  X(Log, 27, LogRValue, true, 0)                                                  \
  X(Exp, 28, ExpRValue, true, 0)                                                  \
  X(Sin, 29, SinRValue, true, 0)                                                  \
  X(Cos, 30, CosRValue, true, 0)                                                  \
  X(Tan, 31, TanRValue, true, 0)                                                  \
  X(Sinh, 32, SinhRValue, true, 0)                                                \
  X(Cosh, 33, CoshRValue, true, 0)                                                \
  X(Tanh, 34, TanhRValue, true, 0)                                                \
  X(ASin, 35, ASinRValue, true, 0)                                                \
  X(ACos, 36, ACosRValue, true, 0)                                                \
  X(ATan, 37, ATanRValue, true, 0)                                                \
  X(ASinh, 38, ASinhRValue, true, 0)                                              \
  X(ACosh, 39, ACoshRValue, true, 0)                                              \
  X(ATanh, 40, ATanhRValue, true, 0)                                              \
  X(Fabs, 41, FabsRValue, true, 0)                                                \
  X(Signum, 42, SignumRValue, true, 0)                                            \
  X(Sqrt, 43, SqrtRValue, true, 10)                                               \
  X(ATan2, 44, ATan2RValue, true, 10)                                             \
  X(Inert, 45, InertRValue, true, 10)                                             \
  X(Error, 46, RVError, true, 10)                                                 \
  X(Assumption, 47, RVAssumption, true, 10)                                       \
  X(ExpressionWithAssumptions, 48, RVExpressionWithAssumptions, true, 10)         \
  X(Expand, 49, ExpandRValue, true, 10)                                           \
  X(Simplify, 50, SimplifyRValue, true, 10)                                       \
  X(GCD, 51, GCDRValue, true, 10)                                                 \
  X(StringDimensionVariable, 52, RVStringDimensionVariable, true, 0)              \
  X(ScalarPlusCount, 53, RVScalarPlusCount, false, 10)                            \
  X(EitherOr, 54, EitherOrRValue, true, 10)                                       \
  X(Implicitize, 55, ImplicitizeRValue, true, 0)                                  \
  X(IfZero, 56, IfZeroRValue, true, 0)                                            \
  X(FunctionApplication, 57, FunctionApplication, true, 10)                       \
  X(FunctionDefinition, 58, FunctionDefinition, true, 10)                         \
  X(Solve, 59, SolveRValue, true, 10)                                             \
  X(UnevaluatedSum, 60, UnevaluatedSumRValue, true, 0)                            \
  X(Integral, 61, IntegralRValue, true, 0)                                        \
  X(IndefiniteIntegral, 62, IndefiniteIntegralRValue, true, 10)                   \
  X(LogicalAnd, 63, LogicalAndRValue, true, 10)                                   \
  X(LogicalOr, 64, LogicalOrRValue, true, 10)                                     \
  X(LogicalNot, 65, LogicalNotRValue, true, 10)                                   \
  X(Otherwise, 66, OtherwiseRValue, true, 10)                                     \
  X(Piecewise, 67, PiecewiseRValue, true, 0)                                      \
  X(Piece, 68, PieceRValue, true, 10)                                             \
  X(Floor, 69, FloorRValue, true, 0)                                              \
  X(Ceil, 70, CeilRValue, true, 0)                                                \
  X(InterpolationFunction, 72, InterpolationFunction, true, 10)

// X(kind, stream code): the codes under which the degree-mode nodes of the circular functions,
// their inverses and atan2 are written, so that they read back with their flag. They are never
// type codes; radian nodes keep their kind's code, so streams that carry no flag read as before.
#define QUIRELLE_DEGREE_FORM_CODES(X) \
  X(Sin, 73)                          \
  X(Cos, 74)                          \
  X(Tan, 75)                          \
  X(ASin, 76)                         \
  X(ACos, 77)                         \
  X(ATan, 78)                         \
  X(ATan2, 79)

// The kinds by type code. None (0) is what the abstract family bases report; 9, 11 and 71
// belong to no kind.
enum class NodeKind : std::int32_t {
  None = 0,
#define QUIRELLE_NODE_KIND_ENUM(kind, code, cls, made, precedence) kind = code,
  QUIRELLE_NODE_KINDS(QUIRELLE_NODE_KIND_ENUM)
#undef QUIRELLE_NODE_KIND_ENUM
};

// The type code of a kind, as RValue::TypeCode reports it and the stream stores it.
constexpr std::int32_t CodeOf(NodeKind kind) {
  return static_cast<std::int32_t>(kind);
}

// Whether the code is one of the list's kinds.
constexpr bool IsKindCode(std::int32_t code) {
  switch (code) {
#define QUIRELLE_NODE_KIND_CASE(kind, c, cls, made, precedence) case c:
    QUIRELLE_NODE_KINDS(QUIRELLE_NODE_KIND_CASE)
#undef QUIRELLE_NODE_KIND_CASE
    return true;
    default: return false;
  }
}

// Whether the stream factory makes a node for the code (false for codes of no kind).
constexpr bool IsFactoryCode(std::int32_t code) {
  switch (code) {
#define QUIRELLE_NODE_KIND_MADE(kind, c, cls, made, precedence) \
  case c: return made;
    QUIRELLE_NODE_KINDS(QUIRELLE_NODE_KIND_MADE)
#undef QUIRELLE_NODE_KIND_MADE
    default: return false;
  }
}

// The precedence class of a kind (RValue::Precedence); 10 for None, as the node base.
constexpr int PrecedenceOf(NodeKind kind) {
  switch (kind) {
#define QUIRELLE_NODE_KIND_PRECEDENCE(kind, c, cls, made, precedence) \
  case NodeKind::kind: return precedence;
    QUIRELLE_NODE_KINDS(QUIRELLE_NODE_KIND_PRECEDENCE)
#undef QUIRELLE_NODE_KIND_PRECEDENCE
    case NodeKind::None: break;
  }
  return 10;
}

// The class name of the kind of a code, or null for a code of no kind.
constexpr const char* KindName(std::int32_t code) {
  switch (code) {
#define QUIRELLE_NODE_KIND_NAME(kind, c, cls, made, precedence) \
  case c: return #cls;
    QUIRELLE_NODE_KINDS(QUIRELLE_NODE_KIND_NAME)
#undef QUIRELLE_NODE_KIND_NAME
    default: return nullptr;
  }
}

// The stream code of the kind's degree-mode node, or 0 for a kind that has no degree mode.
constexpr std::int32_t DegreeFormCode(NodeKind kind) {
  switch (kind) {
#define QUIRELLE_DEGREE_FORM_CODE(k, c) \
  case NodeKind::k: return c;
    QUIRELLE_DEGREE_FORM_CODES(QUIRELLE_DEGREE_FORM_CODE)
#undef QUIRELLE_DEGREE_FORM_CODE
    default: return 0;
  }
}

// The kind whose degree-mode node a stream code names, or None.
constexpr NodeKind KindOfDegreeFormCode(std::int32_t code) {
  switch (code) {
#define QUIRELLE_DEGREE_FORM_KIND(k, c) \
  case c: return NodeKind::k;
    QUIRELLE_DEGREE_FORM_CODES(QUIRELLE_DEGREE_FORM_KIND)
#undef QUIRELLE_DEGREE_FORM_KIND
    default: return NodeKind::None;
  }
}
