// The values that the rules of the linear syntax build from the values they matched.
#include "engine/parser/AlgebraParserRules.h"

#include <string>
#include <utility>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/AlgebraSystemUnicodeConverter.h"
#include "engine/core/ZQBigInteger.h"
#include "engine/core/ZQReal.h"
#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/ListRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVInteger.h"
#include "engine/nodes/RVReal.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymDerivativeFunction.h"
#include "engine/nodes/SymFunction.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/ZQName.h"
#include "engine/parser/AlgebraParserLexClass.h"
#include "engine/simplify/SymExpressionScalar.h"

namespace linear_syntax {

namespace {

CEString InvalidTokenText(const LinearLexeme& lexeme) {
  return L"SSLex0105e: Invalid token, Line " + std::to_wstring(lexeme.line) + L", Offset " +
         std::to_wstring(lexeme.offset) + L", " + lexeme.text;
}

const FunctionApplication* UserApplication(const SymExpression& value) {
  if (value.IsEmpty() || !value.HoldsScalar()) return nullptr;
  const RValue* node = Scalar(value).Node();
  if (!node || node->TypeCode() != CodeOf(NodeKind::FunctionApplication)) return nullptr;
  return dynamic_cast<const FunctionApplication*>(node);
}

// The run's variable of the same linear text as the new one, which becomes it when it is the
// first.
SymExpression TheVariable(AlgebraParserRun& run, const SymScalar& made) {
  return SymExpression(run.variables.emplace(made.AsString(15), made).first->second);
}

}  // namespace

void Reject(AlgebraParserRun& run, std::int32_t error) {
  if (run.error != 0) return;
  run.error = error;
  switch (error) {
    case AlgebraParser::kErrorSyntax:
      run.errorText = L"SSYacc0105e: Error token failed, no valid token";
      break;
    case AlgebraParser::kErrorRejected:
      run.errorText = L"SSYacc0102e: Parse failed, invalid table";
      break;
    case AlgebraParser::kErrorTooDeep: run.errorText = L"Expression nested too deeply"; break;
    default: break;
  }
}

AlgebraParserYaccClass::symbol_type yylex(AlgebraParserRun& run) {
  using Parser = AlgebraParserYaccClass;
  // A pasted text may hold a million tokens: the parse stops on a cancel like any computation.
  AlgebraCancel::CheckCancel();
  LinearLexeme lexeme = run.lexer.Next();
  switch (lexeme.token) {
    case LinearToken::End: return Parser::make_YYEOF();
    case LinearToken::Invalid:
      if (run.error == 0) {
        run.error = AlgebraParser::kErrorInvalidToken;
        run.errorText = InvalidTokenText(lexeme);
      }
      return Parser::make_YYerror();
    case LinearToken::TooDeep:
      Reject(run, AlgebraParser::kErrorTooDeep);
      return Parser::make_YYerror();
    case LinearToken::Integer: return Parser::make_INTEGER(std::move(lexeme.text));
    case LinearToken::Number: return Parser::make_NUMBER(std::move(lexeme.text));
    case LinearToken::Identifier: return Parser::make_IDENT(std::move(lexeme.text));
    case LinearToken::And: return Parser::make_AND();
    case LinearToken::Or: return Parser::make_OR();
    case LinearToken::Not: return Parser::make_NOT();
    case LinearToken::Plus: return Parser::make_PLUS();
    case LinearToken::Minus: return Parser::make_MINUS();
    case LinearToken::Times: return Parser::make_TIMES();
    case LinearToken::Divide: return Parser::make_DIVIDE();
    case LinearToken::Power: return Parser::make_POWER();
    case LinearToken::Equal: return Parser::make_EQUAL();
    case LinearToken::Inequality: return Parser::make_INEQUALITY(std::move(lexeme.text));
    case LinearToken::Comma: return Parser::make_COMMA();
    case LinearToken::OpenParen: return Parser::make_LPAREN();
    case LinearToken::CloseParen: return Parser::make_RPAREN();
    case LinearToken::OpenBracket: return Parser::make_LBRACKET();
    case LinearToken::CloseBracket: return Parser::make_RBRACKET();
    case LinearToken::ListOpen: return Parser::make_LIST_OPEN();
    case LinearToken::ListClose: return Parser::make_LIST_CLOSE();
    case LinearToken::Semicolon: return Parser::make_SEMICOLON();
    case LinearToken::Prime: return Parser::make_PRIME();
    case LinearToken::Inverse: return Parser::make_TI_INVERSE();
    case LinearToken::Sqrt: return Parser::make_SQRT();
    case LinearToken::Exp: return Parser::make_EXP();
    case LinearToken::Diff: return Parser::make_DIFF();
  }
  return Parser::make_YYerror();
}

SymScalar Scalar(const SymExpression& value) {
  if (value.IsEmpty()) return SymScalar(static_cast<RValue*>(nullptr));
  return value.Object()->AsScalar();
}

std::int32_t RelationKind(const CEString& text) {
  if (text == L"<") return 0;
  if (text == L"<=" || text == L"\u2264") return 1;
  if (text == L">=" || text == L"\u2265") return 2;
  return 3;
}

SymExpression EmptyList() {
  return SymExpression(SymScalar(new ListRValue(SymScalarList())));
}

SymExpression IdentifierValue(AlgebraParserRun& run, const CEString& text) {
  if (text == L"\u03C0" || text == L"Pi" || text == L"pi") return SymExpression(Pi());
  const CEString name = DeriveUnicodeConverter().ConvertBack(text);
  return TheVariable(run, SymScalar(name, ZQReal(0), false));
}

SymExpression SubscriptedVariable(AlgebraParserRun& run, const CEString& base,
                                  const SymExpression& subscript) {
  const ZQName name(base, Scalar(subscript).AsString(15));
  return TheVariable(run, SymScalar(new RVVariable(name, ZQReal(0))));
}

SymExpression NumberValue(const CEString& text) {
  if (text == L"0") return SymExpression(SymScalar(0));
  return SymExpression(SymScalar(new RVReal(ZQReal(text))));
}

SymExpression IntegerValue(const CEString& text) {
  ZQBigInteger value;
  value.FromString(text);
  return SymExpression(SymScalar(new RVInteger(value)));
}

SymExpression ChainedComparison(const SymExpression& a, const CEString& first,
                                const SymExpression& b, const CEString& second,
                                const SymExpression& c) {
  const SymScalar middle = Scalar(b);
  return SymExpression(MakeAnd(MakeInequality(Scalar(a), middle, RelationKind(first)),
                               MakeInequality(middle, Scalar(c), RelationKind(second))));
}

SymExpression DummyArgument() {
  return SymExpression(SymScalar(CEString(L"DUMMY_VAR"), ZQReal(0), false));
}

SymExpression Differentiated(const SymExpression& application) {
  const FunctionApplication* node = UserApplication(application);
  if (!node) return SymExpression();
  const SymFunction derivative(new SymDerivativeFunction(node->Function()));
  return SymExpression(SymScalar(new FunctionApplication(derivative, node->Operand1())));
}

SymExpression ApplyPrimed(const SymExpression& primed, const SymExpression& arguments) {
  const FunctionApplication* node = UserApplication(primed);
  if (!node) return SymExpression();
  const SymScalar list = Scalar(arguments);
  const SymScalar first =
      list.Node()->TypeCode() == CodeOf(NodeKind::List) ? list.Node()->Operand1() : list;
  return SymExpression(SymScalar(new FunctionApplication(node->Function(), first)));
}

}  // namespace linear_syntax
