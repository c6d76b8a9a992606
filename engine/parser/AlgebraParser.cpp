// The parser object of the linear syntax: function-name table, calls by name, error numbers.
#include "engine/parser/AlgebraParser.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/AlgebraException.h"
#include "engine/core/ZQReal.h"
#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/FunctionDefinition.h"
#include "engine/nodes/InterpolationFunction.h"
#include "engine/nodes/ListRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodeMakers.h"
#include "engine/nodes/PiecewiseRValue.h"
#include "engine/nodes/SymFunction.h"
#include "engine/nodes/SymGenericFunction.h"
#include "engine/nodes/SymInterpolateFunction.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/ZQName.h"
#include "engine/parser/AlgebraParserGrammar.hpp"
#include "engine/parser/AlgebraParserLexClass.h"
#include "engine/parser/AlgebraParserRules.h"
#include "engine/parser/LinearSyntaxNodes.h"
#include "engine/simplify/DefaultFunctions.h"
#include "engine/simplify/SymExpressionScalar.h"

namespace {

// Kind of a user (generic) function body.
constexpr std::int32_t kGenericFunctionKind = 3;

// The items of a call's argument list; a value that is not a list is its only item.
std::vector<SymScalar> ArgumentItems(const SymExpression& arguments) {
  std::vector<SymScalar> items;
  const SymScalar value = linear_syntax::Scalar(arguments);
  if (!value.Node()) return items;
  const auto* list = dynamic_cast<const ListRValue*>(value.Node());
  if (list && value.Node()->TypeCode() == CodeOf(NodeKind::List)) {
    SymScalarListIterator it(list->Operands());
    for (SymScalar* item = it.First(); item; item = it.Next()) items.push_back(*item);
  } else {
    items.push_back(value);
  }
  return items;
}

// The k-th item from 1; beyond the end, the integer 0.
SymScalar Item(const std::vector<SymScalar>& items, std::size_t k) {
  return k >= 1 && k <= items.size() ? items[k - 1] : SymScalar(0);
}

bool IsList(const SymScalar& value) {
  return value.Node() && value.Node()->TypeCode() == CodeOf(NodeKind::List);
}

std::vector<SymScalar> ListItems(const SymScalar& list) {
  return ArgumentItems(SymExpression(list));
}

SymExpression Held(const SymScalar& node) {
  return SymExpression(node);
}

// The pieces of a piecewise call, or an empty value when an argument is malformed.
SymExpression BuildPiecewise(const std::vector<SymScalar>& arguments) {
  if (arguments.size() < 2) return SymExpression();
  SymScalarList pieces;
  for (const SymScalar& argument : arguments) {
    if (!IsList(argument)) continue;
    const std::vector<SymScalar> items = ListItems(argument);
    if (!items.empty() && items[0].Node()->IsLogical()) return SymExpression();
    if (items.size() == 1) continue;
    if (items.size() != 2) return SymExpression();
    const SymScalar& value = items[0];
    const SymScalar& condition = items[1];
    if (condition.Node()->IsLogical()) {
      pieces.Append(SymScalar(new PieceRValue(value, condition)));
    } else if (condition.AsString(15) == L"otherwise") {
      pieces.Append(SymScalar(new OtherwiseRValue(value)));
    } else {
      return SymExpression();
    }
  }
  return SymExpression(SymScalar(new PiecewiseRValue(pieces)));
}

SymExpression BuildInterpolation(const std::vector<SymScalar>& arguments) {
  if (arguments.size() != 2 || !IsList(arguments[0])) return SymExpression();
  const std::vector<SymScalar> points = ListItems(arguments[0]);
  // Only a table of at least two (x, y) pairs interpolates; anything else is refused.
  if (points.size() < 4 || points.size() % 2 != 0) return SymExpression();
  SymScalarList items;
  for (const SymScalar& point : points) items.Append(point);
  const SymFunction table(new SymInterpolateFunction(items));
  return SymExpression(SymScalar(new InterpolationFunction(table, arguments[1])));
}

// An equation f(x) = body whose left side applies a user function to a variable defines that
// function; any other value is returned as it is.
SymExpression DefineFunction(const SymExpression& value) {
  const SymScalar equation = linear_syntax::Scalar(value);
  const SymScalar head = equation.Node()->Operand1();
  if (!head.Node() || head.Node()->TypeCode() != CodeOf(NodeKind::FunctionApplication))
    return value;
  const auto* application = dynamic_cast<const FunctionApplication*>(head.Node());
  if (!application) return value;
  const SymFunction& function = application->Function();
  if (function.IsEmpty() || function->Kind() != kGenericFunctionKind) return value;
  const SymScalar argument = application->Operand1();
  if (!argument.Node() || argument.Node()->TypeCode() != CodeOf(NodeKind::Variable)) return value;

  SymScalar variable = argument;
  variable.CopyTree();
  const SymFunction body(new SymFunctionBody(equation.Node()->Operand2(), variable));
  function->Define(body);
  return SymExpression(
      SymScalar(new FunctionDefinition(SymScalar(new FunctionApplication(function, argument)),
                                       SymScalar(new FunctionApplication(body, argument)))));
}

}  // namespace

AlgebraParser::AlgebraParser(int genericFunctions) : genericFunctions_(genericFunctions != 0) {
  functionNames_ = {
      {L"cos", kCos},
      {L"sin", kSin},
      {L"tan", kTan},
      {L"arccos", kArccos},
      {L"arcsin", kArcsin},
      {L"arctan", kArctan},
      {L"sqrt", kSqrt},
      {L"cosh", kCosh},
      {L"sinh", kSinh},
      {L"tanh", kTanh},
      {L"arccosh", kArccosh},
      {L"arcsinh", kArcsinh},
      {L"arctanh", kArctanh},
      {L"abs", kAbs},
      {L"signum", kSignum},
      {L"exp", kExp},
      {L"log", kLog},
      {L"ln", kLog},
      {L"expand", kExpand},
      {L"gcd", kGcd},
      {L"simplify", kSimplify},
      {L"diff", kDiff},
      {L"implicitize", kImplicitize},
      {L"solve", kSolve},
      {L"piecewise", kPiecewise},
      {L"integrate", kIntegrate},
      {L"sum", kSum},
      {L"floor", kFloor},
      {L"ceil", kCeil},
      {L"taylor", kTaylor},
      {L"interpolate", kInterpolate},
  };
}

SymFunction AlgebraParser::MakePlaceholderFunction(const CEString& name) {
  return DefaultFunction(name, 0, ZQReal(-6), ZQReal(6), ZQReal(0), ZQReal(5));
}

SymExpression AlgebraParser::BuildCall(const CEString& name, const SymExpression& arguments) const {
  const std::vector<SymScalar> items = ArgumentItems(arguments);
  if (items.empty()) return SymExpression();
  const std::size_t n = items.size();
  const SymScalar& first = items[0];
  const SymScalar second = Item(items, 2);

  const auto found = functionNames_.find(name);
  if (found == functionNames_.end()) {
    if (!genericFunctions_) return SymExpression();
    const SymFunction function(
        new SymGenericFunction(ZQName(name), MakePlaceholderFunction(name), false));
    return SymExpression(SymScalar(new FunctionApplication(function, first)));
  }

  using namespace linear_syntax;
  switch (found->second) {
    case kCos: return SymExpression(cos(first));
    case kSin: return SymExpression(sin(first));
    case kTan: return SymExpression(tan(first));
    case kArccos: return SymExpression(acos(first));
    case kArcsin: return SymExpression(asin(first));
    case kArctan: return SymExpression(n >= 2 ? atan2(first, second) : atan(first));
    case kSqrt: return SymExpression(sqrt(first));
    case kCosh: return SymExpression(cosh(first));
    case kSinh: return SymExpression(sinh(first));
    case kTanh: return SymExpression(tanh(first));
    case kArccosh: return SymExpression(acosh(first));
    case kArcsinh: return SymExpression(asinh(first));
    case kArctanh: return SymExpression(atanh(first));
    case kAbs: return SymExpression(abs(first));
    case kSignum: return SymExpression(signum(first));
    case kExp: return SymExpression(exp(first));
    case kLog: return SymExpression(log(first));
    case kExpand: return Held(MakeExpand(first));
    case kGcd: return Held(MakeGCD(Item(items, 1), Item(items, 2)));
    case kSimplify: return Held(MakeSimplify(first));
    case kDiff: return Held(MakeDerivative(first, second));
    case kImplicitize: return Held(MakeImplicitize(Item(items, 1), Item(items, 2), Item(items, 3)));
    case kSolve: return Held(MakeSolve(Item(items, 1), Item(items, 2), ZQReal(1.0)));
    case kPiecewise: return BuildPiecewise(items);
    case kIntegrate:
      if (n == 2 || n == 3) return Held(MakeIndefiniteIntegral(items[0], items[1]));
      if (n == 4) return Held(MakeIntegral(items[0], items[1], items[2], items[3]));
      return SymExpression();
    case kSum: {
      if (n != 3) return SymExpression();
      const RValue* range = items[1].Node();
      return Held(MakeUnevaluatedSum(items[0], range->Operand1(), range->Operand2(), items[2]));
    }
    case kFloor: return SymExpression(floor(first));
    case kCeil: return SymExpression(ceil(first));
    case kInterpolate: return BuildInterpolation(items);
    case kTaylor:
    default: return SymExpression();
  }
}

SymExpression AlgebraParser::ParseStatement(const CEString& text) {
  AlgebraParserLexClass lexer(text);
  linear_syntax::AlgebraParserRun run{*this, lexer, SymExpression(), 0, CEString(), 0, {}};
  linear_syntax::AlgebraParserYaccClass parser(run);
  const int failed = parser.parse();
  // A long text names thousands of variables; freeing them one by one lets a cancel in.
  for (std::uint32_t freed = 0; !run.variables.empty(); ++freed) {
    if ((freed & 1023u) == 0) AlgebraCancel::CheckCancel();
    run.variables.erase(run.variables.begin());
  }
  if (failed != 0 || run.error != 0) {
    // A parse that stops without a recorded cause is a syntax error.
    if (run.error == 0) linear_syntax::Reject(run, kErrorSyntax);
    errorNumber_ = run.error;
    errorText_ = run.errorText;
    return SymExpression();
  }
  return std::move(run.value);
}

SymExpression AlgebraParser::Parse(const CEString& text, bool normalize) {
  errorNumber_ = 0;
  SymExpression value;
  try {
    value = ParseStatement(text);
    if (errorNumber_ == 0 && !value.IsEmpty()) {
      if (value.HoldsScalar() &&
          linear_syntax::Scalar(value).Node()->TypeCode() == CodeOf(NodeKind::Equal))
        value = DefineFunction(value);
      if (normalize) value = value.Object()->NormalizeDeep();
    }
  } catch (const AlgebraException& e) {
    // A tree too deep for the engine's walks, or an expansion too large: the text is refused.
    value.Clear();
    if (e.Code() == AlgebraException::kTooDeep) {
      errorNumber_ = kErrorTooDeep;
      errorText_ = L"Expression nested too deeply";
    } else if (e.Code() == AlgebraException::kTooLarge) {
      // The guard's own reason, not a parse failure the text does not have.
      errorNumber_ = kErrorRejected;
      errorText_ = L"Expression too large to compute";
    } else {
      errorNumber_ = kErrorRejected;
      errorText_ = L"SSYacc0102e: Parse failed, invalid table";
    }
  }
  if (errorNumber_ == 0 && value.IsEmpty()) {
    // A parse that ends without a value failed: it never reports success.
    errorNumber_ = kErrorRejected;
    errorText_ = L"SSYacc0102e: Parse failed, invalid table";
  }
  if (errorNumber_ != 0) return SymExpression(MakeErrorNode(errorNumber_));
  return value;
}
