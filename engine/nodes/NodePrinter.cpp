// The printer objects: the fallback chain, the name tables and the spellings of each target.
#include "engine/nodes/NodePrinter.h"

#include "engine/core/AlgebraException.h"
#include "engine/core/AlgebraSystemUnicodeConverter.h"
#include "engine/core/ZQBigInteger.h"
#include "engine/core/ZQBigRational.h"
#include "engine/nodes/ArithmeticRValue.h"
#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/DerivativeRValue.h"
#include "engine/nodes/EitherOrRValue.h"
#include "engine/nodes/EvaluateAtRValue.h"
#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/FunctionDefinition.h"
#include "engine/nodes/IfZeroRValue.h"
#include "engine/nodes/ImplicitizeRValue.h"
#include "engine/nodes/InequalityRValue.h"
#include "engine/nodes/InertRValue.h"
#include "engine/nodes/IntegralRValue.h"
#include "engine/nodes/InterpolationFunction.h"
#include "engine/nodes/ListRValue.h"
#include "engine/nodes/NodePrinting.h"
#include "engine/nodes/PiecewiseRValue.h"
#include "engine/nodes/PowerRValue.h"
#include "engine/nodes/ProductRValue.h"
#include "engine/nodes/QuaternaryRValue.h"
#include "engine/nodes/RVAssumption.h"
#include "engine/nodes/RVError.h"
#include "engine/nodes/RVExpressionWithAssumptions.h"
#include "engine/nodes/RVIndeterminate.h"
#include "engine/nodes/RVInfiniteNumber.h"
#include "engine/nodes/RVInteger.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RVPi.h"
#include "engine/nodes/RVRational.h"
#include "engine/nodes/RVReal.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SolveRValue.h"
#include "engine/nodes/SumRValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/TernaryRValue.h"
#include "engine/nodes/UnaryRValue.h"
#include "engine/nodes/UnevaluatedSumRValue.h"
#include "engine/nodes/ZQName.h"

namespace {

// The TI-Nspire's private-use mark of an inverse function, appended to the function's name.
constexpr wchar_t kNSpireInverse = L'\xF005';

// The first unit upper-cased; the names are ASCII, so no locale is involved.
CEString UpperFirst(CEString text) {
  if (!text.empty() && text[0] >= L'a' && text[0] <= L'z') text[0] = text[0] - L'a' + L'A';
  return text;
}

// Plus or minus infinity spelled with the given words, or empty for a finite value.
CEString InfinityWord(const RValue& node, const wchar_t* plus, const wchar_t* minus) {
  const ZQReal value = node.ComputeValue();
  if (value.kind == ZQReal::PlusInfinity) return plus;
  if (value.kind == ZQReal::MinusInfinity) return minus;
  return CEString();
}

// Every real and rational constant of the C family carries the digits that give the double
// back exactly.
constexpr int kExactDigits = 17;

// The spellings of a language's non-finite numbers.
struct NonFiniteWords {
  const wchar_t* plus;
  const wchar_t* minus;
  const wchar_t* indeterminate;
};

constexpr NonFiniteWords kCWords{L"INFINITY", L"(-INFINITY)", L"NAN"};
constexpr NonFiniteWords kCSharpWords{L"double.PositiveInfinity", L"(double.NegativeInfinity)",
                                      L"double.NaN"};
constexpr NonFiniteWords kJavaWords{L"Double.POSITIVE_INFINITY", L"(Double.NEGATIVE_INFINITY)",
                                    L"Double.NaN"};

// A value in the language's own words, a finite one with the exact digits, enclosed when
// negative.
CEString ExactNumber(const ZQReal& value, const NonFiniteWords& words) {
  switch (value.kind) {
    case ZQReal::PlusInfinity: return words.plus;
    case ZQReal::MinusInfinity: return words.minus;
    case ZQReal::Indeterminate: return words.indeterminate;
    case ZQReal::Finite: break;
  }
  const CEString text = value.ToString(kExactDigits);
  return value.value < 0 ? L"(" + text + L")" : text;
}

CEString InfiniteWord(const RVInfiniteNumber& node, const NonFiniteWords& words) {
  return node.Sign() > 0 ? words.plus : words.minus;
}

// A real of the extended kinds in the system's words; a finite one as the fallback prints it.
CEString SystemReal(const NodePrinter& printer, const RVReal& node, const NonFiniteWords& words) {
  switch (node.Value().kind) {
    case ZQReal::PlusInfinity: return words.plus;
    case ZQReal::MinusInfinity: return words.minus;
    case ZQReal::Indeterminate: return words.indeterminate;
    case ZQReal::Finite: break;
  }
  return printer.Fallback()->PrintReal(node);
}

bool IsInverseCircular(NodeKind kind) {
  return kind == NodeKind::ASin || kind == NodeKind::ACos || kind == NodeKind::ATan;
}

bool IsInverseHyperbolic(NodeKind kind) {
  return kind == NodeKind::ASinh || kind == NodeKind::ACosh || kind == NodeKind::ATanh;
}

}  // namespace

NodePrinter::~NodePrinter() = default;

CEString NodePrinter::Print(const RValue& node) const {
  return node.PrintThrough(*this);
}

CEString NodePrinter::PrintNode(const RValue& node) const {
  return fallback_->Print(node);
}

CEString NodePrinter::PrintInteger(const RVInteger& node) const {
  return PrintNode(node);
}

CEString NodePrinter::PrintRational(const RVRational& node) const {
  return PrintNode(node);
}

CEString NodePrinter::PrintReal(const RVReal& node) const {
  return PrintNode(node);
}

CEString NodePrinter::PrintInfinite(const RVInfiniteNumber& node) const {
  return PrintNode(node);
}

CEString NodePrinter::PrintPi(const RVPi& node) const {
  return PrintNode(node);
}

CEString NodePrinter::PrintIndeterminate(const RVIndeterminate& node) const {
  return PrintNode(node);
}

CEString NodePrinter::PrintError(const RVError& node) const {
  return PrintNode(node);
}

CEString NodePrinter::PrintVariable(const RVVariable& node) const {
  return node.Name().PrintThrough(*this);
}

CEString NodePrinter::PrintName(const AbstractName& name) const {
  return name.PrintThrough(*fallback_);
}

CEString NodePrinter::PrintSubscriptName(const SubscriptName& name) const {
  return name.PrintThrough(*fallback_);
}

CEString NodePrinter::PrintIntermediateVariable(const RVIntermediateVariable& node) const {
  return Print(*node.NameVariable().Node());
}

CEString NodePrinter::PrintUnary(const UnaryRValue& node) const {
  switch (static_cast<NodeKind>(node.TypeCode())) {
    case NodeKind::Log: return PrintLog(node);
    case NodeKind::Sinh:
    case NodeKind::Cosh:
    case NodeKind::Tanh: return PrintHyperbolic(node);
    case NodeKind::ASin:
    case NodeKind::ACos: return PrintArcSinCos(node);
    case NodeKind::ASinh:
    case NodeKind::ACosh:
    case NodeKind::ATanh: return PrintInverseHyperbolic(node);
    case NodeKind::Signum: return PrintSign(node);
    case NodeKind::Sqrt: return PrintSquareRoot(node);
    // The counting wrapper is invisible in every target.
    case NodeKind::ScalarPlusCount: {
      const WalkDepthGuard depth;
      return PrintOperand(node);
    }
    default: return PrintCall(node);
  }
}

CEString NodePrinter::PrintCall(const UnaryRValue& node) const {
  return PrintNamedCall(FunctionName(static_cast<NodeKind>(node.TypeCode())), node);
}

CEString NodePrinter::PrintLog(const UnaryRValue& node) const {
  return PrintCall(node);
}

CEString NodePrinter::PrintHyperbolic(const UnaryRValue& node) const {
  return PrintCall(node);
}

CEString NodePrinter::PrintArcSinCos(const UnaryRValue& node) const {
  return PrintCall(node);
}

CEString NodePrinter::PrintInverseHyperbolic(const UnaryRValue& node) const {
  return PrintCall(node);
}

CEString NodePrinter::PrintSign(const UnaryRValue& node) const {
  return PrintCall(node);
}

CEString NodePrinter::PrintSquareRoot(const UnaryRValue& node) const {
  const WalkDepthGuard depth;
  const SymScalar power(new PowerRValue(node.Operand1(), SymScalar(new RVRational(1, 2))));
  return Print(*power.Node());
}

CEString NodePrinter::PrintExplicit(const UnaryRValue& node) const {
  const WalkDepthGuard depth;
  const SymScalar form = node.ExplicitForm();
  return Parenthesize(Print(*form.Node()));
}

CEString NodePrinter::PrintExplicitATan2(const ATan2RValue& node) const {
  const WalkDepthGuard depth;
  const SymScalar form = node.ExplicitForm();
  return Parenthesize(Print(*form.Node()));
}

CEString NodePrinter::XFirstCall(const CEString& name, const ATan2RValue& node) const {
  const WalkDepthGuard depth;
  return name + Print(*node.Operand2().Node()) + L"," + Print(*node.Operand1().Node()) + L"]";
}

CEString NodePrinter::PrintConditionalSign(const UnaryRValue& node) const {
  const WalkDepthGuard depth;
  return L"(" + PrintOperand(node) + L"<0?-1:1)";
}

CEString NodePrinter::PrintNamedCall(const CEString& name, const UnaryRValue& node) const {
  const WalkDepthGuard depth;
  return name + Parenthesize(PrintOperand(node));
}

CEString NodePrinter::PrintOperand(const UnaryRValue& node) const {
  return Print(*node.Operand1().Node());
}

CEString NodePrinter::PrintInert(const InertRValue& node) const {
  return PrintUnary(node);
}

CEString NodePrinter::PrintATan2(const ATan2RValue& node) const {
  return PrintNode(node);
}

CEString NodePrinter::PrintBinary(const BinaryRValue& node) const {
  return PrintNode(node);
}

CEString NodePrinter::PrintList(const ListRValue& node) const {
  return PrintOperands(node.Operands(), L"{", L",", L"}");
}

CEString NodePrinter::PrintODEList(const ODEListRValue& node) const {
  return PrintList(node);
}

CEString NodePrinter::PrintPiecewise(const PiecewiseRValue& node) const {
  return PrintNode(node);
}

CEString NodePrinter::PrintPiece(const PieceRValue& node) const {
  return PrintNode(node);
}

CEString NodePrinter::PrintOtherwise(const OtherwiseRValue& node) const {
  return PrintNode(node);
}

CEString NodePrinter::PrintInequality(const InequalityRValue& node) const {
  const WalkDepthGuard depth;
  return Print(*node.Operand1().Node()) + node.OperatorText() + Print(*node.Operand2().Node());
}

CEString NodePrinter::PrintSum(const SumRValue& node) const {
  return PrintOperands(node.Operands(), L"(", L"+", L")");
}

CEString NodePrinter::PrintProduct(const ProductRValue& node) const {
  return PrintOperands(node.Operands(), L"(", L"*", L")");
}

CEString NodePrinter::PrintArithmetic(const BinaryRValue& node) const {
  return PrintNode(node);
}

CEString NodePrinter::PrintPower(const PowerRValue& node) const {
  const WalkDepthGuard depth;
  return Parenthesize(Print(*node.Operand1().Node())) + L"^" +
         Parenthesize(Print(*node.Operand2().Node()));
}

CEString NodePrinter::PrintUMinus(const UMinusRValue& node) const {
  const WalkDepthGuard depth;
  return L"-" + Parenthesize(Print(*node.Operand1().Node()));
}

CEString NodePrinter::PrintTernary(const TernaryRValue& node) const {
  return PrintNode(node);
}

CEString NodePrinter::PrintQuaternary(const QuaternaryRValue& node) const {
  return PrintNode(node);
}

CEString NodePrinter::TwoOperandCall(const CEString& name, const NodePrinter& operands,
                                     const BinaryRValue& node) {
  const WalkDepthGuard depth;
  return name + L"(" + operands.Print(*node.Operand1().Node()) + L"," +
         operands.Print(*node.Operand2().Node()) + L")";
}

CEString NodePrinter::PrintOperands(const SymScalarList& operands, const CEString& opening,
                                    const CEString& separator, const CEString& closing) const {
  const WalkDepthGuard depth;
  CEString text = opening;
  SymScalarListIterator walk(operands);
  bool first = true;
  for (const SymScalar* operand = walk.First(); operand; operand = walk.Next()) {
    if (!first) text += separator;
    first = false;
    text += Print(*operand->Node());
  }
  return text + closing;
}

CEString NodePrinter::FunctionName(NodeKind kind) const {
  return fallback_->FunctionName(kind);
}

CEString LinearPrinter::PrintNode(const RValue&) const {
  return CEString();
}

// Exact numbers print all their digits whatever the digits word; negative numbers enclose
// themselves.
CEString LinearPrinter::PrintInteger(const RVInteger& node) const {
  const CEString digits = node.Value().ToString();
  return node.Value().IsNegative() ? Parenthesize(digits) : digits;
}

CEString LinearPrinter::PrintRational(const RVRational& node) const {
  const ZQBigRational& value = node.Value();
  const CEString text = value.Numerator().ToString() + L"/" + value.Denominator().ToString();
  return value.Numerator().IsNegative() ? Parenthesize(text) : text;
}

CEString LinearPrinter::PrintReal(const RVReal& node) const {
  const CEString text = node.Value().ToString(digits_);
  return node.Value() >= ZQReal(0.0) ? text : Parenthesize(text);
}

CEString LinearPrinter::PrintInfinite(const RVInfiniteNumber& node) const {
  return node.Sign() > 0 ? CEString(L"\u221E") : Parenthesize(L"-\u221E");
}

CEString LinearPrinter::PrintPi(const RVPi&) const {
  return L"\u03C0";
}

CEString LinearPrinter::PrintVariable(const RVVariable& node) const {
  return node.IsBound() ? Print(*node.BoundValue().Node()) : node.Name().PrintThrough(*this);
}

CEString LinearPrinter::PrintName(const AbstractName& name) const {
  return name.ToStringText();
}

CEString LinearPrinter::PrintSubscriptName(const SubscriptName& name) const {
  return name.ToStringText();
}

CEString LinearPrinter::PrintIndeterminate(const RVIndeterminate&) const {
  return L"indeterminate";
}

CEString LinearPrinter::PrintError(const RVError&) const {
  return L"error";
}

CEString LinearPrinter::PrintIntermediateVariable(const RVIntermediateVariable& node) const {
  return node.IsBound() ? Print(*node.BoundValue().Node()) : Print(*node.NameVariable().Node());
}

CEString LinearPrinter::PrintATan2(const ATan2RValue& node) const {
  return TwoOperandCall(L"arctan", *this, node);
}

CEString LinearPrinter::PrintPiecewise(const PiecewiseRValue& node) const {
  // Counts as two levels of the walk, as the operand list counts its own.
  const WalkDepthGuard depth;
  return PrintOperands(node.Operands(), L"piecewise(", L",", L")");
}

CEString LinearPrinter::PrintPiece(const PieceRValue& node) const {
  const WalkDepthGuard depth;
  return L"{" + Print(*node.Operand1().Node()) + L" , " + Print(*node.Operand2().Node()) + L"}";
}

CEString LinearPrinter::PrintOtherwise(const OtherwiseRValue& node) const {
  const WalkDepthGuard depth;
  return L"{" + Print(*node.Operand1().Node()) + L" , otherwise }";
}

CEString LinearPrinter::PrintInequality(const InequalityRValue& node) const {
  const WalkDepthGuard depth;
  return Print(*node.Operand1().Node()) + node.SymbolText() + Print(*node.Operand2().Node());
}

namespace {

// Left, operator, right, both printed by the printer; each operand enclosed, except in a
// binary sum.
CEString ArithmeticText(const NodePrinter& printer, const BinaryRValue& node) {
  const WalkDepthGuard depth;
  const CEString first = printer.Print(*node.Operand1().Node());
  const CEString second = printer.Print(*node.Operand2().Node());
  switch (static_cast<NodeKind>(node.TypeCode())) {
    case NodeKind::BinarySum: return first + L"+" + second;
    case NodeKind::BinaryProduct: return Parenthesize(first) + L"*" + Parenthesize(second);
    case NodeKind::Difference: return Parenthesize(first) + L"-" + Parenthesize(second);
    case NodeKind::Divide: return Parenthesize(first) + L"/" + Parenthesize(second);
    default: return CEString();
  }
}

}  // namespace

CEString LinearPrinter::PrintArithmetic(const BinaryRValue& node) const {
  return ArithmeticText(*this, node);
}

CEString IndexedPrinter::PrintArithmetic(const BinaryRValue& node) const {
  return ArithmeticText(*this, node);
}

CEString MathematicaPrinter::PrintReal(const RVReal& node) const {
  return SystemReal(*this, node, {L"Infinity", L"(-Infinity)", L"Indeterminate"});
}

CEString MaximaPrinter::PrintReal(const RVReal& node) const {
  return SystemReal(*this, node, {L"inf", L"minf", L"und"});
}

namespace {

// The linear syntax's function names, which content MathML shares but for "ceiling".
CEString LinearFunctionName(NodeKind kind) {
  switch (kind) {
    case NodeKind::Log: return L"log";
    case NodeKind::Exp: return L"exp";
    case NodeKind::Sin: return L"sin";
    case NodeKind::Cos: return L"cos";
    case NodeKind::Tan: return L"tan";
    case NodeKind::Sinh: return L"sinh";
    case NodeKind::Cosh: return L"cosh";
    case NodeKind::Tanh: return L"tanh";
    case NodeKind::ASin: return L"arcsin";
    case NodeKind::ACos: return L"arccos";
    case NodeKind::ATan: return L"arctan";
    case NodeKind::ASinh: return L"arcsinh";
    case NodeKind::ACosh: return L"arccosh";
    case NodeKind::ATanh: return L"arctanh";
    case NodeKind::Fabs: return L"abs";
    case NodeKind::Signum: return L"signum";
    case NodeKind::Floor: return L"floor";
    case NodeKind::Ceil: return L"ceil";
    case NodeKind::Inert: return L"inert";
    case NodeKind::Expand: return L"expand";
    case NodeKind::Simplify: return L"simplify";
    default: return CEString();
  }
}

}  // namespace

CEString LinearPrinter::FunctionName(NodeKind kind) const {
  return LinearFunctionName(kind);
}

CEString MathematicaPrinter::PrintPi(const RVPi&) const {
  return L"Pi";
}

CEString MathematicaPrinter::PrintInfinite(const RVInfiniteNumber& node) const {
  return node.Sign() > 0 ? L"Infinity" : L"(-Infinity)";
}

CEString MathematicaPrinter::PrintIndeterminate(const RVIndeterminate&) const {
  return L"Indeterminate";
}

CEString MathematicaPrinter::PrintSign(const UnaryRValue& node) const {
  // The program's sign of 0 is 1; Mathematica's Sign gives 0.
  const WalkDepthGuard depth;
  return L"If[" + PrintOperand(node) + L"<0,-1,1]";
}

CEString MathematicaPrinter::PrintCall(const UnaryRValue& node) const {
  const WalkDepthGuard depth;
  return FunctionName(static_cast<NodeKind>(node.TypeCode())) + L"[" + PrintOperand(node) + L"]";
}

CEString MathematicaPrinter::FunctionName(NodeKind kind) const {
  switch (kind) {
    case NodeKind::ASin: return L"ArcSin";
    case NodeKind::ACos: return L"ArcCos";
    case NodeKind::ATan: return L"ArcTan";
    case NodeKind::ASinh: return L"ArcSinh";
    case NodeKind::ACosh: return L"ArcCosh";
    case NodeKind::ATanh: return L"ArcTanh";
    case NodeKind::Signum: return L"Sign";
    case NodeKind::Ceil: return L"Ceiling";
    default: return UpperFirst(NodePrinter::FunctionName(kind));
  }
}

CEString MaplePrinter::PrintPi(const RVPi&) const {
  return L"Pi";
}

CEString MaplePrinter::PrintList(const ListRValue& node) const {
  return PrintOperands(node.Operands(), L"[", L",", L"]");
}

CEString MuPADPrinter::PrintNode(const RValue& node) const {
  const CEString word = InfinityWord(node, L"infinity", L"-infinity");
  return word.empty() ? NodePrinter::PrintNode(node) : word;
}

CEString MuPADPrinter::PrintLog(const UnaryRValue& node) const {
  return PrintNamedCall(L"ln", node);
}

CEString MuPADPrinter::PrintInfinite(const RVInfiniteNumber& node) const {
  return node.Sign() > 0 ? L"infinity" : L"-infinity";
}

CEString MuPADPrinter::PrintPi(const RVPi&) const {
  return L"PI";
}

CEString MuPADPrinter::FunctionName(NodeKind kind) const {
  if (kind == NodeKind::Signum) return L"sign";
  return MaplePrinter(Indexed()).FunctionName(kind);
}

CEString DerivePrinter::PrintNode(const RValue& node) const {
  const CEString word = InfinityWord(node, L"inf", L"-inf");
  return word.empty() ? NodePrinter::PrintNode(node) : word;
}

CEString DerivePrinter::PrintLog(const UnaryRValue& node) const {
  return PrintNamedCall(L"ln", node);
}

CEString DerivePrinter::PrintInfinite(const RVInfiniteNumber& node) const {
  return node.Sign() > 0 ? L"inf" : L"-inf";
}

CEString DerivePrinter::PrintPi(const RVPi&) const {
  return L"PI";
}

CEString DerivePrinter::PrintList(const ListRValue& node) const {
  return PrintOperands(node.Operands(), L"[", L",", L"]");
}

CEString DerivePrinter::FunctionName(NodeKind kind) const {
  if (kind == NodeKind::Signum) return L"sign";
  return NodePrinter::FunctionName(kind);
}

CEString MaximaPrinter::PrintNode(const RValue& node) const {
  const CEString word = InfinityWord(node, L"inf", L"minf");
  return word.empty() ? NodePrinter::PrintNode(node) : word;
}

CEString MaximaPrinter::PrintInfinite(const RVInfiniteNumber& node) const {
  return node.Sign() > 0 ? L"inf" : L"minf";
}

CEString MaximaPrinter::PrintIndeterminate(const RVIndeterminate&) const {
  return L"und";
}

CEString MaximaPrinter::PrintSign(const UnaryRValue& node) const {
  // The program's sign of 0 is 1; Maxima's signum gives 0.
  const WalkDepthGuard depth;
  return L"(if " + PrintOperand(node) + L"<0 then -1 else 1)";
}

CEString MaximaPrinter::PrintPi(const RVPi&) const {
  return L"%pi";
}

CEString MaximaPrinter::PrintList(const ListRValue& node) const {
  return PrintOperands(node.Operands(), L"[", L",", L"]");
}

CEString MaximaPrinter::FunctionName(NodeKind kind) const {
  // The inverse functions are spelled with "a" in place of "arc".
  if (IsInverseCircular(kind) || IsInverseHyperbolic(kind))
    return L"a" + NodePrinter::FunctionName(kind).substr(3);
  if (kind == NodeKind::Ceil) return L"ceiling";
  return NodePrinter::FunctionName(kind);
}

CEString NSpirePrinter::PrintLog(const UnaryRValue& node) const {
  return PrintNamedCall(L"ln", node);
}

CEString NSpirePrinter::PrintInfinite(const RVInfiniteNumber& node) const {
  return MuPADPrinter(Indexed()).PrintInfinite(node);
}

CEString NSpirePrinter::PrintPi(const RVPi&) const {
  return L"pi";
}

CEString NSpirePrinter::FunctionName(NodeKind kind) const {
  // The inverse functions are the function's name and the calculator's inverse mark.
  if (IsInverseCircular(kind) || IsInverseHyperbolic(kind))
    return NodePrinter::FunctionName(kind).substr(3) + kNSpireInverse;
  return NodePrinter::FunctionName(kind);
}

CEString JavaPrinter::PrintInteger(const RVInteger& node) const {
  return node.Value().ToReal().ToString(15);
}

CEString JavaPrinter::PrintRational(const RVRational& node) const {
  return node.ComputeValue().ToString(18);
}

CEString JavaPrinter::PrintReal(const RVReal& node) const {
  if (node.Value().kind == ZQReal::Finite) return PrintNode(node);
  return ExactNumber(node.Value(), kJavaWords);
}

CEString JavaPrinter::PrintInfinite(const RVInfiniteNumber& node) const {
  return InfiniteWord(node, kJavaWords);
}

CEString JavaPrinter::PrintIndeterminate(const RVIndeterminate&) const {
  return kJavaWords.indeterminate;
}

CEString JavaPrinter::PrintPi(const RVPi&) const {
  return L"Math.PI";
}

CEString JavaPrinter::PrintPower(const PowerRValue& node) const {
  if ((safePower_ & 0xFF) != 0) return TwoOperandCall(L"safePow", *this, node);
  return TwoOperandCall(L"Math.pow", JavaPrinter(0), node);
}

CEString JavaPrinter::PrintHyperbolic(const UnaryRValue& node) const {
  return PrintExplicit(node);
}

CEString JavaPrinter::PrintInverseHyperbolic(const UnaryRValue& node) const {
  return PrintExplicit(node);
}

CEString JavaPrinter::PrintSign(const UnaryRValue& node) const {
  return PrintConditionalSign(node);
}

CEString JavaPrinter::PrintATan2(const ATan2RValue& node) const {
  return TwoOperandCall(L"Math.atan2", *this, node);
}

CEString JavaPrinter::FunctionName(NodeKind kind) const {
  if (kind == NodeKind::Fabs) return L"Math.abs";
  if (IsInverseCircular(kind)) return L"Math." + CPrinter().FunctionName(kind);
  return L"Math." + NodePrinter::FunctionName(kind);
}

CEString CPrinter::PrintInteger(const RVInteger& node) const {
  // A C integer literal would divide as an integer; the ".0" keeps every quotient real.
  const CEString text = node.Value().ToString() + L".0";
  return node.Value().IsNegative() ? Parenthesize(text) : text;
}

CEString CPrinter::PrintRational(const RVRational& node) const {
  return ExactNumber(node.ComputeValue(), kCWords);
}

CEString CPrinter::PrintReal(const RVReal& node) const {
  return ExactNumber(node.Value(), kCWords);
}

CEString CPrinter::PrintInfinite(const RVInfiniteNumber& node) const {
  return InfiniteWord(node, kCWords);
}

CEString CPrinter::PrintIndeterminate(const RVIndeterminate&) const {
  return kCWords.indeterminate;
}

CEString CPrinter::PrintPi(const RVPi&) const {
  return L"3.1415926535897932";
}

CEString CPrinter::PrintPower(const PowerRValue& node) const {
  return TwoOperandCall(L"pow", *this, node);
}

CEString CPrinter::PrintInverseHyperbolic(const UnaryRValue& node) const {
  return PrintExplicit(node);
}

CEString CPrinter::PrintSign(const UnaryRValue& node) const {
  return PrintConditionalSign(node);
}

CEString CPrinter::PrintATan2(const ATan2RValue& node) const {
  return TwoOperandCall(L"atan2", *this, node);
}

CEString CPrinter::FunctionName(NodeKind kind) const {
  switch (kind) {
    case NodeKind::ASin: return L"asin";
    case NodeKind::ACos: return L"acos";
    case NodeKind::ATan: return L"atan";
    case NodeKind::Fabs: return L"fabs";
    default: return NodePrinter::FunctionName(kind);
  }
}

CEString CFallbackPrinter::PrintIntermediateVariable(const RVIntermediateVariable& node) const {
  return PrintNode(node);
}

CEString CSharpPrinter::PrintReal(const RVReal& node) const {
  return ExactNumber(node.Value(), kCSharpWords);
}

CEString CSharpPrinter::PrintRational(const RVRational& node) const {
  return ExactNumber(node.ComputeValue(), kCSharpWords);
}

CEString CSharpPrinter::PrintInfinite(const RVInfiniteNumber& node) const {
  return InfiniteWord(node, kCSharpWords);
}

CEString CSharpPrinter::PrintIndeterminate(const RVIndeterminate&) const {
  return kCSharpWords.indeterminate;
}

CEString CSharpPrinter::PrintPi(const RVPi&) const {
  return L"Math.PI";
}

CEString CSharpPrinter::PrintPower(const PowerRValue& node) const {
  return TwoOperandCall(L"Math.Pow", *this, node);
}

CEString CSharpPrinter::PrintInverseHyperbolic(const UnaryRValue& node) const {
  return PrintExplicit(node);
}

CEString CSharpPrinter::PrintSign(const UnaryRValue& node) const {
  return PrintConditionalSign(node);
}

CEString CSharpPrinter::PrintATan2(const ATan2RValue& node) const {
  return TwoOperandCall(L"Math.Atan2", *this, node);
}

CEString CSharpPrinter::FunctionName(NodeKind kind) const {
  if (kind == NodeKind::Fabs) return L"Math.Abs";
  return L"Math." + UpperFirst(NodePrinter::FunctionName(kind));
}

CEString VBPrinter::PrintReal(const RVReal& node) const {
  return LinearPrinter(15).Print(node);
}

CEString VBPrinter::PrintRational(const RVRational& node) const {
  return node.ComputeValue().ToString(15);
}

CEString VBPrinter::PrintInfinite(const RVInfiniteNumber& node) const {
  return node.Sign() > 0 ? L"1e99" : L"-1e99";
}

CEString VBPrinter::PrintIndeterminate(const RVIndeterminate& node) const {
  return LinearPrinter(15).Print(node);
}

CEString VBPrinter::PrintPi(const RVPi& node) const {
  return dialect_ == 1 ? PrintNode(node) : L"Math.PI";
}

CEString VBPrinter::PrintHyperbolic(const UnaryRValue& node) const {
  return dialect_ == 1 ? PrintExplicit(node) : PrintCall(node);
}

CEString VBPrinter::PrintArcSinCos(const UnaryRValue& node) const {
  return dialect_ == 1 ? PrintExplicit(node) : PrintCall(node);
}

CEString VBPrinter::PrintInverseHyperbolic(const UnaryRValue& node) const {
  return PrintExplicit(node);
}

CEString VBPrinter::PrintSign(const UnaryRValue& node) const {
  return PrintNamedCall(L"sgn", node);
}

CEString VBPrinter::PrintATan2(const ATan2RValue& node) const {
  if (dialect_ == 0) return TwoOperandCall(L"Math.Atan2", *this, node);
  return PrintExplicitATan2(node);
}

CEString VBPrinter::FunctionName(NodeKind kind) const {
  const bool net = dialect_ == 0;
  switch (kind) {
    case NodeKind::ATan: return net ? L"Math.atan" : L"Atn";
    case NodeKind::Fabs: return net ? L"Math.Abs" : L"Abs";
    case NodeKind::Floor: return net ? L"Math.floor" : L"Floor";
    case NodeKind::Ceil: return net ? L"Math.ceil" : L"Ceil";
    default: {
      const CEString name = UpperFirst(NodePrinter::FunctionName(kind));
      return net ? L"Math." + name : name;
    }
  }
}

CEString GeneratorPrinter::PrintReal(const RVReal& node) const {
  switch (node.Value().kind) {
    case ZQReal::PlusInfinity: return generator_.InfinityConstant(false);
    case ZQReal::MinusInfinity: return generator_.InfinityConstant(true);
    case ZQReal::Indeterminate: return generator_.IndeterminateConstant();
    case ZQReal::Finite: break;
  }
  CEString text = LinearPrinter(generator_.SignificantDigits()).Print(node);
  // "2" would divide as an integer in the C family.
  if (text.find_first_of(L".e") == CEString::npos) {
    const bool enclosed = !text.empty() && text.back() == L')';
    if (enclosed) text.pop_back();
    text += enclosed ? L".0)" : L".0";
  }
  return text;
}

CEString GeneratorPrinter::PrintArithmetic(const BinaryRValue& node) const {
  const WalkDepthGuard depth;
  const CEString first = Parenthesize(Print(*node.Operand1().Node()));
  const CEString second = Parenthesize(Print(*node.Operand2().Node()));
  switch (static_cast<NodeKind>(node.TypeCode())) {
    case NodeKind::BinarySum: return L"(" + first + L"+" + second + L")";
    case NodeKind::BinaryProduct: return L"(" + first + L"*" + second + L")";
    case NodeKind::Difference: return L"(" + first + L"-" + second + L")";
    case NodeKind::Divide: return L"(" + first + L"/" + second + L")";
    default: return NodePrinter::PrintArithmetic(node);
  }
}

CEString GeneratorPrinter::PrintRational(const RVRational& node) const {
  const ZQReal value = node.ComputeValue();
  const CEString text = value.ToString(generator_.SignificantDigits());
  return value >= ZQReal(0.0) ? text : Parenthesize(text);
}

CEString GeneratorPrinter::PrintInfinite(const RVInfiniteNumber& node) const {
  return generator_.InfinityConstant(node.Sign() < 0);
}

CEString GeneratorPrinter::PrintIndeterminate(const RVIndeterminate&) const {
  return generator_.IndeterminateConstant();
}

CEString GeneratorPrinter::PrintPi(const RVPi&) const {
  return generator_.PiConstant();
}

CEString GeneratorPrinter::PrintList(const ListRValue& node) const {
  return PrintOperands(node.Operands(), L"(", L",", L")");
}

CEString GeneratorPrinter::PrintPower(const PowerRValue& node) const {
  const WalkDepthGuard depth;
  return generator_.WritePowCall(Print(*node.Operand1().Node()), Print(*node.Operand2().Node()));
}

CEString GeneratorPrinter::PrintCall(const UnaryRValue& node) const {
  return PrintNamedCall(generator_.FunctionName(node), node);
}

CEString GeneratorPrinter::PrintHyperbolic(const UnaryRValue& node) const {
  return generator_.HasHyperbolicFunctions() ? PrintCall(node) : PrintExplicit(node);
}

CEString GeneratorPrinter::PrintArcSinCos(const UnaryRValue& node) const {
  return generator_.HasInverseTrigFunctions() ? PrintCall(node) : PrintExplicit(node);
}

CEString GeneratorPrinter::PrintInverseHyperbolic(const UnaryRValue& node) const {
  return generator_.HasInverseHyperbolicFunctions() ? PrintCall(node) : PrintExplicit(node);
}

CEString GeneratorPrinter::PrintSign(const UnaryRValue& node) const {
  const WalkDepthGuard depth;
  return generator_.WriteSign(PrintOperand(node));
}

CEString GeneratorPrinter::PrintATan2(const ATan2RValue& node) const {
  const WalkDepthGuard depth;
  return generator_.WriteAtan2Call(Print(*node.Operand1().Node()), Print(*node.Operand2().Node()));
}

CEString GeneratorPrinter::PrintODEList(const ODEListRValue& node) const {
  return generator_.WriteODEFunction(node, L"ODEFunction", L"ODEY", L"ODEX");
}

CEString LuaFunctionName(NodeKind kind) {
  if (IsInverseCircular(kind)) return L"math." + CPrinter().FunctionName(kind);
  return L"math." + LinearPrinter(15).FunctionName(kind);
}

CEString ContentMathMLPrinter::PrintNode(const RValue&) const {
  return CEString();
}

CEString ContentMathMLPrinter::PrintInteger(const RVInteger& node) const {
  return ContentMathMLNumber(L"integer", node.PrintLinear(options_.digits));
}

CEString ContentMathMLPrinter::PrintRational(const RVRational& node) const {
  return ContentMathMLNumber(L"rational", node.Value().Numerator().ToString() + L"<sep/>" +
                                              node.Value().Denominator().ToString());
}

CEString ContentMathMLPrinter::PrintReal(const RVReal& node) const {
  return ContentMathMLNumber(L"real", node.PrintLinear(options_.digits));
}

CEString ContentMathMLPrinter::PrintInfinite(const RVInfiniteNumber& node) const {
  const CEString infinity = ContentMathMLNumber(L"constant", L"&infin;");
  return node.Sign() > 0 ? infinity : ContentMathMLApply(L"minus", infinity);
}

CEString ContentMathMLPrinter::PrintPi(const RVPi&) const {
  return ContentMathMLNumber(L"constant", L"&pi;");
}

CEString ContentMathMLPrinter::PrintVariable(const RVVariable& node) const {
  return ContentMathMLVariable(node.Name().PrintThrough(*this), node.ComputeValue(), options_);
}

namespace {

// Markup characters in name texts would break the MathML that the text is placed in.
CEString EscapeMarkup(const CEString& text) {
  CEString out;
  out.reserve(text.size());
  for (wchar_t c : text) {
    switch (c) {
      case L'&': out += L"&amp;"; break;
      case L'<': out += L"&lt;"; break;
      case L'>': out += L"&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

CEString ContentMathMLPrinter::PrintName(const AbstractName& name) const {
  return EscapeMarkup(name.ToStringText());
}

CEString ContentMathMLPrinter::PrintSubscriptName(const SubscriptName& name) const {
  return L"<msub><mi>" + EscapeMarkup(name.Base()) + L"</mi><mi>" + EscapeMarkup(name.Subscript()) +
         L"</mi></msub>";
}

CEString ContentMathMLPrinter::PrintIntermediateVariable(const RVIntermediateVariable& node) const {
  return L"<ci>" + Print(*node.NameVariable().Node()) + L"</ci>";
}

CEString ContentMathMLPrinter::PrintUMinus(const UMinusRValue& node) const {
  return ContentMathMLApply(node.MathMLName(), Print(*node.Operand1().Node()));
}

CEString ContentMathMLPrinter::PrintCall(const UnaryRValue& node) const {
  const WalkDepthGuard depth;
  return ContentMathMLApply(FunctionName(static_cast<NodeKind>(node.TypeCode())),
                            PrintOperand(node));
}

CEString ContentMathMLPrinter::PrintInert(const InertRValue& node) const {
  return Print(*node.Operand1().Node());
}

CEString ContentMathMLPrinter::PrintATan2(const ATan2RValue& node) const {
  const WalkDepthGuard depth;
  return Print(*node.ExplicitForm().Node());
}

CEString ContentMathMLPrinter::PrintBinary(const BinaryRValue& node) const {
  return PrintApply(FunctionName(static_cast<NodeKind>(node.TypeCode())), node);
}

CEString ContentMathMLPrinter::PrintFunctionDefinition(const FunctionDefinition& node) const {
  return PrintBinary(node);
}

CEString ContentMathMLPrinter::PrintSum(const SumRValue& node) const {
  return PrintApply(FunctionName(NodeKind::Sum), node.Operands());
}

CEString ContentMathMLPrinter::PrintProduct(const ProductRValue& node) const {
  SymScalar numerator(0);
  SymScalar denominator(1);
  node.SplitNumDen(numerator, denominator, 0);
  if (denominator.IsOne()) return PrintApply(FunctionName(NodeKind::Product), node.Operands());
  const SymScalar quotient(new DivideRValue(numerator, denominator));
  return Print(*quotient.Node());
}

CEString ContentMathMLPrinter::PrintArithmetic(const BinaryRValue& node) const {
  return PrintBinary(node);
}

CEString ContentMathMLPrinter::PrintPower(const PowerRValue& node) const {
  const SymScalar base = node.Operand1();
  SymScalar positive(0);
  if (node.Operand2().Node()->SplitNegation(positive)) {
    const SymScalar denominator =
        positive.IsOne() ? base : SymScalar(new PowerRValue(base, positive));
    const SymScalar quotient(new DivideRValue(SymScalar(1), denominator));
    return Print(*quotient.Node());
  }
  if (node.Operand2().Node()->IsOneHalf()) {
    const WalkDepthGuard depth;
    return ContentMathMLApply(L"root", Print(*base.Node()));
  }
  return PrintBinary(node);
}

CEString ContentMathMLPrinter::PrintList(const ListRValue& node) const {
  return PrintApply(FunctionName(NodeKind::List), node.Operands());
}

CEString ContentMathMLPrinter::PrintODEList(const ODEListRValue& node) const {
  const WalkDepthGuard depth;
  CEString text = XmlOpenTag(L"odelist");
  SymScalarListIterator walk(node.Operands());
  for (const SymScalar* operand = walk.First(); operand; operand = walk.Next())
    text += Print(*operand->Node());
  return text + XmlCloseTag(L"odelist");
}

CEString ContentMathMLPrinter::PrintPiecewise(const PiecewiseRValue& node) const {
  return PrintOperands(node.Operands(), XmlOpenTag(L"piecewise"), CEString(),
                       XmlCloseTag(L"piecewise"));
}

CEString ContentMathMLPrinter::PrintPiece(const PieceRValue& node) const {
  const WalkDepthGuard depth;
  return XmlElement(L"piece", Print(*node.Operand1().Node()) + Print(*node.Operand2().Node()));
}

CEString ContentMathMLPrinter::PrintOtherwise(const OtherwiseRValue& node) const {
  const WalkDepthGuard depth;
  return XmlElement(L"otherwise", Print(*node.Operand1().Node()));
}

CEString ContentMathMLPrinter::PrintInequality(const InequalityRValue& node) const {
  return PrintApply(RelationName(node.Relation()), node);
}

CEString ContentMathMLPrinter::RelationName(std::int32_t relation) {
  switch (relation) {
    case 0: return L"lt";
    case 1: return L"leq";
    case 2: return L"geq";
    case 3: return L"gt";
    default: return CEString();
  }
}

CEString ContentMathMLPrinter::FunctionName(NodeKind kind) const {
  switch (kind) {
    // The inert wrapper has no element name.
    case NodeKind::Inert: return CEString();
    case NodeKind::Ceil: return L"ceiling";
    case NodeKind::Sum: return L"plus";
    case NodeKind::BinarySum: return L"plus";
    case NodeKind::Product: return L"times";
    case NodeKind::BinaryProduct: return L"times";
    case NodeKind::Difference: return L"minus";
    case NodeKind::UMinus: return L"minus";
    case NodeKind::Divide: return L"divide";
    case NodeKind::Power: return L"power";
    case NodeKind::List: return L"list";
    case NodeKind::Equal: return L"eq";
    case NodeKind::LogicalAnd: return L"and";
    case NodeKind::LogicalOr: return L"or";
    case NodeKind::LogicalNot: return L"not";
    case NodeKind::GCD: return L"gcd";
    case NodeKind::ODEList: return L"odelist";
    case NodeKind::Piecewise: return L"piecewise";
    case NodeKind::Piece: return L"piece";
    case NodeKind::Otherwise: return L"otherwise";
    // A definition states an equation between its head and its body.
    case NodeKind::FunctionDefinition: return L"eq";
    default: return LinearFunctionName(kind);
  }
}

CEString ContentMathMLPrinter::PrintApply(const CEString& name,
                                          const SymScalarList& operands) const {
  const WalkDepthGuard depth;
  CEString inner;
  SymScalarListIterator walk(operands);
  for (const SymScalar* operand = walk.First(); operand; operand = walk.Next())
    inner += Print(*operand->Node());
  return ContentMathMLApply(name, inner);
}

CEString ContentMathMLPrinter::PrintApply(const CEString& name, const BinaryRValue& node) const {
  const WalkDepthGuard depth;
  return ContentMathMLApply(name, Print(*node.Operand1().Node()) + Print(*node.Operand2().Node()));
}

CEString ContentMathMLPrinter::PrintApply(const CEString& name,
                                          std::initializer_list<SymScalar> operands) const {
  const WalkDepthGuard depth;
  CEString inner;
  for (const SymScalar& operand : operands) inner += Print(*operand.Node());
  return ContentMathMLApply(name, inner);
}

CEString ContentMathMLPrinter::PrintTernary(const TernaryRValue& node) const {
  return PrintApply(node.MathMLName(), {node.Operand1(), node.Operand2(), node.Operand3()});
}

CEString ContentMathMLPrinter::PrintQuaternary(const QuaternaryRValue& node) const {
  return PrintApply(node.MathMLName(),
                    {node.Operand1(), node.Operand2(), node.Operand3(), node.Operand4()});
}

// ----- Function applications, definitions and assumptions

namespace {

// The expression, then "," and each assumption, all printed by the printer, between the
// brackets.
CEString ExpressionAndAssumptions(const NodePrinter& printer,
                                  const RVExpressionWithAssumptions& node, const wchar_t* opening,
                                  const wchar_t* closing) {
  const WalkDepthGuard depth;
  CEString text = opening + printer.Print(*node.Operand1().Node());
  SymScalarListIterator walk(node.Assumptions());
  for (const SymScalar* assumption = walk.First(); assumption; assumption = walk.Next())
    text += L"," + printer.Print(*assumption->Node());
  return text + closing;
}

}  // namespace

CEString NodePrinter::PrintFunctionApplication(const FunctionApplication& node) const {
  const WalkDepthGuard depth;
  return ApplicationName(node) + Parenthesize(Print(*node.Operand1().Node()));
}

CEString NodePrinter::PrintInterpolation(const InterpolationFunction& node) const {
  return PrintFunctionApplication(node);
}

CEString NodePrinter::PrintFunctionDefinition(const FunctionDefinition& node) const {
  const WalkDepthGuard depth;
  return Print(*node.Operand2().Node());
}

CEString NodePrinter::PrintAssumption(const RVAssumption& node) const {
  return PrintUnary(node);
}

CEString NodePrinter::PrintExpressionWithAssumptions(
    const RVExpressionWithAssumptions& node) const {
  const WalkDepthGuard depth;
  return Print(*node.Operand1().Node());
}

CEString NodePrinter::ApplicationName(const FunctionApplication& node) const {
  return node.ApplicationName();
}

CEString LinearPrinter::PrintInterpolation(const InterpolationFunction& node) const {
  const WalkDepthGuard depth;
  return L"interpolate(" + node.ArgumentPrefix() + Print(*node.Operand1().Node()) + L")";
}

CEString LinearPrinter::PrintFunctionDefinition(const FunctionDefinition& node) const {
  const WalkDepthGuard depth;
  return Print(*node.Operand1().Node()) + L" = " + Print(*node.Operand2().Node());
}

CEString LinearPrinter::PrintExpressionWithAssumptions(
    const RVExpressionWithAssumptions& node) const {
  const WalkDepthGuard depth;
  return Parenthesize(Print(*node.Operand1().Node()));
}

CEString IndexedPrinter::PrintAssumption(const RVAssumption& node) const {
  const WalkDepthGuard depth;
  return Print(*node.Operand1().Node()) + node.RelationText() + Print(*SymScalar(0).Node());
}

CEString IndexedPrinter::PrintExpressionWithAssumptions(
    const RVExpressionWithAssumptions& node) const {
  return ExpressionAndAssumptions(*this, node, L"[", L"]");
}

CEString MathematicaPrinter::PrintFunctionApplication(const FunctionApplication& node) const {
  const WalkDepthGuard depth;
  return node.ApplicationName() + L"[" + Print(*node.Operand1().Node()) + L"]";
}

CEString MathematicaPrinter::PrintExpressionWithAssumptions(
    const RVExpressionWithAssumptions& node) const {
  return ExpressionAndAssumptions(*this, node, L"{", L"}");
}

CEString MaplePrinter::ApplicationName(const FunctionApplication& node) const {
  return node.ApplicationMapleName();
}

CEString MaximaPrinter::PrintFunctionApplication(const FunctionApplication& node) const {
  const WalkDepthGuard depth;
  return node.MaximaApplicationText(Indexed());
}

CEString JavaPrinter::ApplicationName(const FunctionApplication& node) const {
  return L"Math." + node.ApplicationName();
}

CEString CSharpPrinter::ApplicationName(const FunctionApplication& node) const {
  return L"Math." + UpperFirst(node.ApplicationName());
}

CEString VBPrinter::ApplicationName(const FunctionApplication& node) const {
  const CEString name = UpperFirst(node.ApplicationName());
  return dialect_ == 0 ? L"Math." + name : name;
}

CEString GeneratorPrinter::PrintFunctionApplication(const FunctionApplication& node) const {
  return generator_.WriteFunctionApplication(node);
}

CEString ContentMathMLPrinter::PrintFunctionApplication(const FunctionApplication& node) const {
  const WalkDepthGuard depth;
  return MathMLApply(node.MathMLHead(options_.digits) + Print(*node.Operand1().Node()));
}

CEString ContentMathMLPrinter::PrintAssumption(const RVAssumption& node) const {
  const WalkDepthGuard depth;
  return ContentMathMLApply(node.RelationElement(),
                            Print(*node.Operand1().Node()) + Print(*SymScalar(0).Node()));
}

CEString ContentMathMLPrinter::PrintExpressionWithAssumptions(
    const RVExpressionWithAssumptions& node) const {
  const WalkDepthGuard depth;
  CEString inner = Print(*node.Operand1().Node());
  SymScalarListIterator walk(node.Assumptions());
  for (const SymScalar* assumption = walk.First(); assumption; assumption = walk.Next())
    inner += Print(*assumption->Node());
  return XmlElement(L"list", inner);
}

// Relations, logical nodes, either-or nodes and the piecewise spellings of the targets.

CEString NodePrinter::PrintEqual(const EqualRValue& node) const {
  const WalkDepthGuard depth;
  return Print(*node.Operand1().Node()) + EqualOperator() + Print(*node.Operand2().Node());
}

CEString NodePrinter::PrintLogical(const RValue& node) const {
  const WalkDepthGuard depth;
  const NodeKind kind = static_cast<NodeKind>(node.TypeCode());
  const CEString op = LogicalOperator(kind);
  const CEString first = Parenthesize(Print(*node.Operand1().Node()));
  if (kind == NodeKind::LogicalNot) return op + first;
  return first + op + Parenthesize(Print(*node.Operand2().Node()));
}

CEString NodePrinter::PrintEitherOr(const EitherOrRValue& node) const {
  return PrintNode(node);
}

CEString NodePrinter::EqualOperator() const {
  return fallback_ ? fallback_->EqualOperator() : CEString(L"=");
}

CEString NodePrinter::LogicalOperator(NodeKind kind) const {
  if (fallback_) return fallback_->LogicalOperator(kind);
  switch (kind) {
    case NodeKind::LogicalAnd: return L" and ";
    case NodeKind::LogicalOr: return L" or ";
    case NodeKind::LogicalNot: return L" not ";
    default: return CEString();
  }
}

CEString NodePrinter::PrintConditionalChain(const PiecewiseRValue& node,
                                            bool closeEachPiece) const {
  const WalkDepthGuard depth;
  CEString text = L"(";
  int pieces = 0;
  bool lastIsPiece = false;
  SymScalarListIterator walk(node.Operands());
  for (const SymScalar* branch = walk.First(); branch; branch = walk.Next()) {
    text += Print(*branch->Node());
    lastIsPiece = branch->Node()->TypeCode() == CodeOf(NodeKind::Piece);
    if (lastIsPiece) ++pieces;
  }
  // Without an otherwise branch the last conditional needs a value for when nothing holds.
  if (lastIsPiece) text += L"0";
  if (closeEachPiece) text += CEString(static_cast<std::size_t>(pieces), L')');
  return text + L")";
}

CEString NodePrinter::PrintSelectionCalls(const PiecewiseRValue& node, const CEString& function,
                                          const CEString& noBranch) const {
  const WalkDepthGuard depth;
  CEString text;
  std::size_t pieces = 0;
  bool otherwise = false;
  SymScalarListIterator walk(node.Operands());
  for (const SymScalar* branch = walk.First(); branch && !otherwise; branch = walk.Next()) {
    const RValue& b = *branch->Node();
    if (b.TypeCode() == CodeOf(NodeKind::Piece)) {
      text += function + L"(" + Print(*b.Operand2().Node()) + L", " + Print(*b.Operand1().Node()) +
              L", ";
      ++pieces;
    } else if (b.TypeCode() == CodeOf(NodeKind::Otherwise)) {
      text += Print(*b.Operand1().Node());
      otherwise = true;
    }
  }
  if (!otherwise) text += noBranch;
  return text + CEString(pieces, L')');
}

CEString NodePrinter::PrintPieceParts(const PieceRValue& node, const CEString& opening,
                                      bool conditionFirst, const CEString& separator,
                                      const CEString& closing) const {
  const WalkDepthGuard depth;
  const CEString value = Print(*node.Operand1().Node());
  const CEString condition = Print(*node.Operand2().Node());
  return conditionFirst ? opening + condition + separator + value + closing
                        : opening + value + separator + condition + closing;
}

CEString NodePrinter::PrintOtherwiseValue(const OtherwiseRValue& node, const CEString& opening,
                                          const CEString& closing) const {
  const WalkDepthGuard depth;
  return opening + Print(*node.Operand1().Node()) + closing;
}

CEString LinearPrinter::PrintEitherOr(const EitherOrRValue& node) const {
  const WalkDepthGuard depth;
  return Print(*node.Simpler().Node());
}

CEString IndexedPrinter::LogicalOperator(NodeKind kind) const {
  if (kind == NodeKind::LogicalNot) return L"not ";
  return NodePrinter::LogicalOperator(kind);
}

CEString MathematicaPrinter::PrintATan2(const ATan2RValue& node) const {
  // ArcTan[0, 0] is Indeterminate where the program gives 0.
  const WalkDepthGuard depth;
  const CEString y = Print(*node.Operand1().Node());
  const CEString x = Print(*node.Operand2().Node());
  return L"If[" + x + L"==0 && " + y + L"==0,0," + XFirstCall(L"ArcTan[", node) + L"]";
}

CEString MaplePrinter::PrintATan2(const ATan2RValue& node) const {
  return TwoOperandCall(L"arctan", *this, node);
}

CEString MuPADPrinter::PrintATan2(const ATan2RValue& node) const {
  return TwoOperandCall(L"arctan", *this, node);
}

CEString DerivePrinter::PrintATan2(const ATan2RValue& node) const {
  return PrintExplicitATan2(node);
}

CEString MaximaPrinter::PrintATan2(const ATan2RValue& node) const {
  // atan2(0, 0) is an error in Maxima where the program gives 0. The test is a sum of absolute
  // values because "=" compares the syntax, and 0.0 is not 0.
  const WalkDepthGuard depth;
  const CEString y = Print(*node.Operand1().Node());
  const CEString x = Print(*node.Operand2().Node());
  return L"(if abs(" + y + L")+abs(" + x + L")>0 then " + TwoOperandCall(L"atan2", *this, node) +
         L" else 0)";
}

CEString NSpirePrinter::PrintATan2(const ATan2RValue& node) const {
  return PrintExplicitATan2(node);
}

CEString MathematicaPrinter::PrintPiecewise(const PiecewiseRValue& node) const {
  // Mathematica's Piecewise is 0 where no branch holds; the program's value is indeterminate.
  const SymScalarList& branches = node.Operands();
  const bool lastIsPiece =
      branches.Count() > 0 && branches.Last()->Node()->TypeCode() == CodeOf(NodeKind::Piece);
  return PrintOperands(branches, L"Piecewise[{", L",", lastIsPiece ? L"},Indeterminate]" : L"}]");
}

CEString MathematicaPrinter::PrintPiece(const PieceRValue& node) const {
  return PrintPieceParts(node, L"{", false, L" , ", L"}");
}

CEString MathematicaPrinter::PrintOtherwise(const OtherwiseRValue& node) const {
  return PrintOtherwiseValue(node, L"{", L" , True }");
}

CEString MathematicaPrinter::EqualOperator() const {
  return L"==";
}

CEString MathematicaPrinter::LogicalOperator(NodeKind kind) const {
  switch (kind) {
    case NodeKind::LogicalAnd: return L" && ";
    case NodeKind::LogicalOr: return L" || ";
    case NodeKind::LogicalNot: return L"! ";
    default: return CEString();
  }
}

CEString MaplePrinter::PrintPiecewise(const PiecewiseRValue& node) const {
  return PrintOperands(node.Operands(), L"piecewise(", L",", L")");
}

CEString MaplePrinter::PrintPiece(const PieceRValue& node) const {
  return PrintPieceParts(node, CEString(), true, L" , ", CEString());
}

CEString MaplePrinter::PrintOtherwise(const OtherwiseRValue& node) const {
  return PrintOtherwiseValue(node, CEString(), CEString());
}

CEString MuPADPrinter::PrintPiece(const PieceRValue& node) const {
  return PrintPieceParts(node, L"[", false, L" , ", L"]");
}

CEString MuPADPrinter::PrintOtherwise(const OtherwiseRValue& node) const {
  return PrintOtherwiseValue(node, L"[", L" , otherwise ]");
}

CEString DerivePrinter::PrintPiecewise(const PiecewiseRValue& node) const {
  return PrintSelectionCalls(node, L"IF", L"?");
}

CEString DerivePrinter::PrintPiece(const PieceRValue& node) const {
  return PrintPieceParts(node, L"[", false, L" , ", L"]");
}

CEString DerivePrinter::PrintOtherwise(const OtherwiseRValue& node) const {
  return PrintOtherwiseValue(node, L"[", L" , otherwise ]");
}

CEString MaximaPrinter::PrintPiecewise(const PiecewiseRValue& node) const {
  const WalkDepthGuard depth;
  CEString text = L"(";
  bool lastIsPiece = false;
  SymScalarListIterator walk(node.Operands());
  for (const SymScalar* branch = walk.First(); branch; branch = walk.Next()) {
    text += Print(*branch->Node());
    lastIsPiece = branch->Node()->TypeCode() == CodeOf(NodeKind::Piece);
  }
  // Without an otherwise branch no value is defined when no condition holds.
  return text + (lastIsPiece ? L"und" : L"") + L")";
}

CEString MaximaPrinter::PrintPiece(const PieceRValue& node) const {
  return PrintPieceParts(node, L"if ", true, L" then ", L" else ");
}

CEString MaximaPrinter::PrintOtherwise(const OtherwiseRValue& node) const {
  return PrintOtherwiseValue(node, CEString(), CEString());
}

CEString NSpirePrinter::PrintPiecewise(const PiecewiseRValue& node) const {
  return PrintSelectionCalls(node, L"when", L"undef");
}

CEString NSpirePrinter::PrintPiece(const PieceRValue& node) const {
  return PrintPieceParts(node, L"{", false, L" , ", L"}");
}

CEString NSpirePrinter::PrintOtherwise(const OtherwiseRValue& node) const {
  return PrintOtherwiseValue(node, L"{", L" , otherwise }");
}

namespace {

// The C family's logical operators.
CEString CLogicalOperator(NodeKind kind) {
  switch (kind) {
    case NodeKind::LogicalAnd: return L" && ";
    case NodeKind::LogicalOr: return L" || ";
    case NodeKind::LogicalNot: return L"!";
    default: return CEString();
  }
}

}  // namespace

CEString JavaPrinter::PrintPiecewise(const PiecewiseRValue& node) const {
  return PrintConditionalChain(node, false);
}

CEString JavaPrinter::PrintPiece(const PieceRValue& node) const {
  return PrintPieceParts(node, CEString(), true, L" ? ", L" : ");
}

CEString JavaPrinter::PrintOtherwise(const OtherwiseRValue& node) const {
  return PrintOtherwiseValue(node, CEString(), CEString());
}

CEString JavaPrinter::EqualOperator() const {
  return L"==";
}

CEString JavaPrinter::LogicalOperator(NodeKind kind) const {
  return CLogicalOperator(kind);
}

CEString CPrinter::PrintPiecewise(const PiecewiseRValue& node) const {
  return PrintConditionalChain(node, false);
}

CEString CPrinter::PrintPiece(const PieceRValue& node) const {
  return PrintPieceParts(node, CEString(), true, L" ? ", L" : ");
}

CEString CPrinter::PrintOtherwise(const OtherwiseRValue& node) const {
  return PrintOtherwiseValue(node, CEString(), CEString());
}

CEString CPrinter::EqualOperator() const {
  return L"==";
}

CEString CPrinter::LogicalOperator(NodeKind kind) const {
  return CLogicalOperator(kind);
}

CEString CSharpPrinter::PrintPiecewise(const PiecewiseRValue& node) const {
  return PrintConditionalChain(node, false);
}

CEString CSharpPrinter::PrintPiece(const PieceRValue& node) const {
  return PrintPieceParts(node, CEString(), true, L" ? ", L" : ");
}

CEString CSharpPrinter::PrintOtherwise(const OtherwiseRValue& node) const {
  return PrintOtherwiseValue(node, CEString(), CEString());
}

CEString VBPrinter::PrintPiecewise(const PiecewiseRValue& node) const {
  return PrintConditionalChain(node, true);
}

CEString VBPrinter::PrintPiece(const PieceRValue& node) const {
  return PrintPieceParts(node, L"IIf(", true, L" , ", L" , ");
}

CEString VBPrinter::PrintOtherwise(const OtherwiseRValue& node) const {
  return PrintOtherwiseValue(node, CEString(), CEString());
}

CEString VBPrinter::EqualOperator() const {
  return L"=";
}

CEString VBPrinter::LogicalOperator(NodeKind kind) const {
  switch (kind) {
    case NodeKind::LogicalAnd: return L" And ";
    case NodeKind::LogicalOr: return L" Or ";
    case NodeKind::LogicalNot: return L"Not ";
    default: return CEString();
  }
}

CEString GeneratorPrinter::PrintPiecewise(const PiecewiseRValue& node) const {
  const WalkDepthGuard depth;
  return generator_.WritePiecewise(node);
}

CEString GeneratorPrinter::PrintPiece(const PieceRValue& node) const {
  const WalkDepthGuard depth;
  const CEString condition = Print(*node.Operand2().Node());
  return generator_.WritePiece(condition, Print(*node.Operand1().Node()));
}

CEString GeneratorPrinter::PrintOtherwise(const OtherwiseRValue& node) const {
  return PrintOtherwiseValue(node, CEString(), CEString());
}

CEString GeneratorPrinter::PrintEitherOr(const EitherOrRValue& node) const {
  const WalkDepthGuard depth;
  return Print(*node.Simpler().Node());
}

CEString GeneratorPrinter::EqualOperator() const {
  return generator_.EqualityComparison();
}

CEString GeneratorPrinter::LogicalOperator(NodeKind kind) const {
  switch (kind) {
    case NodeKind::LogicalAnd: return generator_.AndOperator();
    case NodeKind::LogicalOr: return generator_.OrOperator();
    case NodeKind::LogicalNot: return generator_.NotOperator();
    default: return CEString();
  }
}

CEString ContentMathMLPrinter::PrintEqual(const EqualRValue& node) const {
  return PrintApply(FunctionName(NodeKind::Equal), node);
}

CEString ContentMathMLPrinter::PrintLogical(const RValue& node) const {
  const NodeKind kind = static_cast<NodeKind>(node.TypeCode());
  if (kind != NodeKind::LogicalNot) {
    return PrintApply(FunctionName(kind), static_cast<const BinaryRValue&>(node));
  }
  const WalkDepthGuard depth;
  return ContentMathMLApply(FunctionName(kind), Print(*node.Operand1().Node()));
}

CEString ContentMathMLPrinter::PrintEitherOr(const EitherOrRValue& node) const {
  const WalkDepthGuard depth;
  return Print(*node.Simpler().Node());
}

// Zero-test selections.

CEString NodePrinter::PrintIfZero(const IfZeroRValue& node) const {
  return PrintNode(node);
}

CEString NodePrinter::PrintNearZeroSelect(const IfZeroRValue& node, const CEString& opening,
                                          const CEString& middle, const CEString& separator,
                                          const CEString& closing) const {
  const WalkDepthGuard depth;
  return opening + Print(*node.Operand1().Node()) + middle + Print(*node.Operand2().Node()) +
         separator + Print(*node.Operand3().Node()) + closing;
}

CEString LinearPrinter::PrintIfZero(const IfZeroRValue& node) const {
  const WalkDepthGuard depth;
  return Print(*node.Operand3().Node());
}

CEString JavaPrinter::PrintIfZero(const IfZeroRValue& node) const {
  return PrintNearZeroSelect(node, L"(Math.abs(", L")<1e-08 ? ", L" : ", L")");
}

CEString CPrinter::PrintIfZero(const IfZeroRValue& node) const {
  return PrintNearZeroSelect(node, L"(fabs(", L")<1e-08 ? ", L" : ", L")");
}

CEString CSharpPrinter::PrintIfZero(const IfZeroRValue& node) const {
  return PrintNearZeroSelect(node, L"(Math.Abs(", L")<1e-08 ? ", L" : ", L")");
}

CEString VBPrinter::PrintIfZero(const IfZeroRValue& node) const {
  return PrintNearZeroSelect(node, L"IIf(abs(", L")<1e-08 , ", L" , ", L")");
}

CEString GeneratorPrinter::PrintIfZero(const IfZeroRValue& node) const {
  const WalkDepthGuard depth;
  const CEString test = Print(*node.Operand1().Node());
  const CEString whenZero = Print(*node.Operand2().Node());
  return generator_.WriteNearZeroSelect(test, whenZero, Print(*node.Operand3().Node()));
}

CEString ContentMathMLPrinter::PrintIfZero(const IfZeroRValue& node) const {
  const WalkDepthGuard depth;
  return Print(*node.Operand3().Node());
}

// ----- Calculus kinds: derivatives, evaluation points, integrals, sums of series, requests

namespace {

// The texts of the node's operands in the printer's target, with the separators between them:
// texts[0] operand texts[1] operand ... texts[n].
CEString Spelled(const NodePrinter& printer, const RValue& node,
                 std::initializer_list<const wchar_t*> texts) {
  const WalkDepthGuard depth;
  CEString text;
  int operand = 0;
  for (const wchar_t* piece : texts) {
    if (operand > 0) {
      const SymScalar value = operand == 1   ? node.Operand1()
                              : operand == 2 ? node.Operand2()
                              : operand == 3 ? node.Operand3()
                                             : node.Operand4();
      text += printer.Print(*value.Node());
    }
    text += piece;
    ++operand;
  }
  return text;
}

}  // namespace

CEString NodePrinter::PrintDerivative(const DerivativeRValue& node) const {
  return PrintNode(node);
}

CEString NodePrinter::PrintEvaluateAt(const EvaluateAtRValue& node) const {
  return PrintNode(node);
}

CEString NodePrinter::PrintIndefiniteIntegral(const IndefiniteIntegralRValue& node) const {
  return PrintNode(node);
}

CEString NodePrinter::PrintIntegral(const IntegralRValue& node) const {
  return PrintNode(node);
}

CEString NodePrinter::PrintUnevaluatedSum(const UnevaluatedSumRValue& node) const {
  return PrintNode(node);
}

CEString NodePrinter::PrintSolve(const SolveRValue& node) const {
  return PrintNode(node);
}

CEString NodePrinter::PrintImplicitize(const ImplicitizeRValue& node) const {
  return PrintNode(node);
}

CEString LinearPrinter::PrintDerivative(const DerivativeRValue& node) const {
  return Spelled(*this, node, {L"diff(", L",", L")"});
}

CEString LinearPrinter::PrintEvaluateAt(const EvaluateAtRValue& node) const {
  return Spelled(*this, node, {L"", L"|", L""});
}

CEString LinearPrinter::PrintIndefiniteIntegral(const IndefiniteIntegralRValue& node) const {
  return Spelled(*this, node, {L"integrate(", L",", L")"});
}

CEString LinearPrinter::PrintIntegral(const IntegralRValue& node) const {
  return Spelled(*this, node, {L"integrate(", L",", L",", L",", L")"});
}

CEString LinearPrinter::PrintUnevaluatedSum(const UnevaluatedSumRValue& node) const {
  return Spelled(*this, node, {L"sum(", L",", L"=", L",", L")"});
}

CEString LinearPrinter::PrintSolve(const SolveRValue& node) const {
  return Spelled(*this, node, {L"solve(", L",", L")"});
}

CEString LinearPrinter::PrintImplicitize(const ImplicitizeRValue& node) const {
  return Spelled(*this, node, {L"implicitize(", L",", L",", L")"});
}

CEString IndexedPrinter::PrintIndefiniteIntegral(const IndefiniteIntegralRValue& node) const {
  return Spelled(*this, node, {L"int(", L",", L")"});
}

CEString IndexedPrinter::PrintIntegral(const IntegralRValue& node) const {
  return Spelled(*this, node, {L"int(", L",", L",", L",", L")"});
}

CEString IndexedPrinter::PrintUnevaluatedSum(const UnevaluatedSumRValue& node) const {
  return Spelled(*this, node, {L"sum(", L",", L",", L",", L")"});
}

CEString IndexedPrinter::PrintSolve(const SolveRValue& node) const {
  return Spelled(*this, node, {L"solve(", L",", L")"});
}

CEString IndexedPrinter::PrintImplicitize(const ImplicitizeRValue& node) const {
  return Spelled(*this, node, {L"implicitize(", L",", L",", L")"});
}

CEString MathematicaPrinter::PrintIndefiniteIntegral(const IndefiniteIntegralRValue& node) const {
  return Spelled(*this, node, {L"Integrate[", L",", L"]"});
}

CEString MathematicaPrinter::PrintIntegral(const IntegralRValue& node) const {
  return Spelled(*this, node, {L"Integrate[", L",{", L",", L",", L"}]"});
}

CEString MathematicaPrinter::PrintUnevaluatedSum(const UnevaluatedSumRValue& node) const {
  return Spelled(*this, node, {L"Sum[", L",{", L",", L",", L"}]"});
}

CEString MathematicaPrinter::PrintSolve(const SolveRValue& node) const {
  return Spelled(*this, node, {L"Solve[", L",", L"]"});
}

CEString MathematicaPrinter::PrintImplicitize(const ImplicitizeRValue& node) const {
  return Spelled(*this, node, {L"Implicitize[", L",", L",", L"]"});
}

CEString MaximaPrinter::PrintIndefiniteIntegral(const IndefiniteIntegralRValue& node) const {
  return Spelled(*this, node, {L"integrate(", L",", L")"});
}

CEString MaximaPrinter::PrintIntegral(const IntegralRValue& node) const {
  return Spelled(*this, node, {L"integrate(", L",", L",", L",", L")"});
}

CEString MaplePrinter::PrintIntegral(const IntegralRValue& node) const {
  return Spelled(*this, node, {L"int(", L",", L"=", L"..", L")"});
}

CEString MaplePrinter::PrintUnevaluatedSum(const UnevaluatedSumRValue& node) const {
  return Spelled(*this, node, {L"sum(", L",", L"=", L"..", L")"});
}

CEString DerivePrinter::PrintSolve(const SolveRValue& node) const {
  return L"\"" + IndexedPrinter::PrintSolve(node) + L"\"";
}

CEString DerivePrinter::PrintImplicitize(const ImplicitizeRValue& node) const {
  return L"\"" + IndexedPrinter::PrintImplicitize(node) + L"\"";
}

CEString NSpirePrinter::PrintDerivative(const DerivativeRValue& node) const {
  return Spelled(*this, node, {L"d(", L",", L")"});
}

CEString NSpirePrinter::PrintSolve(const SolveRValue& node) const {
  return PrintNode(node);
}

CEString GeneratorPrinter::PrintIndefiniteIntegral(const IndefiniteIntegralRValue& node) const {
  const SymScalar definite = node.ToDefinite(SymScalar(0), node.Operand2().Node()->CopyTree());
  return Print(*definite.Node());
}

CEString GeneratorPrinter::PrintIntegral(const IntegralRValue& node) const {
  return Generator().WriteIntegral(node);
}

CEString GeneratorPrinter::PrintUnevaluatedSum(const UnevaluatedSumRValue& node) const {
  return Generator().WriteUnevaluatedSum(node);
}

CEString ContentMathMLPrinter::PrintDerivative(const DerivativeRValue& node) const {
  return PrintApply(node.MathMLName(), node);
}

CEString ContentMathMLPrinter::PrintSolve(const SolveRValue& node) const {
  return PrintApply(node.MathMLName(), node);
}

CEString ContentMathMLPrinter::PrintImplicitize(const ImplicitizeRValue& node) const {
  return PrintTernary(node);
}

CEString ContentMathMLPrinter::PrintEvaluateAt(const EvaluateAtRValue& node) const {
  const WalkDepthGuard depth;
  SymScalar variable, value;
  if (!node.Point(variable, value)) return Print(*node.Operand1().Node());
  const CEString lambda = XmlElement(
      L"lambda", XmlElement(L"bvar", Print(*variable.Node())) + Print(*node.Operand1().Node()));
  return XmlElement(L"apply", lambda + Print(*value.Node()));
}

CEString ContentMathMLPrinter::PrintIndefiniteIntegral(const IndefiniteIntegralRValue& node) const {
  const WalkDepthGuard depth;
  return ContentMathMLApply(node.MathMLName(), XmlElement(L"bvar", Print(*node.Operand2().Node())) +
                                                   Print(*node.Operand1().Node()));
}

namespace {

// The bound variable, lower and upper limit elements, then the body.
CEString BoundedApply(const ContentMathMLPrinter& printer, const CEString& name,
                      const RValue& node) {
  const WalkDepthGuard depth;
  return ContentMathMLApply(name,
                            XmlElement(L"bvar", printer.Print(*node.Operand2().Node())) +
                                XmlElement(L"lowlimit", printer.Print(*node.Operand3().Node())) +
                                XmlElement(L"uplimit", printer.Print(*node.Operand4().Node())) +
                                printer.Print(*node.Operand1().Node()));
}

}  // namespace

CEString ContentMathMLPrinter::PrintIntegral(const IntegralRValue& node) const {
  return BoundedApply(*this, node.MathMLName(), node);
}

CEString ContentMathMLPrinter::PrintUnevaluatedSum(const UnevaluatedSumRValue& node) const {
  return BoundedApply(*this, node.MathMLName(), node);
}

// ----- Symbol names in the algebra systems and the languages

namespace {

// The systems' spellings of the characters their identifiers cannot hold.
CEString MapleSpelled(const CEString& text) {
  return MapleUnicodeConverter().Convert(text);
}

CEString MuPADSpelled(const CEString& text) {
  return MupadUnicodeConverter().Convert(text);
}

CEString DeriveSpelled(const CEString& text) {
  return DeriveUnicodeConverter().Convert(text);
}

CEString MaximaSpelled(const CEString& text) {
  return MaximaUnicodeConverter().Convert(text);
}

// The languages' identifiers, base "_" subscript with the base spelled as for Maple.
CEString LanguageSubscriptName(const SubscriptName& name) {
  return MapleSpelled(name.Base()) + L"_" + name.Subscript();
}

}  // namespace

CEString MathematicaPrinter::PrintSubscriptName(const SubscriptName& name) const {
  if (Indexed()) return L"Subscript[" + name.Base() + L"," + name.Subscript() + L"]";
  return MapleSpelled(name.Base()) + L"$$" + name.Subscript();
}

CEString MaplePrinter::PrintName(const AbstractName& name) const {
  return MapleSpelled(name.ToStringText());
}

CEString MaplePrinter::PrintSubscriptName(const SubscriptName& name) const {
  return MapleSpelled(name.Base()) +
         (Indexed() ? L"[" + name.Subscript() + L"]" : L"_" + name.Subscript());
}

CEString MuPADPrinter::PrintName(const AbstractName& name) const {
  return MuPADSpelled(name.ToStringText());
}

CEString MuPADPrinter::PrintSubscriptName(const SubscriptName& name) const {
  CEString base = MuPADSpelled(name.Base());
  if (Indexed()) return base + L"[" + name.Subscript() + L"]";
  // An entity spelling `&name;` cannot stand inside an identifier: keep the bare name.
  const std::size_t n = base.size();
  if (n >= 4 && base[0] == L'`' && base[1] == L'&' && base[n - 2] == L';' && base[n - 1] == L'`')
    base = base.substr(2, n - 4);
  return base + L"_" + name.Subscript();
}

CEString DerivePrinter::PrintName(const AbstractName& name) const {
  return DeriveSpelled(name.ToStringText());
}

CEString DerivePrinter::PrintSubscriptName(const SubscriptName& name) const {
  return DeriveSpelled(name.Base()) + (Indexed() ? L" SUB " : L"_") + name.Subscript();
}

CEString MaximaPrinter::PrintName(const AbstractName& name) const {
  return MaximaSpelled(name.ToStringText());
}

CEString MaximaPrinter::PrintSubscriptName(const SubscriptName& name) const {
  return MaximaSpelled(name.Base()) +
         (Indexed() ? L"[" + name.Subscript() + L"]" : L"_" + name.Subscript());
}

CEString NSpirePrinter::PrintSubscriptName(const SubscriptName& name) const {
  if (Indexed()) return name.Base() + L"[" + name.Subscript() + L"]";
  return MapleSpelled(name.Base()) + L"__" + name.Subscript();
}

CEString JavaPrinter::PrintName(const AbstractName& name) const {
  return MapleSpelled(name.ToStringText());
}

CEString JavaPrinter::PrintSubscriptName(const SubscriptName& name) const {
  return LanguageSubscriptName(name);
}

CEString CPrinter::PrintName(const AbstractName& name) const {
  return MapleSpelled(name.ToStringText());
}

CEString CPrinter::PrintSubscriptName(const SubscriptName& name) const {
  return LanguageSubscriptName(name);
}

// ----- Held vectors and points, and the definitions of the algebra systems' programs

CEString NodePrinter::PrintVector(const SymScalar&, const SymScalar&) const {
  throw AlgebraException(AlgebraException::kUnsupportedTarget);
}

CEString NodePrinter::PrintPoint(const SymScalar& x, const SymScalar& y) const {
  return PrintVector(x, y);
}

CEString LinearPrinter::PrintVector(const SymScalar& x, const SymScalar& y) const {
  return L"(" + Print(*x.Node()) + L"," + Print(*y.Node()) + L")";
}

CEString ContentMathMLPrinter::PrintVector(const SymScalar& x, const SymScalar& y) const {
  return XmlElement(L"vector", Print(*x.Node()) + Print(*y.Node()));
}

CEString ContentMathMLPrinter::PrintPoint(const SymScalar& x, const SymScalar& y) const {
  return XmlElement(L"matrix", XmlElement(L"matrixrow", Print(*x.Node()) + Print(*y.Node())));
}

CEString IndexedPrinter::PrintVector(const SymScalar& x, const SymScalar& y) const {
  return PrintComponentProgram(x, y, L"[", L"]");
}

CEString IndexedPrinter::PrintComponentProgram(const SymScalar& x, const SymScalar& y,
                                               const CEString& opening,
                                               const CEString& closing) const {
  CEString text;
  const std::int32_t code = CodeOf(NodeKind::IntermediateVariable);
  if (x.ContainsType(code) || y.ContainsType(code)) {
    // The walk enters each definition before listing its variable, so every variable comes
    // after the ones its definition uses.
    SymScalarList variables;
    SymScalar(new ListRValue(x, y)).CollectIntermediateVariables(variables);
    for (SymScalar* variable = variables.Rewind(); variable; variable = variables.Next()) {
      if (const auto* node = dynamic_cast<const RVIntermediateVariable*>(variable->Node()))
        text += PrintDefinition(*node) + L";\n";
    }
  }
  return text + opening + Print(*x.Node()) + L"," + Print(*y.Node()) + closing;
}

CEString IndexedPrinter::DefinitionStatement(const NodePrinter& printer, const CEString& assignment,
                                             const RVIntermediateVariable& variable) {
  return printer.Print(*variable.NameVariable().Node()) + assignment +
         printer.Print(*variable.Definition().Node());
}

CEString MathematicaPrinter::PrintVector(const SymScalar& x, const SymScalar& y) const {
  return PrintComponentProgram(x, y, L"{", L"}");
}

CEString MathematicaPrinter::PrintDefinition(const RVIntermediateVariable& variable) const {
  return DefinitionStatement(MathematicaPrinter(0), L" = ", variable);
}

CEString MaplePrinter::PrintDefinition(const RVIntermediateVariable& variable) const {
  return DefinitionStatement(MaplePrinter(0), L" := ", variable);
}

CEString MuPADPrinter::PrintDefinition(const RVIntermediateVariable& variable) const {
  return DefinitionStatement(MuPADPrinter(0), L" := ", variable);
}

CEString DerivePrinter::PrintDefinition(const RVIntermediateVariable& variable) const {
  return DefinitionStatement(DerivePrinter(0), L" := ", variable);
}

CEString MaximaPrinter::PrintDefinition(const RVIntermediateVariable& variable) const {
  return DefinitionStatement(MaximaPrinter(0), L" : ", variable);
}

CEString NSpirePrinter::PrintDefinition(const RVIntermediateVariable& variable) const {
  return DefinitionStatement(NSpirePrinter(0), L" := ", variable);
}
