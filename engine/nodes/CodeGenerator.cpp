// The code generator base: the neutral texts every target starts from, its line writer and the
// layouts of expressions, functions, procedures and vector programs.
#include "engine/nodes/CodeGenerator.h"

#include <unordered_set>

#include "engine/core/AlgebraException.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/ListRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SimplifierHooks.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/nodes/UnaryRValue.h"

namespace {

constexpr int kHelperDigits = 4;
constexpr int kListDigits = 15;

bool IsUserVariable(const SymScalar& scalar) {
  const std::int32_t code = scalar.Node()->TypeCode();
  return code == CodeOf(NodeKind::Variable) || code == CodeOf(NodeKind::StringDimensionVariable);
}

bool HoldsIntermediate(const SymScalar& scalar) {
  return scalar.ContainsType(CodeOf(NodeKind::IntermediateVariable));
}

// Prints each operand it is handed through the generator; it rewrites nothing.
class OperandPrinter : public SymScalarFunctional {
 public:
  explicit OperandPrinter(CodeGenerator& generator) : printer_(generator) {}

  void Apply(SymScalar& operand) override {
    text += printer_.Print(*operand.Node());
    lastCode = operand.Node()->TypeCode();
  }

  CEString text;
  std::int32_t lastCode = 0;

 private:
  const GeneratorPrinter printer_;
};

// The indexes of sums and the variables of integrals: bound inside their node, so never a
// parameter of the code around it.
class BoundVariables : public SymScalarFunctional {
 public:
  void Apply(SymScalar& operand) override { Walk(*operand.Node()); }

  void Walk(const RValue& node) {
    const WalkDepthGuard depth;
    const std::int32_t code = node.TypeCode();
    if (code == CodeOf(NodeKind::UnevaluatedSum) || code == CodeOf(NodeKind::Integral))
      bound.Append(node.Operand2());
    if (code == CodeOf(NodeKind::IntermediateVariable)) {
      // Once each: named values that build on each other (a formula's corners) would be walked
      // again along every path to them.
      if (!named.insert(&node).second) return;
      Walk(*static_cast<const RVIntermediateVariable&>(node).Definition().Node());
      return;
    }
    // The walk hands out operand handles for rewriting; this one only reads them.
    const_cast<RValue&>(node).ForEachOperand(*this);
  }

  SymScalarList bound;
  std::unordered_set<const RValue*> named;
};

// The intermediate variables that the code around helper functions uses: those met outside
// the summands and integrands, which the helpers define for themselves.
class VariablesOutsideHelpers : public SymScalarFunctional {
 public:
  void Apply(SymScalar& operand) override { Walk(operand); }

  void Walk(const SymScalar& scalar) {
    const WalkDepthGuard depth;
    const RValue& node = *scalar.Node();
    const std::int32_t code = node.TypeCode();
    if (code == CodeOf(NodeKind::UnevaluatedSum) || code == CodeOf(NodeKind::Integral)) {
      Walk(node.Operand3());
      Walk(node.Operand4());
      return;
    }
    if (code == CodeOf(NodeKind::IntermediateVariable)) {
      if (met.ContainsNode(scalar)) return;
      met.Append(scalar);
      Walk(static_cast<const RVIntermediateVariable&>(node).Definition());
      return;
    }
    // The walk hands out operand handles for rewriting; this one only reads them.
    const_cast<RValue&>(node).ForEachOperand(*this);
  }

  OrderedSymScalarList met;
};

}  // namespace

const CEString StatementIndent = L"    ";

void CodeIndent::WriteLine(const CEString& line) {
  for (std::int32_t k = 0; k < level; ++k) text += unit;
  text += line;
  text += L"\n";
}

void CodeIndent::NewLine() {
  text += L"\n";
}

void CodeIndent::PrependOutputOf(const CodeIndent& other) {
  text = other.text + text;
}

CodeGenerator::~CodeGenerator() = default;

CEString CodeGenerator::ListLiteral(const SymScalarList& list) {
  CEString text(1, ListOpenChar());
  SymScalarListIterator items(list);
  const SymScalar* item = items.First();
  while (item) {
    text += item->Node()->PrintLinear(kListDigits);
    item = items.Next();
    if (item) text += L", ";
  }
  return text + CEString(1, ListCloseChar());
}

void CodeGenerator::VectorComponentVariables(const CEString& name, const SymScalar& x,
                                             const SymScalar& y, CodeIndent& writer) {
  const RVIntermediateVariable nameX(ComponentName(name, L"x"), x);
  const RVIntermediateVariable nameY(ComponentName(name, L"y"), y);
  WriteIntermediateDefinition(nameX, writer);
  WriteIntermediateDefinition(nameY, writer);
}

std::int32_t CodeGenerator::WriteProgram(const CEString& name, const SymScalar& x,
                                         const SymScalar& y, CodeIndent& writer) {
  parameterIndent = L"     ";
  SymScalarList outputs;
  outputs.Append(SymScalar(new RVIntermediateVariable(ComponentName(name, L"x"), x)));
  outputs.Append(SymScalar(new RVIntermediateVariable(ComponentName(name, L"y"), y)));
  SymScalarList inputs;
  SymScalarList locals;
  const std::int32_t status = CollectIntermediateVariables(outputs, inputs, locals);
  if (status != 0) return status;
  WriteProcedureHeader(name, outputs, inputs, locals, writer);
  WriteIntermediateDefinitions(locals, writer);
  WriteIntermediateDefinitions(outputs, writer);
  EndProcedure(name, outputs, writer);
  return 0;
}

std::int32_t CodeGenerator::WriteScalar(const CEString& name, const SymScalar& scalar,
                                        CodeIndent& writer) {
  SymScalarList inputs;
  return WriteScalarFunction(name, scalar, inputs, writer);
}

CEString CodeGenerator::IndexOpen() {
  return L"[";
}

CEString CodeGenerator::IndexClose() {
  return L"]";
}

std::int32_t CodeGenerator::FirstIndex() {
  return 0;
}

CEString CodeGenerator::IndexedName(const CEString& name, std::int32_t index) {
  return name + IndexOpen() + std::to_wstring(index) + IndexClose();
}

void CodeGenerator::WriteParameterList(const SymScalarList& inputs, const SymScalarList& outputs,
                                       CodeIndent& writer) {
  const bool outputsFollow = outputs.Count() > 0;
  SymScalarListIterator in(inputs);
  for (const SymScalar* item = in.First(); item;) {
    const SymScalar* next = in.Next();
    WriteInputParameter(*item->Node(), writer, next == nullptr, outputsFollow);
    item = next;
  }
  SymScalarListIterator out(outputs);
  for (const SymScalar* item = out.First(); item;) {
    const SymScalar* next = out.Next();
    if (!inputs.ContainsEqual(*item)) WriteOutputParameter(*item->Node(), writer, next == nullptr);
    item = next;
  }
}

void CodeGenerator::DeclareLocals(const SymScalarList& list, CodeIndent& writer) {
  SymScalarListIterator items(list);
  for (const SymScalar* item = items.First(); item; item = items.Next()) {
    const std::int32_t code = item->Node()->TypeCode();
    if (code == CodeOf(NodeKind::IntermediateVariable))
      DeclareIntermediate(*item->Node(), writer);
    else if (code == CodeOf(NodeKind::Variable))
      DeclareVariable(*item->Node(), writer);
    else if (code == CodeOf(NodeKind::StringDimensionVariable))
      DeclareDimensionVariable(*item->Node(), writer);
  }
}

void CodeGenerator::WriteProcedureHeader(const CEString& name, const SymScalarList& outputs,
                                         const SymScalarList& inputs, const SymScalarList& locals,
                                         CodeIndent& writer) {
  WriteProcedureHead(name, writer, inputs.Count() == 0 && outputs.Count() == 0, 0);
  WriteParameterList(inputs, outputs, writer);
  OpenProcedureBody(outputs, locals, writer);
}

void CodeGenerator::EndProcedure(const CEString&, const SymScalarList&, CodeIndent&) {}

void CodeGenerator::WriteIntermediateDefinitions(const SymScalarList& list, CodeIndent& writer) {
  SymScalarListIterator items(list);
  for (const SymScalar* item = items.First(); item; item = items.Next()) {
    const auto* variable = dynamic_cast<const RVIntermediateVariable*>(item->Node());
    if (variable) WriteIntermediateDefinition(*variable, writer);
  }
}

CEString CodeGenerator::WriteExpressionWith(const SymScalar& scalar) {
  return scalar.Node()->PrintLinear(kListDigits);
}

void CodeGenerator::DeclareDimensionVariable(const RValue&, CodeIndent&) {}

void CodeGenerator::DeclareVariable(const RValue&, CodeIndent&) {}

void CodeGenerator::DeclareIntermediate(const RValue&, CodeIndent&) {}

void CodeGenerator::WriteInputParameter(const RValue&, CodeIndent&, bool, bool) {}

void CodeGenerator::WriteOutputParameter(const RValue& node, CodeIndent& writer, bool isLast) {
  WriteInputParameter(node, writer, isLast, false);
}

void CodeGenerator::WriteArrayParameter(const CEString&, CodeIndent&) {}

void CodeGenerator::WriteProcedureHead(const CEString&, CodeIndent&, bool, std::int32_t) {}

void CodeGenerator::OpenProcedureBody(const SymScalarList&, const SymScalarList& locals,
                                      CodeIndent& writer) {
  DeclareLocals(locals, writer);
}

void CodeGenerator::WriteArrayProcedureHeader(const CEString& name, const CEString& arrayName,
                                              const SymScalarList& outputs,
                                              const SymScalarList& inputs,
                                              const SymScalarList& locals, CodeIndent& writer) {
  WriteArrayProcedureHead(name, writer, false);
  WriteInputParameters(inputs, writer);
  WriteArrayParameter(arrayName, writer);
  OpenArrayProcedureBody(outputs, locals, writer);
}

void CodeGenerator::WriteFunctionHead(const CEString& name, CodeIndent& writer,
                                      bool singleWithoutInputs, std::int32_t flag) {
  WriteProcedureHead(name, writer, singleWithoutInputs, flag);
}

void CodeGenerator::WriteArrayProcedureHead(const CEString& name, CodeIndent& writer,
                                            bool noParameters) {
  WriteProcedureHead(name, writer, noParameters, 0);
}

void CodeGenerator::OpenFunctionBody(const SymScalarList& values, const SymScalarList& locals,
                                     CodeIndent& writer) {
  DeclareLocals(values, writer);
  DeclareLocals(locals, writer);
}

void CodeGenerator::OpenArrayProcedureBody(const SymScalarList& outputs,
                                           const SymScalarList& locals, CodeIndent& writer) {
  OpenFunctionBody(outputs, locals, writer);
}

void CodeGenerator::WriteScalarFunctionHeader(const CEString& name, const SymScalarList& values,
                                              const SymScalarList& inputs,
                                              const SymScalarList& locals, CodeIndent& writer,
                                              std::int32_t flag) {
  // A head without parameters is closed by the head itself, the others by their last
  // parameter line.
  WriteFunctionHead(name, writer, values.Count() <= 1 && inputs.Count() == 0, flag);
  WriteParameterList(inputs, SymScalarList(), writer);
  OpenFunctionBody(values, locals, writer);
}

void CodeGenerator::WriteVectorReturn(const CEString&, const SymScalar&, const SymScalar&,
                                      CodeIndent&) {}

void CodeGenerator::WriteReturn(const CEString&, const SymScalar&, CodeIndent&) {}

CEString CodeGenerator::WriteODEFunction(const RValue&, const CEString&, const CEString&,
                                         const CEString&) {
  return CEString();
}

CEString CodeGenerator::LambdaOpen(const CEString&) {
  return CEString();
}

CEString CodeGenerator::LambdaClose() {
  return CEString();
}

wchar_t CodeGenerator::ListOpenChar() {
  return L'[';
}

wchar_t CodeGenerator::ListCloseChar() {
  return L']';
}

CEString CodeGenerator::DeclarationListClose() {
  return L")";
}

CEString CodeGenerator::EqualityComparison() {
  return L"==";
}

CEString CodeGenerator::EqualsOperator() {
  return L"=";
}

CEString CodeGenerator::PiConstant() {
  return L"3.1415926535897932";
}

CEString CodeGenerator::OrOperator() {
  return L"||";
}

CEString CodeGenerator::AndOperator() {
  return L"&&";
}

CEString CodeGenerator::NotOperator() {
  return L"!";
}

CEString CodeGenerator::Atan2Name() {
  return L"atan2";
}

CEString CodeGenerator::PowName() {
  return L"pow";
}

CEString CodeGenerator::AbsName() {
  return L"abs";
}

CEString CodeGenerator::WritePiece(const CEString& condition, const CEString& value) {
  return condition + L"?" + value + L":";
}

CEString CodeGenerator::FunctionName(const UnaryRValue& node) {
  return node.CName();
}

CEString CodeGenerator::WriteNearZeroSelect(const CEString& test, const CEString& whenZero,
                                            const CEString& otherwise) {
  // The engine's own threshold; enclosed, so that the conditional stays one operand wherever
  // the node's text is placed.
  return L"(" + AbsName() + L"(" + test + L")<1e-08 ? " + whenZero + L" : " + otherwise + L")";
}

bool CodeGenerator::HasInverseHyperbolicFunctions() {
  return false;
}

bool CodeGenerator::HasHyperbolicFunctions() {
  return true;
}

bool CodeGenerator::HasInverseTrigFunctions() {
  return true;
}

CEString CodeGenerator::WriteSign(const CEString& operand) {
  return L"(" + operand + L"<0?-1:1)";
}

CEString CodeGenerator::WriteUnevaluatedSum(const RValue& sum) {
  return sum.PrintLinear(kHelperDigits);
}

CEString CodeGenerator::WriteIntegral(const RValue& integral) {
  return integral.PrintLinear(kHelperDigits);
}

CEString CodeGenerator::WriteFunctionApplication(const RValue& application) {
  return application.PrintLinear(kHelperDigits);
}

CEString CodeGenerator::WriteAtan2Call(const CEString& y, const CEString& x) {
  return Atan2Name() + L"(" + y + L"," + x + L")";
}

CEString CodeGenerator::WritePowCall(const CEString& base, const CEString& exponent) {
  return PowName() + L"(" + base + L"," + exponent + L")";
}

CEString CodeGenerator::WritePiecewise(const RValue& piecewise) {
  OperandPrinter printer(*this);
  // The operand walk hands out operand handles for rewriting; this printer only reads them.
  const_cast<RValue&>(piecewise).ForEachOperand(printer);
  CEString text = L"(" + printer.text;
  if (printer.lastCode == CodeOf(NodeKind::Piece)) text += NoBranchValue();
  return text + L")";
}

std::int32_t CodeGenerator::WriteVariableFunction(const CEString&, const SymScalar&,
                                                  const SymScalar&, CodeIndent&) {
  return 0;
}

CEString CodeGenerator::ComponentName(const CEString& name, const CEString& axis) {
  return name + L"_" + axis;
}

CEString CodeGenerator::InfinityConstant(bool negative) {
  return negative ? L"-1e99" : L"1e99";
}

CEString CodeGenerator::IndeterminateConstant() {
  return L"indeterminate";
}

CEString CodeGenerator::NoBranchValue() {
  return L"0";
}

SymScalar CodeGenerator::ODEListToScalarList(const RValue& odeList) {
  SymScalarList equations;
  const auto& list = static_cast<const ListRValue&>(odeList);
  SymScalarListIterator items(list.Operands());
  for (const SymScalar* item = items.First(); item; item = items.Next()) {
    const RValue& node = *item->Node();
    if (node.TypeCode() != CodeOf(NodeKind::Equal)) continue;
    const SymScalar left = node.Operand1();
    if (left.Node()->TypeCode() != CodeOf(NodeKind::FunctionApplication)) continue;
    if (left.Node()->Operand1().Node()->IsVariable()) equations.Append(*item);
  }
  return SymScalar(new ListRValue(equations));
}

CEString CodeGenerator::WriteExpressionText(const CEString& name, const SymScalar& scalar) {
  if (HoldsIntermediate(scalar)) {
    CodeIndent writer;
    WriteScalar(name, scalar, writer);
    definitions.PrependOutputOf(prototypes);
    writer.PrependOutputOf(definitions);
    return writer.text;
  }
  const CEString expression = WriteExpressionWith(SymScalar(scalar));
  definitions.PrependOutputOf(prototypes);
  return definitions.text + expression;
}

CEString CodeGenerator::WriteVectorExpression(const CEString& name, const SymScalar& x,
                                              const SymScalar& y) {
  CodeIndent writer;
  if (HoldsIntermediate(x) || HoldsIntermediate(y))
    WriteProgram(name, x, y, writer);
  else
    VectorComponentVariables(name, x, y, writer);
  definitions.PrependOutputOf(prototypes);
  writer.PrependOutputOf(definitions);
  return writer.text;
}

std::int32_t CodeGenerator::WriteScalarFunction(const CEString& name, const SymScalar& scalar,
                                                SymScalarList& inputs, CodeIndent& writer) {
  parameterIndent = L"     ";
  SymScalarList values;
  values.Append(scalar);
  SymScalarList locals;
  const std::int32_t status = CollectIntermediateVariables(values, inputs, locals);
  if (status != 0) return status;
  // A value that is a user variable is the function's parameter, not a local of it.
  const bool parameterOnly = IsUserVariable(*values.First());
  if (parameterOnly && !inputs.ContainsEqual(*values.First())) {
    inputs.Append(*values.First());
    const CanonicalComparison canonical;
    if (!inputs.IsSorted(canonical)) inputs.Sort(canonical);
  }
  WriteScalarFunctionHeader(name, parameterOnly ? SymScalarList() : values, inputs, locals, writer,
                            0);
  WriteIntermediateDefinitions(locals, writer);
  // A value that is itself an intermediate variable is declared with the values but is no
  // local, so it is defined here, after everything its definition uses.
  WriteIntermediateDefinitions(values, writer);
  WriteReturn(name, *values.First(), writer);
  return 0;
}

std::int32_t CodeGenerator::WriteProcedure(const CEString& name, SymScalarList& outputs,
                                           CodeIndent& writer) {
  parameterIndent = L" ";
  SymScalarList inputs;
  SymScalarList locals;
  const std::int32_t status = CollectIntermediateVariables(outputs, inputs, locals);
  if (status != 0) return status;
  WriteProcedureHeader(name, outputs, inputs, locals, writer);
  WriteIntermediateDefinitions(locals, writer);
  // The outputs are declared but are no locals: defined here, as the vector program does, so
  // that none is handed back unset.
  WriteIntermediateDefinitions(outputs, writer);
  EndProcedure(name, outputs, writer);
  writer.PrependOutputOf(definitions);
  return 0;
}

std::int32_t CodeGenerator::WriteLocalsAndDefinitions(SymScalarList& values, CodeIndent& writer) {
  SymScalarList inputs;
  SymScalarList locals;
  const std::int32_t status = CollectIntermediateVariables(values, inputs, locals);
  if (status != 0) return status;
  DeclareLocals(inputs, writer);
  WriteIntermediateDefinitions(locals, writer);
  return 0;
}

void CodeGenerator::WriteInputParameters(const SymScalarList& inputs, CodeIndent& writer) {
  SymScalarListIterator in(inputs);
  for (const SymScalar* item = in.First(); item;) {
    const SymScalar* next = in.Next();
    WriteInputParameter(*item->Node(), writer, next == nullptr, true);
    item = next;
  }
}

std::int32_t CodeGenerator::CollectIntermediateVariables(SymScalarList& values,
                                                         SymScalarList& inputs,
                                                         SymScalarList& locals) {
  Simplifier().ConsolidateVariables(values);
  OrderedSymScalarList collected;
  SymScalarListIterator each(values);
  for (const SymScalar* value = each.First(); value; value = each.Next())
    Simplifier().CollectDeepVariables(*value, collected, true);
  BoundVariables bound;
  SymScalarListIterator again(values);
  for (const SymScalar* value = again.First(); value; value = again.Next())
    bound.Walk(*value->Node());
  VariablesOutsideHelpers outside;
  if (helpersDefineTheirLocals) {
    SymScalarListIterator values3(values);
    for (const SymScalar* value = values3.First(); value; value = values3.Next())
      outside.Walk(*value);
  }
  SymScalarListIterator found(collected);
  for (const SymScalar* node = found.First(); node; node = found.Next()) {
    if (values.ContainsEqual(*node) || bound.bound.ContainsEqual(*node)) continue;
    const bool user = IsUserVariable(*node);
    if (!user && helpersDefineTheirLocals && !outside.met.ContainsNode(*node)) continue;
    SymScalarList& into = user ? inputs : locals;
    if (!into.ContainsEqual(*node)) into.Append(*node);
  }
  const CanonicalComparison canonical;
  if (!inputs.IsSorted(canonical)) inputs.Sort(canonical);
  return 0;
}
