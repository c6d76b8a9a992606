// The printer objects: one per text target, each with its function name table and the target
// it falls back to for what it does not spell itself.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/core/CEString.h"
#include "engine/nodes/NodeKind.h"

class AbstractName;
class ATan2RValue;
class BinaryRValue;
struct MathMLContentOptions;
class CodeGenerator;
class EitherOrRValue;
class EqualRValue;
class IfZeroRValue;
class InertRValue;
class InequalityRValue;
class ListRValue;
class OtherwiseRValue;
class PiecewiseRValue;
class PieceRValue;
class PowerRValue;
class ProductRValue;
class SubscriptName;
class SumRValue;
class UMinusRValue;
class ODEListRValue;
class SymScalar;
class SymScalarList;
class RValue;
class QuaternaryRValue;
class RVError;
class RVIndeterminate;
class RVInfiniteNumber;
class RVInteger;
class RVPi;
class RVRational;
class RVReal;
class RVIntermediateVariable;
class RVVariable;
class UnaryRValue;
class FunctionApplication;
class FunctionDefinition;
class InterpolationFunction;
class RVAssumption;
class RVExpressionWithAssumptions;
class DerivativeRValue;
class EvaluateAtRValue;
class IndefiniteIntegralRValue;
class IntegralRValue;
class UnevaluatedSumRValue;
class SolveRValue;
class ImplicitizeRValue;
class TernaryRValue;

// A target's printer. A node kind prints through it once (RValue::PrintThrough hands the node
// to the hook of its kind); a target overrides only the hooks it spells differently. A hook it
// does not override prints the node as the fallback target does, operands included, so that a
// target that spells nothing of a kind writes exactly its fallback's text. The one-operand
// hooks are the exception: every target spells the elementary functions, through its own name
// table and with its own operands.
//
// Printers are small values made on the stack by the entry points of the operation table
// (RValue::PrintMaple, ...). Each owns its fallback; the chain ends in the linear syntax.
class NodePrinter {
 public:
  NodePrinter(const NodePrinter&) = delete;
  NodePrinter& operator=(const NodePrinter&) = delete;
  virtual ~NodePrinter();

  // The printer of the target this one falls back to; null for the linear syntax.
  const NodePrinter* Fallback() const { return fallback_; }

  // A node's text in this target: the node hands itself to the hook of its kind.
  CEString Print(const RValue& node) const;

  // What a kind without a spelling of its own in this target prints: the fallback's text.
  virtual CEString PrintNode(const RValue& node) const;

  // The hooks of the kinds. Each defaults to PrintNode.
  virtual CEString PrintInteger(const RVInteger& node) const;
  virtual CEString PrintRational(const RVRational& node) const;
  virtual CEString PrintReal(const RVReal& node) const;
  virtual CEString PrintInfinite(const RVInfiniteNumber& node) const;
  virtual CEString PrintPi(const RVPi& node) const;
  // The indeterminate number and the error marker of a failed parse or an unreadable value.
  virtual CEString PrintIndeterminate(const RVIndeterminate& node) const;
  virtual CEString PrintError(const RVError& node) const;
  // A variable prints as its name in this target.
  virtual CEString PrintVariable(const RVVariable& node) const;
  // Symbol names (ZQName.h): a name spelled whole (a plain name, and a composite one through
  // its own text) and a subscripted name, from its base and subscript. Each defaults to the
  // fallback's spelling.
  virtual CEString PrintName(const AbstractName& name) const;
  virtual CEString PrintSubscriptName(const SubscriptName& name) const;
  // The components of a held vector and of a held point, listed as this target lists them; a
  // point lists them as a vector does unless the target tells the two apart. A target that
  // lists no vectors raises AlgebraException (kUnsupportedTarget): its fallback's list is not
  // its own.
  virtual CEString PrintVector(const SymScalar& x, const SymScalar& y) const;
  virtual CEString PrintPoint(const SymScalar& x, const SymScalar& y) const;
  // An intermediate variable prints as its name variable in the same target.
  virtual CEString PrintIntermediateVariable(const RVIntermediateVariable& node) const;
  // The one-operand kinds. The elementary functions are spelled in every target through its
  // name table: this hands the kinds that some target spells otherwise to their hooks below
  // and prints the others as a call.
  virtual CEString PrintUnary(const UnaryRValue& node) const;
  // Name "(" operand ")", the name from this target's table and the operand in this target.
  virtual CEString PrintCall(const UnaryRValue& node) const;
  // The kinds that some target spells otherwise than as a call of its name: the logarithm;
  // sinh, cosh and tanh; arcsine and arccosine; the inverse hyperbolic functions; the sign.
  // Each defaults to the call.
  virtual CEString PrintLog(const UnaryRValue& node) const;
  virtual CEString PrintHyperbolic(const UnaryRValue& node) const;
  virtual CEString PrintArcSinCos(const UnaryRValue& node) const;
  virtual CEString PrintInverseHyperbolic(const UnaryRValue& node) const;
  virtual CEString PrintSign(const UnaryRValue& node) const;
  // The square-root node prints as the power of its operand with the exponent 1/2 does, in
  // every target: its name is empty, and a call of the empty name would print the operand.
  virtual CEString PrintSquareRoot(const UnaryRValue& node) const;
  // The inert wrapper: a call of "inert" where the target has no spelling of its own.
  virtual CEString PrintInert(const InertRValue& node) const;
  // atan2(y, x); the targets without a spelling of their own fall back.
  virtual CEString PrintATan2(const ATan2RValue& node) const;
  // A two-operand kind without a hook of its own: the fallback's text.
  virtual CEString PrintBinary(const BinaryRValue& node) const;
  // The operands joined by "," between the target's list brackets: "{" and "}" unless the
  // target has its own.
  virtual CEString PrintList(const ListRValue& node) const;
  // A list, unless the target writes the system's routine.
  virtual CEString PrintODEList(const ODEListRValue& node) const;
  virtual CEString PrintPiecewise(const PiecewiseRValue& node) const;
  virtual CEString PrintPiece(const PieceRValue& node) const;
  virtual CEString PrintOtherwise(const OtherwiseRValue& node) const;
  virtual CEString PrintInequality(const InequalityRValue& node) const;
  // Sums and products are one printer with the operator swapped: the whole operand list
  // enclosed, "(" a "+" b ")", alike in every target.
  virtual CEString PrintSum(const SumRValue& node) const;
  virtual CEString PrintProduct(const ProductRValue& node) const;
  // The stored two-operand arithmetic kinds (binary sum and product, difference, quotient): the
  // linear syntax spells them; the other targets fall back.
  virtual CEString PrintArithmetic(const BinaryRValue& node) const;
  // "(" base ")" "^" "(" exponent ")", both operands in this target; the targets with a power
  // function call it instead.
  virtual CEString PrintPower(const PowerRValue& node) const;
  // "-" "(" operand ")", the operand in this target, alike in every target.
  virtual CEString PrintUMinus(const UMinusRValue& node) const;
  // A three- or four-operand kind without a hook of its own: the fallback's text.
  virtual CEString PrintTernary(const TernaryRValue& node) const;
  virtual CEString PrintQuaternary(const QuaternaryRValue& node) const;

  // The name table of the elementary functions; a target without a name of its own for a kind
  // takes its fallback's. Empty for a kind that is not an elementary function.
  virtual CEString FunctionName(NodeKind kind) const;

  // Function applications, definitions and assumptions. An application prints as the name it is
  // called by in this target followed by the argument in this target enclosed in "(" and ")"; an
  // interpolation as an application; a definition as its body; an assumption as the unary
  // printer prints it (with the empty name); an expression with assumptions as its expression.
  virtual CEString PrintFunctionApplication(const FunctionApplication& node) const;
  virtual CEString PrintInterpolation(const InterpolationFunction& node) const;
  virtual CEString PrintFunctionDefinition(const FunctionDefinition& node) const;
  virtual CEString PrintAssumption(const RVAssumption& node) const;
  virtual CEString PrintExpressionWithAssumptions(const RVExpressionWithAssumptions& node) const;
  // The name a user function is called by: its name text unless the target prefixes it.
  virtual CEString ApplicationName(const FunctionApplication& node) const;

 protected:
  explicit NodePrinter(const NodePrinter* fallback) : fallback_(fallback) {}
  // The opening text, every operand printed in this target joined by the separator, and the
  // closing text.
  CEString PrintOperands(const SymScalarList& operands, const CEString& opening,
                         const CEString& separator, const CEString& closing) const;
  // name "(" first "," second ")", the operands printed by the given printer.
  static CEString TwoOperandCall(const CEString& name, const NodePrinter& operands,
                                 const BinaryRValue& node);
  // "(" + the kind's explicit form printed in this target + ")": the function written through
  // functions that every target has.
  CEString PrintExplicit(const UnaryRValue& node) const;
  // "(" + the explicit form of atan2 printed in this target + ")", for a target without a
  // two-argument arc tangent.
  CEString PrintExplicitATan2(const ATan2RValue& node) const;
  // name "(" x "," y ")": the operands in the order of Mathematica's ArcTan.
  CEString XFirstCall(const CEString& name, const ATan2RValue& node) const;
  // "(" + operand + "<0?-1:1)": the sign in the C family's conditional expression.
  CEString PrintConditionalSign(const UnaryRValue& node) const;
  // name "(" operand ")", the operand in this target.
  CEString PrintNamedCall(const CEString& name, const UnaryRValue& node) const;
  // The operand's text in this target.
  CEString PrintOperand(const UnaryRValue& node) const;

 public:
  // The calculus kinds. Each defaults to PrintNode: diff, evaluate-at, the integrals, the sums
  // of series and the solve and implicitize requests reach the targets without a spelling of
  // their own in the fallback's text.
  virtual CEString PrintDerivative(const DerivativeRValue& node) const;
  virtual CEString PrintEvaluateAt(const EvaluateAtRValue& node) const;
  virtual CEString PrintIndefiniteIntegral(const IndefiniteIntegralRValue& node) const;
  virtual CEString PrintIntegral(const IntegralRValue& node) const;
  virtual CEString PrintUnevaluatedSum(const UnevaluatedSumRValue& node) const;
  virtual CEString PrintSolve(const SolveRValue& node) const;
  virtual CEString PrintImplicitize(const ImplicitizeRValue& node) const;

 private:
  const NodePrinter* fallback_;

 public:
  // Relations, logical nodes and either-or nodes.
  // Left, the target's equation operator, right, with no blanks and no parentheses added.
  virtual CEString PrintEqual(const EqualRValue& node) const;
  // And and or: "(" left ")" operator "(" right ")"; not: operator "(" operand ")"; the
  // operator from the target's LogicalOperator.
  virtual CEString PrintLogical(const RValue& node) const;
  // The smaller alternative where a target spells it; the fallback's text otherwise.
  virtual CEString PrintEitherOr(const EitherOrRValue& node) const;
  // The equation operator and the operators of and, or and not; a target without its own
  // takes its fallback's, and the linear syntax's are "=", " and ", " or ", " not ".
  virtual CEString EqualOperator() const;
  virtual CEString LogicalOperator(NodeKind kind) const;

 protected:
  // A definition as nested conditional expressions of the C family: "(" every branch, "0"
  // when the last is a piece, then one ")" per piece when closeEachPiece is set, then ")".
  CEString PrintConditionalChain(const PiecewiseRValue& node, bool closeEachPiece) const;
  // A definition as nested selection calls of an algebra system: function + "(" c ", " v ", "
  // for each piece, the otherwise value (or noBranch when there is none), then one ")" per
  // piece. The first otherwise branch ends the definition, as it applies wherever it stands.
  CEString PrintSelectionCalls(const PiecewiseRValue& node, const CEString& function,
                               const CEString& noBranch) const;
  // The opening text, the two parts of a piece in this target in the order given, the closing
  // text; or the value of an otherwise branch between opening and closing.
  CEString PrintPieceParts(const PieceRValue& node, const CEString& opening, bool conditionFirst,
                           const CEString& separator, const CEString& closing) const;
  CEString PrintOtherwiseValue(const OtherwiseRValue& node, const CEString& opening,
                               const CEString& closing) const;

 public:
  // A zero-test selection: the fallback's text, which ends in the general value's linear text,
  // unless the target selects at run time.
  virtual CEString PrintIfZero(const IfZeroRValue& node) const;

 protected:
  // opening test middle value-if-zero separator general-value closing, each part in this target:
  // the run-time selection of generated code.
  CEString PrintNearZeroSelect(const IfZeroRValue& node, const CEString& opening,
                               const CEString& middle, const CEString& separator,
                               const CEString& closing) const;
};

// The program's own linear syntax with a digits word (significant digits in the low five bits,
// fixed notation in bit 0x20). The end of every chain: a kind it does not spell prints empty.
class LinearPrinter : public NodePrinter {
 public:
  explicit LinearPrinter(int digits) : NodePrinter(nullptr), digits_(digits) {}
  int Digits() const { return digits_; }
  CEString PrintNode(const RValue& node) const override;
  CEString PrintInteger(const RVInteger& node) const override;
  CEString PrintRational(const RVRational& node) const override;
  CEString PrintReal(const RVReal& node) const override;
  CEString PrintInfinite(const RVInfiniteNumber& node) const override;
  CEString PrintPi(const RVPi& node) const override;
  // "indeterminate" and "error".
  CEString PrintIndeterminate(const RVIndeterminate& node) const override;
  CEString PrintError(const RVError& node) const override;
  // A bound variable prints as its value, any other as its name.
  CEString PrintVariable(const RVVariable& node) const override;
  // The name's own text: base "[" subscript "]" for a subscripted name.
  CEString PrintName(const AbstractName& name) const override;
  CEString PrintSubscriptName(const SubscriptName& name) const override;
  // "(" x "," y ")".
  CEString PrintVector(const SymScalar& x, const SymScalar& y) const override;
  // A bound variable prints as its value.
  CEString PrintIntermediateVariable(const RVIntermediateVariable& node) const override;
  // "arctan(" y "," x ")", which the parser reads as the two-argument arc tangent.
  CEString PrintATan2(const ATan2RValue& node) const override;
  // "piecewise(" branches joined by "," ")".
  CEString PrintPiecewise(const PiecewiseRValue& node) const override;
  // "{" value " , " condition "}".
  CEString PrintPiece(const PieceRValue& node) const override;
  // "{" value " , otherwise }".
  CEString PrintOtherwise(const OtherwiseRValue& node) const override;
  // Left, the symbol, right, with no blanks and no parentheses added.
  CEString PrintInequality(const InequalityRValue& node) const override;
  // Left, operator, right; each operand enclosed, except in a binary sum.
  CEString PrintArithmetic(const BinaryRValue& node) const override;
  CEString FunctionName(NodeKind kind) const override;

  // "interpolate(" table text, argument ")".
  CEString PrintInterpolation(const InterpolationFunction& node) const override;
  // Head " = " body.
  CEString PrintFunctionDefinition(const FunctionDefinition& node) const override;
  // The expression enclosed; the assumptions are not printed.
  CEString PrintExpressionWithAssumptions(const RVExpressionWithAssumptions& node) const override;

  // "diff(" f "," x ")"; f "|" equation; "integrate(" f "," x ")" and "integrate(" f "," x ","
  // a "," b ")"; "sum(" f "," k "=" a "," b ")"; "solve(" eq "," x ")"; "implicitize(" x "," y
  // "," t ")".
  CEString PrintDerivative(const DerivativeRValue& node) const override;
  CEString PrintEvaluateAt(const EvaluateAtRValue& node) const override;
  CEString PrintIndefiniteIntegral(const IndefiniteIntegralRValue& node) const override;
  CEString PrintIntegral(const IntegralRValue& node) const override;
  CEString PrintUnevaluatedSum(const UnevaluatedSumRValue& node) const override;
  CEString PrintSolve(const SolveRValue& node) const override;
  CEString PrintImplicitize(const ImplicitizeRValue& node) const override;

 private:
  int digits_;

 public:
  CEString PrintEitherOr(const EitherOrRValue& node) const override;

  // The general value alone.
  CEString PrintIfZero(const IfZeroRValue& node) const override;
};

// A target whose fallback is the linear syntax with a fixed digits word.
class LinearFallbackPrinter : public NodePrinter {
 protected:
  explicit LinearFallbackPrinter(int digits) : NodePrinter(&linear_), linear_(digits) {}

 private:
  LinearPrinter linear_;
};

// The algebra systems: the int argument is the indexed flag of the name spellings.
class IndexedPrinter : public LinearFallbackPrinter {
 public:
  int Indexed() const { return indexed_; }
  // e, the relation, the integer 0, all in this target, without blanks.
  CEString PrintAssumption(const RVAssumption& node) const override;
  // "[" the expression, then "," and each assumption "]".
  CEString PrintExpressionWithAssumptions(const RVExpressionWithAssumptions& node) const override;

 protected:
  explicit IndexedPrinter(int indexed) : LinearFallbackPrinter(15), indexed_(indexed) {}

 public:
  // The spelling most algebra systems share: "int(" f "," x ")", "int(" f "," x "," a "," b
  // ")", "sum(" f "," k "," a "," b ")", "solve(" eq "," x ")", "implicitize(" x "," y "," t
  // ")".
  CEString PrintIndefiniteIntegral(const IndefiniteIntegralRValue& node) const override;
  CEString PrintIntegral(const IntegralRValue& node) const override;
  CEString PrintUnevaluatedSum(const UnevaluatedSumRValue& node) const override;
  CEString PrintSolve(const SolveRValue& node) const override;
  CEString PrintImplicitize(const ImplicitizeRValue& node) const override;

 private:
  int indexed_;

 public:
  // "not " without the leading blank of the linear syntax.
  CEString LogicalOperator(NodeKind kind) const override;
  // The linear syntax's arithmetic, its operands in this target.
  CEString PrintArithmetic(const BinaryRValue& node) const override;

  // "[" x "," y "]"; when the components use intermediate variables, after the definition
  // statement of each, ended by ";" and a line end, each once and after those its own
  // definition uses.
  CEString PrintVector(const SymScalar& x, const SymScalar& y) const override;
  // An intermediate variable's definition statement: its name, the system's assignment and its
  // definition, both sides printed unindexed.
  virtual CEString PrintDefinition(const RVIntermediateVariable& variable) const = 0;

 protected:
  // The definitions the components need, then opening x "," y closing.
  CEString PrintComponentProgram(const SymScalar& x, const SymScalar& y, const CEString& opening,
                                 const CEString& closing) const;
  // Name, assignment, definition, both sides printed by the printer.
  static CEString DefinitionStatement(const NodePrinter& printer, const CEString& assignment,
                                      const RVIntermediateVariable& variable);
};

class MathematicaPrinter : public IndexedPrinter {
 public:
  explicit MathematicaPrinter(int indexed) : IndexedPrinter(indexed) {}
  CEString PrintPi(const RVPi& node) const override;
  // "Infinity", "(-Infinity)" and "Indeterminate", also for a real of those kinds.
  CEString PrintReal(const RVReal& node) const override;
  CEString PrintInfinite(const RVInfiniteNumber& node) const override;
  CEString PrintIndeterminate(const RVIndeterminate& node) const override;
  // "If[" x "<0,-1,1]": the program's sign, 1 at 0.
  CEString PrintSign(const UnaryRValue& node) const override;
  // Name "[" operand "]".
  CEString PrintCall(const UnaryRValue& node) const override;
  CEString PrintSubscriptName(const SubscriptName& name) const override;
  CEString FunctionName(NodeKind kind) const override;
  // Name "[" argument "]", the name as it stands.
  CEString PrintFunctionApplication(const FunctionApplication& node) const override;
  // "{" the expression, then "," and each assumption "}".
  CEString PrintExpressionWithAssumptions(const RVExpressionWithAssumptions& node) const override;
  // "ArcTan[" x "," y "]": x comes first; guarded so that the origin gives 0.
  CEString PrintATan2(const ATan2RValue& node) const override;

  // "Piecewise[{" branches "}]", each "{" value " , " condition "}" or "{" value " , True }";
  // "},Indeterminate]" closes a definition without an otherwise branch.
  CEString PrintPiecewise(const PiecewiseRValue& node) const override;
  CEString PrintPiece(const PieceRValue& node) const override;
  CEString PrintOtherwise(const OtherwiseRValue& node) const override;
  CEString EqualOperator() const override;
  CEString LogicalOperator(NodeKind kind) const override;
  // "Integrate[" f "," x "]", "Integrate[" f ",{" x "," a "," b "}]", "Sum[" f ",{" k "," a ","
  // b "}]", "Solve[" eq "," x "]", "Implicitize[" x "," y "," t "]".
  CEString PrintIndefiniteIntegral(const IndefiniteIntegralRValue& node) const override;
  CEString PrintIntegral(const IntegralRValue& node) const override;
  CEString PrintUnevaluatedSum(const UnevaluatedSumRValue& node) const override;
  CEString PrintSolve(const SolveRValue& node) const override;
  CEString PrintImplicitize(const ImplicitizeRValue& node) const override;

  // "{" x "," y "}", after the definitions.
  CEString PrintVector(const SymScalar& x, const SymScalar& y) const override;
  // Name " = " definition.
  CEString PrintDefinition(const RVIntermediateVariable& variable) const override;
};

class MaplePrinter : public IndexedPrinter {
 public:
  explicit MaplePrinter(int indexed) : IndexedPrinter(indexed) {}
  CEString PrintPi(const RVPi& node) const override;
  CEString PrintList(const ListRValue& node) const override;
  CEString PrintName(const AbstractName& name) const override;
  CEString PrintSubscriptName(const SubscriptName& name) const override;
  // The function's Maple name: D(f) for a derivative.
  CEString ApplicationName(const FunctionApplication& node) const override;
  // "arctan(" y "," x ")".
  CEString PrintATan2(const ATan2RValue& node) const override;

  // "piecewise(" branches ")", each condition " , " value, or the otherwise value alone.
  CEString PrintPiecewise(const PiecewiseRValue& node) const override;
  CEString PrintPiece(const PieceRValue& node) const override;
  CEString PrintOtherwise(const OtherwiseRValue& node) const override;
  // "int(" f "," x "=" a ".." b ")" and "sum(" f "," k "=" a ".." b ")".
  CEString PrintIntegral(const IntegralRValue& node) const override;
  CEString PrintUnevaluatedSum(const UnevaluatedSumRValue& node) const override;

  // Name " := " definition.
  CEString PrintDefinition(const RVIntermediateVariable& variable) const override;
};

// Spells the infinite values "infinity" and "-infinity" where a kind spells nothing.
class MuPADPrinter : public IndexedPrinter {
 public:
  explicit MuPADPrinter(int indexed) : IndexedPrinter(indexed) {}
  CEString PrintNode(const RValue& node) const override;
  // "ln(" operand ")": MuPAD's log takes the base first, so a call of log would not be the
  // natural logarithm.
  CEString PrintLog(const UnaryRValue& node) const override;
  CEString PrintInfinite(const RVInfiniteNumber& node) const override;
  CEString PrintPi(const RVPi& node) const override;
  CEString PrintName(const AbstractName& name) const override;
  CEString PrintSubscriptName(const SubscriptName& name) const override;
  // Maple's names where the two agree.
  CEString FunctionName(NodeKind kind) const override;
  // "arctan(" y "," x ")".
  CEString PrintATan2(const ATan2RValue& node) const override;

  // "[" value " , " condition "]" and "[" value " , otherwise ]"; a whole definition prints as
  // the fallback does.
  CEString PrintPiece(const PieceRValue& node) const override;
  CEString PrintOtherwise(const OtherwiseRValue& node) const override;

  // Name " := " definition.
  CEString PrintDefinition(const RVIntermediateVariable& variable) const override;
};

// Spells the infinite values "inf" and "-inf" where a kind spells nothing.
class DerivePrinter : public IndexedPrinter {
 public:
  explicit DerivePrinter(int indexed) : IndexedPrinter(indexed) {}
  CEString PrintNode(const RValue& node) const override;
  // "ln(" operand ")", Derive's natural logarithm.
  CEString PrintLog(const UnaryRValue& node) const override;
  CEString PrintInfinite(const RVInfiniteNumber& node) const override;
  CEString PrintPi(const RVPi& node) const override;
  CEString PrintList(const ListRValue& node) const override;
  CEString PrintName(const AbstractName& name) const override;
  CEString PrintSubscriptName(const SubscriptName& name) const override;
  CEString FunctionName(NodeKind kind) const override;
  // The explicit form.
  CEString PrintATan2(const ATan2RValue& node) const override;

  // "IF(" c1 ", " v1 ", IF(" ... ", " otherwise-value "))", "?" (undefined) when there is no
  // otherwise branch.
  CEString PrintPiecewise(const PiecewiseRValue& node) const override;
  // "[" value " , " condition "]" and "[" value " , otherwise ]".
  CEString PrintPiece(const PieceRValue& node) const override;
  CEString PrintOtherwise(const OtherwiseRValue& node) const override;
  // Derive takes the requests as quoted text.
  CEString PrintSolve(const SolveRValue& node) const override;
  CEString PrintImplicitize(const ImplicitizeRValue& node) const override;

  // Name " := " definition.
  CEString PrintDefinition(const RVIntermediateVariable& variable) const override;
};

// Spells nothing of a kind as Derive does unless it spells it itself: a kind's Derive text is
// not its Maxima text.
class MaximaPrinter : public IndexedPrinter {
 public:
  explicit MaximaPrinter(int indexed) : IndexedPrinter(indexed) {}
  CEString PrintNode(const RValue& node) const override;
  // "inf", "minf" and "und", also for a real of those kinds.
  CEString PrintReal(const RVReal& node) const override;
  CEString PrintInfinite(const RVInfiniteNumber& node) const override;
  CEString PrintIndeterminate(const RVIndeterminate& node) const override;
  // "(if " x "<0 then -1 else 1)": the program's sign, 1 at 0.
  CEString PrintSign(const UnaryRValue& node) const override;
  CEString PrintPi(const RVPi& node) const override;
  CEString PrintList(const ListRValue& node) const override;
  CEString PrintName(const AbstractName& name) const override;
  CEString PrintSubscriptName(const SubscriptName& name) const override;
  CEString FunctionName(NodeKind kind) const override;
  // The function's Maxima text of the application: 'diff(f(u),u) for a derivative.
  CEString PrintFunctionApplication(const FunctionApplication& node) const override;
  // "atan2(" y "," x ")", guarded so that the origin gives 0.
  CEString PrintATan2(const ATan2RValue& node) const override;

  // "(if " c1 " then " v1 " else if " ... " else " otherwise-value ")", "und" when there is no
  // otherwise branch; the unused branches are never evaluated.
  CEString PrintPiecewise(const PiecewiseRValue& node) const override;
  CEString PrintPiece(const PieceRValue& node) const override;
  CEString PrintOtherwise(const OtherwiseRValue& node) const override;
  // "integrate(" f "," x ")" and "integrate(" f "," x "," a "," b ")".
  CEString PrintIndefiniteIntegral(const IndefiniteIntegralRValue& node) const override;
  CEString PrintIntegral(const IntegralRValue& node) const override;

  // Name " : " definition.
  CEString PrintDefinition(const RVIntermediateVariable& variable) const override;
};

class NSpirePrinter : public IndexedPrinter {
 public:
  explicit NSpirePrinter(int indexed) : IndexedPrinter(indexed) {}
  // "ln(" operand ")": the calculator's log is the common logarithm.
  CEString PrintLog(const UnaryRValue& node) const override;
  CEString PrintInfinite(const RVInfiniteNumber& node) const override;
  CEString PrintPi(const RVPi& node) const override;
  CEString PrintSubscriptName(const SubscriptName& name) const override;
  CEString FunctionName(NodeKind kind) const override;
  // The explicit form.
  CEString PrintATan2(const ATan2RValue& node) const override;

  // "when(" c1 ", " v1 ", when(" ... ", " otherwise-value "))", "undef" when there is no
  // otherwise branch.
  CEString PrintPiecewise(const PiecewiseRValue& node) const override;
  // The linear syntax's braces, the parts in the calculator's syntax.
  CEString PrintPiece(const PieceRValue& node) const override;
  CEString PrintOtherwise(const OtherwiseRValue& node) const override;
  // "d(" f "," x ")"; solve requests print as the linear syntax does.
  CEString PrintDerivative(const DerivativeRValue& node) const override;
  CEString PrintSolve(const SolveRValue& node) const override;

  // Name " := " definition.
  CEString PrintDefinition(const RVIntermediateVariable& variable) const override;
};

// Java and JavaScript; the fallback writes 18 digits. The int argument is the safe-power switch.
class JavaPrinter : public LinearFallbackPrinter {
 public:
  explicit JavaPrinter(int safePower) : LinearFallbackPrinter(18), safePower_(safePower) {}
  int SafePower() const { return safePower_; }
  CEString PrintInteger(const RVInteger& node) const override;
  CEString PrintRational(const RVRational& node) const override;
  // Double.POSITIVE_INFINITY, (Double.NEGATIVE_INFINITY) and Double.NaN.
  CEString PrintReal(const RVReal& node) const override;
  CEString PrintInfinite(const RVInfiniteNumber& node) const override;
  CEString PrintIndeterminate(const RVIndeterminate& node) const override;
  CEString PrintPi(const RVPi& node) const override;
  CEString PrintName(const AbstractName& name) const override;
  CEString PrintSubscriptName(const SubscriptName& name) const override;
  // "safePow(" base "," exponent ")" when the switch's low byte is set, the operands printed
  // with the same switch; otherwise "Math.pow(" ... ")" with the operands printed with 0.
  CEString PrintPower(const PowerRValue& node) const override;
  // Java has neither the hyperbolic functions nor their inverses: both print their explicit
  // forms.
  CEString PrintHyperbolic(const UnaryRValue& node) const override;
  CEString PrintInverseHyperbolic(const UnaryRValue& node) const override;
  CEString PrintSign(const UnaryRValue& node) const override;
  // "Math.atan2(" y "," x ")".
  CEString PrintATan2(const ATan2RValue& node) const override;
  CEString FunctionName(NodeKind kind) const override;

  // "Math." and the name.
  CEString ApplicationName(const FunctionApplication& node) const override;

 private:
  int safePower_;

 public:
  // Nested conditional expressions: condition " ? " value " : ", the otherwise value alone.
  CEString PrintPiecewise(const PiecewiseRValue& node) const override;
  CEString PrintPiece(const PieceRValue& node) const override;
  CEString PrintOtherwise(const OtherwiseRValue& node) const override;
  CEString EqualOperator() const override;
  CEString LogicalOperator(NodeKind kind) const override;
  // "Math.abs(" test ")<1.0e-7 ? " value-if-zero " : " general value.
  CEString PrintIfZero(const IfZeroRValue& node) const override;
};

// C and C++: the fallback of C#, Visual Basic and the code generators.
class CPrinter : public LinearFallbackPrinter {
 public:
  CPrinter() : LinearFallbackPrinter(15) {}
  CEString PrintInteger(const RVInteger& node) const override;
  // Reals and rationals with the 17 digits that give the double back; the infinities and the
  // indeterminate as math.h spells them: INFINITY, (-INFINITY) and NAN.
  CEString PrintRational(const RVRational& node) const override;
  CEString PrintReal(const RVReal& node) const override;
  CEString PrintInfinite(const RVInfiniteNumber& node) const override;
  CEString PrintIndeterminate(const RVIndeterminate& node) const override;
  CEString PrintPi(const RVPi& node) const override;
  CEString PrintName(const AbstractName& name) const override;
  CEString PrintSubscriptName(const SubscriptName& name) const override;
  // "pow(" base "," exponent ")".
  CEString PrintPower(const PowerRValue& node) const override;
  // The inverse hyperbolic functions print their explicit forms.
  CEString PrintInverseHyperbolic(const UnaryRValue& node) const override;
  CEString PrintSign(const UnaryRValue& node) const override;
  // "atan2(" y "," x ")".
  CEString PrintATan2(const ATan2RValue& node) const override;
  CEString FunctionName(NodeKind kind) const override;

  // Nested conditional expressions: condition " ? " value " : ", the otherwise value alone.
  CEString PrintPiecewise(const PiecewiseRValue& node) const override;
  CEString PrintPiece(const PieceRValue& node) const override;
  CEString PrintOtherwise(const OtherwiseRValue& node) const override;
  CEString EqualOperator() const override;
  CEString LogicalOperator(NodeKind kind) const override;
  // "fabs(" test ")<1.0e-7 ? " value-if-zero " : " general value.
  CEString PrintIfZero(const IfZeroRValue& node) const override;
};

// A target that falls back to C.
class CFallbackPrinter : public NodePrinter {
 public:
  // Its C text: these targets have no spelling of their own for it.
  CEString PrintIntermediateVariable(const RVIntermediateVariable& node) const override;

 protected:
  CFallbackPrinter() : NodePrinter(&c_) {}

 private:
  CPrinter c_;
};

class CSharpPrinter : public CFallbackPrinter {
 public:
  // 17 digits; double.PositiveInfinity, (double.NegativeInfinity) and double.NaN.
  CEString PrintReal(const RVReal& node) const override;
  CEString PrintRational(const RVRational& node) const override;
  CEString PrintInfinite(const RVInfiniteNumber& node) const override;
  CEString PrintIndeterminate(const RVIndeterminate& node) const override;
  CEString PrintPi(const RVPi& node) const override;
  // "Math.Pow(" base "," exponent ")".
  CEString PrintPower(const PowerRValue& node) const override;
  CEString PrintInverseHyperbolic(const UnaryRValue& node) const override;
  CEString PrintSign(const UnaryRValue& node) const override;
  // "Math.Atan2(" y "," x ")".
  CEString PrintATan2(const ATan2RValue& node) const override;
  // "Math." and the C name with its first letter upper-cased.
  CEString FunctionName(NodeKind kind) const override;
  // "Math." and the name with its first letter upper-cased.
  CEString ApplicationName(const FunctionApplication& node) const override;

  // Nested conditional expressions: condition " ? " value " : ", the otherwise value alone.
  CEString PrintPiecewise(const PiecewiseRValue& node) const override;
  CEString PrintPiece(const PieceRValue& node) const override;
  CEString PrintOtherwise(const OtherwiseRValue& node) const override;
  // "Math.Abs(" test ")<1.0e-7 ? " value-if-zero " : " general value.
  CEString PrintIfZero(const IfZeroRValue& node) const override;
};

// Visual Basic: dialect 1 is VBA, 0 Visual Basic .NET.
class VBPrinter : public CFallbackPrinter {
 public:
  explicit VBPrinter(int dialect) : dialect_(dialect) {}
  int Dialect() const { return dialect_; }
  // Visual Basic keeps its 15 digits and 1e99 rather than the C spellings it falls back to.
  CEString PrintReal(const RVReal& node) const override;
  CEString PrintRational(const RVRational& node) const override;
  CEString PrintInfinite(const RVInfiniteNumber& node) const override;
  CEString PrintIndeterminate(const RVIndeterminate& node) const override;
  CEString PrintPi(const RVPi& node) const override;
  // VBA has neither the hyperbolic functions nor arcsine and arccosine; no dialect has the
  // inverse hyperbolic functions. Those print their explicit forms.
  CEString PrintHyperbolic(const UnaryRValue& node) const override;
  CEString PrintArcSinCos(const UnaryRValue& node) const override;
  CEString PrintInverseHyperbolic(const UnaryRValue& node) const override;
  // "sgn(" operand ")".
  CEString PrintSign(const UnaryRValue& node) const override;
  // VBA, which has no two-argument arc tangent: the explicit form. Visual Basic .NET:
  // "Math.Atan2(" y "," x ")".
  CEString PrintATan2(const ATan2RValue& node) const override;
  CEString FunctionName(NodeKind kind) const override;

  // The name with its first letter upper-cased, after "Math." in Visual Basic .NET.
  CEString ApplicationName(const FunctionApplication& node) const override;

 private:
  int dialect_;

 public:
  // Nested "IIf(" condition " , " value " , " calls, each closed after the last branch.
  CEString PrintPiecewise(const PiecewiseRValue& node) const override;
  CEString PrintPiece(const PieceRValue& node) const override;
  CEString PrintOtherwise(const OtherwiseRValue& node) const override;
  CEString EqualOperator() const override;
  CEString LogicalOperator(NodeKind kind) const override;
  // "IIf(abs(" test ")<1.0e-7 , " value-if-zero " , " general value ")".
  CEString PrintIfZero(const IfZeroRValue& node) const override;
};

// The languages a code generator describes: the node asks the generator for its spellings and
// prints its operands through the same generator.
class GeneratorPrinter : public CFallbackPrinter {
 public:
  explicit GeneratorPrinter(CodeGenerator& generator) : generator_(generator) {}
  CodeGenerator& Generator() const { return generator_; }
  // Reals and rationals with the generator's digits, a real always as a real literal; the
  // generator's own infinities and indeterminate.
  CEString PrintReal(const RVReal& node) const override;
  CEString PrintRational(const RVRational& node) const override;
  CEString PrintInfinite(const RVInfiniteNumber& node) const override;
  CEString PrintIndeterminate(const RVIndeterminate& node) const override;
  CEString PrintPi(const RVPi& node) const override;
  CEString PrintList(const ListRValue& node) const override;
  CEString PrintODEList(const ODEListRValue& node) const override;
  // The stored two-operand kinds, operands through the generator, the whole enclosed.
  CEString PrintArithmetic(const BinaryRValue& node) const override;
  // The generator's power call over the operands' texts.
  CEString PrintPower(const PowerRValue& node) const override;
  // The generator's function name of the node.
  CEString PrintCall(const UnaryRValue& node) const override;
  // A call where the generator says the target has the functions, else the explicit form.
  CEString PrintHyperbolic(const UnaryRValue& node) const override;
  CEString PrintArcSinCos(const UnaryRValue& node) const override;
  CEString PrintInverseHyperbolic(const UnaryRValue& node) const override;
  // The generator's sign expression and atan2 call over the operands' texts.
  CEString PrintSign(const UnaryRValue& node) const override;
  CEString PrintATan2(const ATan2RValue& node) const override;

  // The generator's function-call writer.
  CEString PrintFunctionApplication(const FunctionApplication& node) const override;

  // The generator's texts of the sums of series and the definite integrals; an indefinite
  // integral as the definite one from 0 to its variable.
  CEString PrintIndefiniteIntegral(const IndefiniteIntegralRValue& node) const override;
  CEString PrintIntegral(const IntegralRValue& node) const override;
  CEString PrintUnevaluatedSum(const UnevaluatedSumRValue& node) const override;

 private:
  CodeGenerator& generator_;

 public:
  // The generator's operand list and conditional prefix; the otherwise value alone.
  CEString PrintPiecewise(const PiecewiseRValue& node) const override;
  CEString PrintPiece(const PieceRValue& node) const override;
  CEString PrintOtherwise(const OtherwiseRValue& node) const override;
  CEString PrintEitherOr(const EitherOrRValue& node) const override;
  // The generator's operator words and equality comparison.
  CEString LogicalOperator(NodeKind kind) const override;
  CEString EqualOperator() const override;
  // The generator's near-zero selection over the three texts.
  CEString PrintIfZero(const IfZeroRValue& node) const override;
};

// Content MathML with the options it prints under. Its name table holds the element names of
// the kinds whose element depends on the kind alone; a kind without one prints empty. It has no
// fallback: what it does not spell prints empty.
class ContentMathMLPrinter : public NodePrinter {
 public:
  explicit ContentMathMLPrinter(const MathMLContentOptions& options)
      : NodePrinter(nullptr), options_(options) {}
  const MathMLContentOptions& Options() const { return options_; }
  CEString PrintNode(const RValue& node) const override;
  CEString PrintInteger(const RVInteger& node) const override;
  CEString PrintRational(const RVRational& node) const override;
  CEString PrintReal(const RVReal& node) const override;
  // The infinity constant, applied to minus when negative.
  CEString PrintInfinite(const RVInfiniteNumber& node) const override;
  CEString PrintPi(const RVPi& node) const override;
  CEString PrintVariable(const RVVariable& node) const override;
  // The token text of the name, markup characters escaped; a subscripted name as an "msub"
  // element of two "mi" elements.
  CEString PrintName(const AbstractName& name) const override;
  CEString PrintSubscriptName(const SubscriptName& name) const override;
  // A "vector" element of the components; a point as a "matrix" element holding one
  // "matrixrow" of them.
  CEString PrintVector(const SymScalar& x, const SymScalar& y) const override;
  CEString PrintPoint(const SymScalar& x, const SymScalar& y) const override;
  // The name variable's content MathML inside "<ci>" and "</ci>".
  CEString PrintIntermediateVariable(const RVIntermediateVariable& node) const override;
  // The apply element of minus over the operand.
  CEString PrintUMinus(const UMinusRValue& node) const override;
  // The apply element of the kind's name over the operand.
  CEString PrintCall(const UnaryRValue& node) const override;
  // The wrapper has no element of its own (its name is empty): the operand alone.
  CEString PrintInert(const InertRValue& node) const override;
  // The content MathML of the explicit form: MathML's arctan takes one argument.
  CEString PrintATan2(const ATan2RValue& node) const override;
  // The apply element of the kind's name over the operands, for the two-, three- and
  // four-operand kinds and for sums and lists over all their operands.
  CEString PrintBinary(const BinaryRValue& node) const override;
  CEString PrintTernary(const TernaryRValue& node) const override;
  CEString PrintQuaternary(const QuaternaryRValue& node) const override;
  // A definition as the equation of its head and body.
  CEString PrintFunctionDefinition(const FunctionDefinition& node) const override;
  CEString PrintSum(const SumRValue& node) const override;
  // A product with a denominator other than 1 prints as the quotient of its numerator and
  // denominator.
  CEString PrintProduct(const ProductRValue& node) const override;
  CEString PrintArithmetic(const BinaryRValue& node) const override;
  // A negative exponent prints as the quotient 1/(base^-exponent), the exponent 1/2 as the
  // root element.
  CEString PrintPower(const PowerRValue& node) const override;
  CEString PrintList(const ListRValue& node) const override;
  // An "odelist" element around the operands.
  CEString PrintODEList(const ODEListRValue& node) const override;
  // The "piecewise" element around the branches, each branch a "piece" element around value
  // and condition or an "otherwise" element around its value: constructors, not applications.
  CEString PrintPiecewise(const PiecewiseRValue& node) const override;
  CEString PrintPiece(const PieceRValue& node) const override;
  CEString PrintOtherwise(const OtherwiseRValue& node) const override;
  // The apply element of the relation's name: "lt", "leq", "geq", "gt".
  CEString PrintInequality(const InequalityRValue& node) const override;
  CEString FunctionName(NodeKind kind) const override;
  // The element name of a relation code; empty for a code outside 0 to 3.
  static CEString RelationName(std::int32_t relation);
  // The apply element of the name over every operand printed in content MathML, under the
  // walk-depth guard.
  CEString PrintApply(const CEString& name, const SymScalarList& operands) const;
  CEString PrintApply(const CEString& name, const BinaryRValue& node) const;
  CEString PrintApply(const CEString& name, std::initializer_list<SymScalar> operands) const;

  // The apply element of the function's head over the argument.
  CEString PrintFunctionApplication(const FunctionApplication& node) const override;
  // The apply element of "gt" or "lt" over e and the integer 0.
  CEString PrintAssumption(const RVAssumption& node) const override;
  // A "list" element of the expression and each assumption.
  CEString PrintExpressionWithAssumptions(const RVExpressionWithAssumptions& node) const override;

  // diff over f and x; Solve over the equation and the variable; Implicitize over its three
  // operands.
  CEString PrintDerivative(const DerivativeRValue& node) const override;
  CEString PrintSolve(const SolveRValue& node) const override;
  CEString PrintImplicitize(const ImplicitizeRValue& node) const override;
  // f|x=v as the function of x that f is, applied to v: "<apply><lambda><bvar>" x "</bvar>" f
  // "</lambda>" v "</apply>". Without an equation, f alone.
  CEString PrintEvaluateAt(const EvaluateAtRValue& node) const override;
  // The int element with the bound variable (and limits) before the integrand; the sum element
  // likewise over the index and bounds.
  CEString PrintIndefiniteIntegral(const IndefiniteIntegralRValue& node) const override;
  CEString PrintIntegral(const IntegralRValue& node) const override;
  CEString PrintUnevaluatedSum(const UnevaluatedSumRValue& node) const override;

 private:
  const MathMLContentOptions& options_;

 public:
  // The apply element of "eq", "and", "or" and "not" over the operands.
  CEString PrintEqual(const EqualRValue& node) const override;
  CEString PrintLogical(const RValue& node) const override;
  CEString PrintEitherOr(const EitherOrRValue& node) const override;
  // The general value alone.
  CEString PrintIfZero(const IfZeroRValue& node) const override;
};

// Lua's names of the elementary functions, for the Lua generator; Lua has no printer of its own.
CEString LuaFunctionName(NodeKind kind);
