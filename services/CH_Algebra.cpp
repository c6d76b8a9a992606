// The commands of the command language that compute named values and need no engine.
#include "services/CH_Algebra.h"

#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/simplify/ExpressionComparison.h"
#include "engine/simplify/SimplificationPasses.h"

namespace {

// The builders make the bare node of their operation; a value is stored in its normal form,
// so that 2 + 1 is kept as 3.
SymScalar Normalized(const SymScalar& value) {
  return value.Node()->NormalizeDeep();
}

}  // namespace

// Each operation supplies only Combine; resolving, normalizing and storing are shared here. An
// operand that does not resolve returns before StoreResult, so dest keeps its earlier value.
// Number literals arrive truncated: 2.5 and 1.5 are added as 2 + 1 and stored as 3.
void CH_BinaryOperation::Run(znXMLAttributeMap& attributes) {
  SymScalar a, b;
  if (!parser->ResolveValue(attributes[L"src1"], a)) return;
  if (!parser->ResolveValue(attributes[L"src2"], b)) return;
  StoreResult(attributes, Normalized(Combine(a, b)));
}

SymScalar CH_Add::Combine(const SymScalar& a, const SymScalar& b) const {
  return a + b;
}

SymScalar CH_Sub::Combine(const SymScalar& a, const SymScalar& b) const {
  return a - b;
}

SymScalar CH_Mult::Combine(const SymScalar& a, const SymScalar& b) const {
  return a * b;
}

// Integers divide exactly: 7 by 2 is stored as the fraction 7/2, not as 3 or 3.5.
SymScalar CH_Div::Combine(const SymScalar& a, const SymScalar& b) const {
  return a / b;
}

// Equality is algebraic and not textual: x*2 against x+x gives 1, and x+1 against x gives 0.
SymScalar CH_SimplifyExpressionComparison::Combine(const SymScalar& a, const SymScalar& b) const {
  SimplifyExpressionComparison comparison;
  return SymScalar(comparison.AreEqual(a, b) ? 1 : 0);
}

void CH_UnaryFunction::Run(znXMLAttributeMap& attributes) {
  SymScalar x;
  if (!parser->ResolveValue(attributes[L"src"], x)) return;
  StoreResult(attributes, Normalized(Apply(x)));
}

SymScalar CH_Sin::Apply(const SymScalar& x) const {
  return sin(x, false);
}

SymScalar CH_Cos::Apply(const SymScalar& x) const {
  return cos(x, false);
}

SymScalar CH_Sqrt::Apply(const SymScalar& x) const {
  return sqrt(x);
}

void CH_FullSubstituteAndSimplifyMorpher::Run(znXMLAttributeMap& attributes) {
  SymScalar x;
  // LookupVariable rather than ResolveValue, so "5" is accepted only when a variable bears that
  // name.
  if (!parser->LookupVariable(attributes[L"src"], x)) return;
  FullSubstituteAndSimplifyMorpher morpher;
  // The result of the morpher is stored as it comes, without Normalized; a stored x+x becomes x*2.
  StoreResult(attributes, morpher.Morph(x));
}

void CH_SymScalar::Run(znXMLAttributeMap& attributes) {
  const std::wstring& name = attributes[L"name"];
  double value = 0;
  // An empty name or a value that is not a number, such as "two", ends the command before the
  // table is touched.
  if (name.empty() || !ReadCommandNumber(attributes[L"value"], value)) return;
  parser->SetVariable(name, SymScalar(name, ZQReal(value), false));
}
