// Calls by name inside content MathML: a built-in function's node or a user function's application.
#include "engine/markup/ContentMathMLCall.h"

#include "engine/core/SymScalarArithmetic.h"
#include "engine/core/ZQName.h"
#include "engine/core/ZQReal.h"
#include "engine/nodes/FunctionApplication.h"
#include "engine/simplify/DefaultFunctions.h"
#include "engine/simplify/SymFunction.h"
#include "engine/simplify/SymGenericFunction.h"

namespace {

struct BuiltIn {
  const wchar_t* name;
  SymScalar (*build)(const SymScalar&);
};

SymScalar Cos(const SymScalar& x) {
  return cos(x);
}
SymScalar Sin(const SymScalar& x) {
  return sin(x);
}
SymScalar Tan(const SymScalar& x) {
  return tan(x);
}

// The one-argument built-ins of the linear syntax's function-name table.
const BuiltIn kBuiltIns[] = {
    {L"abs", abs},       {L"arccos", acos}, {L"arccosh", acosh}, {L"arcsin", asin},
    {L"arcsinh", asinh}, {L"arctan", atan}, {L"arctanh", atanh}, {L"ceil", ceil},
    {L"cos", Cos},       {L"cosh", cosh},   {L"exp", exp},       {L"floor", floor},
    {L"ln", log},        {L"log", log},     {L"signum", signum}, {L"sin", Sin},
    {L"sinh", sinh},     {L"sqrt", sqrt},   {L"tan", Tan},       {L"tanh", tanh},
};

// Names the linear syntax reserves for its commands and multi-argument forms.
const wchar_t* const kCommands[] = {L"diff",      L"expand",      L"gcd",       L"implicitize",
                                    L"integrate", L"interpolate", L"piecewise", L"simplify",
                                    L"solve",     L"sum",         L"taylor"};

}  // namespace

SymExpression CallContentFunction(const CEString& name, const SymScalar& argument) {
  if (name.empty()) return SymExpression();
  for (const BuiltIn& b : kBuiltIns)
    if (name == b.name) return SymExpression(b.build(argument));
  for (const wchar_t* command : kCommands)
    if (name == command) return SymExpression();
  const SymFunction placeholder =
      DefaultFunction(name, 0, ZQReal(-6.0), ZQReal(6.0), ZQReal(0.0), ZQReal(5.0));
  const SymFunction generic(new SymGenericFunction(ZQName(name), placeholder, false));
  return SymExpression(SymScalar(new FunctionApplication(generic, argument)));
}
