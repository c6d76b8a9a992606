// The scalar as a held value.
#include "engine/simplify/SymExpressionScalar.h"

#include "engine/layout/MUIObject.h"
#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/DegreeTrigsToRadianTrigsFunctional.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/simplify/SymExpression.h"

CEString SymExpressionScalar::PrintThrough(const NodePrinter& printer) const {
  return printer.Print(*scalar_.Node());
}

CEString SymExpressionScalar::WriteCode(CodeGenerator& generator, const CEString& name) const {
  return generator.WriteExpressionText(name, scalar_);
}

CEString SymExpressionScalar::DecorateMathMLContent(const CEString& content,
                                                    const MathMLContentOptions& options) const {
  SymScalarList variables;
  scalar_.CollectIntermediateVariables(variables);
  if (variables.IsEmpty()) return content;
  CEString result = content;
  for (SymScalar* variable = variables.Rewind(); variable; variable = variables.Next()) {
    const auto* node = dynamic_cast<const RVIntermediateVariable*>(variable->Node());
    if (!node) continue;
    result += MathMLApply(XmlEmptyElement(L"eq") + node->PrintMathMLContent(options) +
                          node->Definition().ToMathMLContent(options));
  }
  return XmlElement(L"list", result);
}

MUIObjectPtr SymExpressionScalar::ToMUIObject(const MathLayoutOptions& options) const {
  return scalar_.Node()->ToMathLayout(options);
}

SymExpressionKind SymExpressionScalar::Kind() const {
  return SymExpressionKind::Scalar;
}

SymExpression SymExpressionScalar::NormalizeDeep() const {
  return SymExpression(scalar_.Node()->NormalizeDeep());
}

SymExpression SymExpressionScalar::Substitute(const SymScalar& what, const SymScalar& with,
                                              bool flag) const {
  SymScalar result;
  scalar_.Substitute(result, what, with, flag);
  return SymExpression(result);
}

SymExpression SymExpressionScalar::NumericValue() const {
  return SymExpression(SymScalar(scalar_.Node()->ComputeValue()));
}

SymScalar SymExpressionScalar::AsScalar() const {
  return scalar_;
}

std::unique_ptr<SymExpressionObject> SymExpressionScalar::Clone() const {
  return std::make_unique<SymExpressionScalar>(scalar_);
}

void SymExpressionScalar::CopyTree() {
  scalar_.CopyTree();
}

void SymExpressionScalar::Read(ZQReadFile& in) {
  scalar_.Read(in);
}

void SymExpressionScalar::Write(ZQWriteFile& out) const {
  WriteScalar(out, scalar_);
}

void SymExpressionScalar::ZeroIndexes() const {
  scalar_.ZeroIndexes();
}

void SymExpressionScalar::CollectVariables(OrderedSymScalarList& list) const {
  scalar_.CollectVariables(list);
}

SymExpression SymExpressionScalar::RadianTrigsToDegreeTrigs() const {
  return SymExpression(::RadianTrigsToDegreeTrigs(scalar_));
}

SymExpression SymExpressionScalar::DegreeTrigsToRadianTrigs() const {
  return SymExpression(::DegreeTrigsToRadianTrigs(scalar_));
}

SymExpression SymExpressionScalar::FullSubstituteAndSimplify(const SimplifyOptions& options) const {
  return SymExpression(scalar_.FullSubstituteAndSimplify(options));
}

void SymExpressionScalar::UseVariableInstance(const SymScalar& variable) {
  scalar_.UseVariableInstance(variable);
}
