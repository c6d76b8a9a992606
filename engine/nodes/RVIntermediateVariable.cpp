// Intermediate variables: value, printing, calculus, substitution memo and stream body.
#include "engine/nodes/RVIntermediateVariable.h"

#include <memory>

#include "engine/core/AlgebraCancel.h"
#include "engine/core/WriteStamp.h"
#include "engine/core/ZQReadFile.h"
#include "engine/core/ZQWriteFile.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/MathLayoutBuilder.h"
#include "engine/nodes/NameGenerator.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/ZQName.h"

namespace {

const RVVariable* AsUserVariable(const RValue* node) {
  if (!node || !node->IsUserVariable()) return nullptr;
  return dynamic_cast<const RVVariable*>(node);
}

// A new intermediate variable named by a new variable of the name with value 0.
SymScalar NamedIntermediate(const ZQName& name, const SymScalar& definition) {
  SymScalar nameVariable(new RVVariable(name, ZQReal(0.0)));
  return SymScalar(new RVIntermediateVariable(nameVariable, definition, 0));
}

}  // namespace

RVIntermediateVariable::RVIntermediateVariable() = default;

RVIntermediateVariable::RVIntermediateVariable(const SymScalar& nameVariable,
                                               const SymScalar& definition, std::int32_t marker)
    : nameVariable_(nameVariable), definition_(definition), marker_(marker) {}

RVIntermediateVariable::RVIntermediateVariable(const CEString& name, const SymScalar& definition)
    : nameVariable_(new RVVariable(ZQName(name), definition.Value()), definition.Value()),
      definition_(definition) {}

RVIntermediateVariable::~RVIntermediateVariable() = default;

NameGenerator* RVIntermediateVariable::DefaultNameGenerator() {
  return NameGenerator::Installed();
}

const RVVariable* RVIntermediateVariable::NamedVariable() const {
  return AsUserVariable(nameVariable_.Node());
}

void RVIntermediateVariable::Write(ZQWriteFile& out) const {
  RValue::Write(out);
  out.WriteInt(bound_ ? 1 : 0);
  out.WriteInt(marker_);
  nameVariable_.Write(out);
  definition_.Write(out);
}

void RVIntermediateVariable::Read(ZQReadFile& in) {
  RValue::Read(in);
  bound_ = in.ReadInt() != 0;
  marker_ = in.ReadInt() != 0 ? 1 : 0;
  if (in.Failed()) return;
  nameVariable_.Read(in);
  if (in.Failed()) return;
  definition_.Read(in);
}

std::int32_t RVIntermediateVariable::TypeCode() const {
  return CodeOf(NodeKind::IntermediateVariable);
}

int RVIntermediateVariable::Precedence() const {
  return PrecedenceOf(NodeKind::IntermediateVariable);
}

ZQReal RVIntermediateVariable::ComputeValue() const {
  return bound_ ? boundValue_.Node()->ComputeValue() : definition_.Value();
}

void RVIntermediateVariable::RefreshCachedValue() const {
  if (bound_)
    SetCachedValue(boundValue_.Node()->ComputeValue());
  else
    SetCachedValue(definition_.Node()->CurrentValue());
}

CEString RVIntermediateVariable::PrintThrough(const NodePrinter& printer) const {
  return printer.PrintIntermediateVariable(*this);
}

SymScalar RVIntermediateVariable::Derivative(const SymScalar& variable) const {
  if (bound_ || ConstantFlag() == kConstant) return SymScalar(0);
  if (variable.Node() == this) return SymScalar(1);
  const RVVariable* by = AsUserVariable(variable.Node());
  const RVVariable* named = NamedVariable();
  if (!by || !named) {
    // The intermediate variable disappears into the derivative of its definition.
    return definition_.Node()->Derivative(variable);
  }
  const SymScalar derivative = definition_.Node()->Derivative(variable);
  if (NameGenerator* generator = DefaultNameGenerator())
    return NamedIntermediate(generator->NewName(), derivative);
  return NamedIntermediate(ZQName(named->Name()->DerivativeBy(by->Name())), derivative);
}

SymScalar RVIntermediateVariable::Substitute(const SymScalar& variable,
                                             const SymScalar& replacement, bool) const {
  if (bound_) return boundValue_;
  if (ConstantFlag() == kConstant) return Self();
  if (memoValid_) return memo_;
  if (variable.Node() == this) return replacement;

  SymScalar nameVariable = nameVariable_;
  if (const RVVariable* named = NamedVariable()) {
    ZQName name = named->Name();
    const RVVariable* from = AsUserVariable(variable.Node());
    const RVVariable* to = AsUserVariable(replacement.Node());
    const bool renamed = from && to && name->Rename(from->Name(), to->Name());
    if (!renamed) {
      if (NameGenerator* generator = DefaultNameGenerator())
        name = generator->NewName();
      else
        name = ZQName(std::make_unique<IndexedName>(named->Name(), renameCounter_));
      ++renameCounter_;
    }
    nameVariable = SymScalar(new RVVariable(name, ZQReal(0.0)));
  }
  const SymScalar definition = definition_.Node()->Substitute(variable, replacement, true);
  memo_ = SymScalar(new RVIntermediateVariable(nameVariable, definition, 0));
  memoValid_ = true;
  return memo_;
}

ZQReal RVIntermediateVariable::Evaluate(const SymScalar& variable, const ZQReal& value) const {
  if (bound_) return boundValue_.Node()->ComputeValue();
  if (variable.Node() == this) return value;
  return definition_.Node()->Evaluate(variable, value);
}

SymScalar RVIntermediateVariable::Normalize() const {
  return bound_ ? boundValue_.Node()->Normalize() : Self();
}

bool RVIntermediateVariable::IsZero() const {
  return bound_ && boundValue_.Node()->IsZero();
}

bool RVIntermediateVariable::IsEvenRoot() const {
  return definition_.Node()->IsEvenRoot();
}

void RVIntermediateVariable::BindValue(const SymScalar& value) {
  SymScalar normalized = value.Node()->NormalizeDeep();
  WriteStamp::Note(this);
  boundValue_ = normalized;
  bound_ = true;
}

void RVIntermediateVariable::Unbind() {
  WriteStamp::Note(this);
  bound_ = false;
  RefreshCachedValue();
}

void RVIntermediateVariable::ForEachOperand(SymScalarFunctional& functional) {
  if (!functional.EntersIntermediateVariables()) return;
  AlgebraCancel::CheckCancel();
  functional.Visit(definition_);
}

CompareResult RVIntermediateVariable::CompareKinds(const RValue& other) const {
  if (other.TypeCode() == CodeOf(NodeKind::IntermediateVariable)) {
    if (const auto* intermediate = dynamic_cast<const RVIntermediateVariable*>(&other))
      return CanonicalComparison().compare(*nameVariable_.Node(),
                                           *intermediate->nameVariable_.Node());
  }
  return RValue::CompareKinds(other);
}

SymScalar RVIntermediateVariable::Operand1() const {
  return nameVariable_;
}

SymScalar RVIntermediateVariable::Operand2() const {
  return definition_;
}

bool RVIntermediateVariable::IsVariable() const {
  return true;
}

bool RVIntermediateVariable::AsRationalMultipleOfPi(std::int16_t& numerator,
                                                    std::int16_t& denominator) const {
  return bound_ && boundValue_.Node()->AsRationalMultipleOfPi(numerator, denominator);
}

SymScalar RVIntermediateVariable::DeepCopy() const {
  SymScalar nameVariable = nameVariable_;
  nameVariable.DeepCopy();
  SymScalar definition = definition_;
  definition.DeepCopy();
  return SymScalar(new RVIntermediateVariable(nameVariable, definition, 0));
}

void RVIntermediateVariable::UpdateConstantFlag(const SymScalar& variable) const {
  if (bound_) {
    SetConstantFlag(kConstant);
    return;
  }
  // Computed once per pass: a shared definition is asked only at the first arrival.
  if (ConstantFlag() != kConstantUnknown) return;
  if (variable.Node() == this) {
    SetConstantFlag(kDependsOnVariable);
    return;
  }
  const RValue* definition = definition_.Node();
  definition->UpdateConstantFlag(variable);
  SetConstantFlag(definition->ConstantFlag());
}

SymScalar* RVIntermediateVariable::IntermediateDefinitionHandle() {
  return &definition_;
}

SymScalar* RVIntermediateVariable::IntermediateNameHandle() {
  return &nameVariable_;
}

CEString RVIntermediateVariable::PrintDefinitionWith(CodeGenerator& generator) const {
  return nameVariable_.Node()->PrintWith(generator) + generator.EqualsOperator() +
         definition_.Node()->PrintWith(generator);
}

MUIObjectPtr RVIntermediateVariable::DefinitionLayout(const MathLayoutOptions& options) const {
  return MathLayoutBuilder(options).Definition(*this);
}

void RVIntermediateVariable::TransformDefinition(
    const std::function<SymScalar(const SymScalar&)>& transform) {
  SymScalar transformed = transform(definition_);
  definition_ = transformed;
}

void RVIntermediateVariable::NormalizeDefinition() {
  SymScalar normalized = definition_.Node()->NormalizeDeep();
  definition_ = normalized;
}

void RVIntermediateVariable::ClearSubstitutionMemo() {
  memoValid_ = false;
  // The memo may hold a large tree, or one that refers back to this node.
  memo_ = SymScalar();
}

RVIntermediateVariableForFunctionExport::RVIntermediateVariableForFunctionExport(
    const SymScalar& nameVariable, const SymScalar& definition, const SymScalar& companion)
    : RVIntermediateVariable(nameVariable, definition, 0), companion_(companion) {}

RVIntermediateVariableForFunctionExport::~RVIntermediateVariableForFunctionExport() = default;

CEString RVIntermediateVariableForFunctionExport::PrintDefinitionWith(
    CodeGenerator& generator) const {
  CodeIndent writer;
  generator.WriteVariableFunction(NameVariable().Node()->PrintWith(generator), Definition(),
                                  companion_, writer);
  return writer.text;
}
