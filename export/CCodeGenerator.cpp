// The C code generator: C statements, declarations, parameters, blocks and the numeric helper
// functions of sums, integrals, derivatives and user functions.
#include "export/CCodeGenerator.h"

#include <string>

#include "engine/core/AlgebraException.h"
#include "engine/core/ZQReal.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/FunctionApplication.h"
#include "engine/nodes/ListRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SimplifierHooks.h"
#include "engine/nodes/SymDerivativeFunction.h"
#include "engine/nodes/SymFunction.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/nodes/UnaryRValue.h"
#include "engine/nodes/ZQName.h"

namespace {

// Every real and rational constant carries the digits that give the double back exactly.
constexpr std::int32_t kExactDigits = 17;
constexpr std::int32_t kSimpsonIntervals = 40;

// Saves the flag, sets it and gives the saved value back at the end of the scope.
class InsideHelper {
 public:
  explicit InsideHelper(bool& flag) : flag_(flag), saved_(flag) { flag_ = true; }
  ~InsideHelper() { flag_ = saved_; }
  InsideHelper(const InsideHelper&) = delete;
  InsideHelper& operator=(const InsideHelper&) = delete;

 private:
  bool& flag_;
  bool saved_;
};

SymScalar Variable(const CEString& name, double value = 0.0) {
  return SymScalar(name, ZQReal(value), false);
}

bool IsNode(const SymScalar& scalar, NodeKind kind) {
  return scalar.Node()->TypeCode() == CodeOf(kind);
}

SymScalarList Without(const SymScalarList& list, const SymScalar& item) {
  SymScalarList rest;
  const CanonicalComparison canonical;
  SymScalarListIterator each(list);
  for (const SymScalar* scalar = each.First(); scalar; scalar = each.Next())
    if (canonical.compare(*scalar->Node(), *item.Node()) != CompareResult::Equal)
      rest.Append(*scalar);
  return rest;
}

bool Equal(const SymScalar& a, const SymScalar& b) {
  return CanonicalComparison().compare(*a.Node(), *b.Node()) == CompareResult::Equal;
}

// Replaces each occurrence of a state's y(t) by the variable that reads the state array.
class StateReader : public SymScalarFunctional {
 public:
  StateReader(const SymScalarList& states, const SymScalarList& readers)
      : states_(states), readers_(readers) {}

  void Apply(SymScalar& operand) override {
    SymScalarListIterator state(states_);
    SymScalarListIterator reader(readers_);
    for (const SymScalar *s = state.First(), *r = reader.First(); s && r;
         s = state.Next(), r = reader.Next()) {
      if (Equal(operand, *s)) {
        operand = *r;
        return;
      }
    }
    const WalkDepthGuard depth;
    operand.ForEachOperand(*this);
  }

 private:
  const SymScalarList& states_;
  const SymScalarList& readers_;
};

}  // namespace

CCodeGenerator::CCodeGenerator() {
  significantDigits = kExactDigits;
  helpersDefineTheirLocals = true;
}

CEString CCodeGenerator::Text(const RValue& node) {
  return GeneratorPrinter(*this).Print(node);
}

void CCodeGenerator::Statement(const CEString& text, CodeIndent& writer) {
  writer.WriteLine(StatementIndent + text);
}

void CCodeGenerator::EndProcedure(const CEString&, const SymScalarList& outputs,
                                  CodeIndent& writer) {
  SymScalarListIterator each(outputs);
  for (const SymScalar* output = each.First(); output; output = each.Next()) {
    const CEString name = Text(*output->Node());
    Statement(OutputParameterName(name) + L" = " + name + L";", writer);
  }
  CloseBlock(writer);
}

void CCodeGenerator::WriteIntermediateDefinition(const RVIntermediateVariable& variable,
                                                 CodeIndent& writer) {
  Statement(variable.PrintDefinitionWith(*this) + L";", writer);
}

CEString CCodeGenerator::WriteExpressionWith(const SymScalar& scalar) {
  return Text(*scalar.Node());
}

void CCodeGenerator::DeclareDimensionVariable(const RValue& node, CodeIndent& writer) {
  DeclareAndAssign(Text(node), static_cast<const RVStringDimensionVariable&>(node).DimensionText(),
                   writer);
}

void CCodeGenerator::DeclareVariable(const RValue& node, CodeIndent& writer) {
  const ZQReal value = node.ComputeValue();
  CEString text;
  switch (value.kind) {
    case ZQReal::Finite: text = value.ToString(kExactDigits); break;
    case ZQReal::PlusInfinity: text = InfinityConstant(false); break;
    case ZQReal::MinusInfinity: text = InfinityConstant(true); break;
    case ZQReal::Indeterminate: text = IndeterminateConstant(); break;
  }
  DeclareAndAssign(Text(node), text, writer);
}

void CCodeGenerator::DeclareIntermediate(const RValue& node, CodeIndent& writer) {
  DeclareZeroed(Text(node), writer);
}

void CCodeGenerator::WriteInputParameter(const RValue& node, CodeIndent& writer, bool isLast,
                                         bool outputsFollow) {
  writer.WriteLine(parameterIndent + ScalarType() + Text(node) +
                   (isLast && !outputsFollow ? L" )" : L" ,"));
}

void CCodeGenerator::WriteOutputParameter(const RValue& node, CodeIndent& writer, bool isLast) {
  writer.WriteLine(parameterIndent + ScalarType() + OutputParameterName(Text(node)) +
                   (isLast ? L" )" : L" ,"));
}

void CCodeGenerator::WriteProcedureHead(const CEString& name, CodeIndent& writer, bool noParameters,
                                        std::int32_t) {
  writer.WriteLine(L"void " + name + (noParameters ? L"()" : L"("));
}

void CCodeGenerator::OpenProcedureBody(const SymScalarList& outputs, const SymScalarList& locals,
                                       CodeIndent& writer) {
  OpenBlock(writer);
  DeclareLocals(outputs, writer);
  DeclareLocals(locals, writer);
}

void CCodeGenerator::WriteFunctionHead(const CEString& name, CodeIndent& writer,
                                       bool singleWithoutInputs, std::int32_t) {
  writer.WriteLine(ScalarType() + name + (singleWithoutInputs ? L"()" : L"("));
}

void CCodeGenerator::OpenFunctionBody(const SymScalarList& values, const SymScalarList& locals,
                                      CodeIndent& writer) {
  OpenBlock(writer);
  DeclareLocals(values, writer);
  DeclareLocals(locals, writer);
}

void CCodeGenerator::WriteVectorReturn(const CEString&, const SymScalar& x, const SymScalar&,
                                       CodeIndent& writer) {
  Statement(L"return " + Text(*x.Node()) + L";", writer);
  CloseBlock(writer);
}

void CCodeGenerator::WriteReturn(const CEString& name, const SymScalar& scalar,
                                 CodeIndent& writer) {
  WriteReturnValue(name, Text(*scalar.Node()), writer);
}

CEString CCodeGenerator::WriteODEFunction(const RValue& odeList, const CEString& functionName,
                                          const CEString& derivativeArray,
                                          const CEString& stateArray) {
  CodeIndent writer;
  SymScalarList derivatives;
  SymScalarList states;
  SymScalarList readers;
  // Without an equation the time parameter still needs a name.
  SymScalar time = Variable(L"t");
  // One index for the state and derivative of an equation, counting only the equations
  // written, so that the copies below read the derivatives they name.
  std::int32_t k = FirstIndex();
  const SymScalar equations = ODEListToScalarList(odeList);
  SymScalarListIterator items(static_cast<const ListRValue&>(*equations.Node()).Operands());
  for (const SymScalar* item = items.First(); item; item = items.Next()) {
    const SymScalar left = item->Node()->Operand1();
    const auto& application = static_cast<const FunctionApplication&>(*left.Node());
    time = application.Operand1();
    const SymFunction& function = application.Function();
    if (function->Kind() != SymBaseFunction::kDerivative) continue;
    const SymFunction& y = static_cast<const SymDerivativeFunction&>(*function.Body()).Function();
    states.Append(SymScalar(new FunctionApplication(y, time)));
    // Taken whole, so that the name is not read as a subscripted one.
    readers.Append(
        SymScalar(ZQName(new StringName(IndexedName(stateArray, k))), ZQReal(0.0), false));
    derivatives.Append(SymScalar(new RVIntermediateVariable(derivativeArray + std::to_wstring(k),
                                                            item->Node()->Operand2())));
    ++k;
  }
  SymScalarList inputs;
  SymScalarList locals;
  if (CollectIntermediateVariables(derivatives, inputs, locals) != 0) return writer.text;
  inputs = Without(inputs, time);
  // The right sides read the state array.
  SymScalarList reading;
  SymScalarListIterator each(derivatives);
  for (const SymScalar* derivative = each.First(); derivative; derivative = each.Next()) {
    const auto& variable = static_cast<const RVIntermediateVariable&>(*derivative->Node());
    SymScalar definition = variable.Definition();
    definition.CopyTree();
    StateReader reader(states, readers);
    reader.Apply(definition);
    reading.Append(
        SymScalar(new RVIntermediateVariable(Text(*variable.NameVariable().Node()), definition)));
  }
  WriteODEHead(derivativeArray, functionName, stateArray, Text(*time.Node()), writer);
  DeclareLocals(inputs, writer);
  DeclareLocals(locals, writer);
  DeclareLocals(reading, writer);
  WriteIntermediateDefinitions(locals, writer);
  WriteIntermediateDefinitions(reading, writer);
  std::int32_t j = FirstIndex();
  SymScalarListIterator copies(reading);
  for (const SymScalar* derivative = copies.First(); derivative; derivative = copies.Next())
    WriteAssignment(IndexedName(derivativeArray, j++), Text(*derivative->Node()), writer);
  CloseBlock(writer);
  return writer.text;
}

std::int32_t CCodeGenerator::WriteVariableFunction(const CEString& name, const SymScalar& value,
                                                   const SymScalar& variable, CodeIndent& writer) {
  const InsideHelper inside(insideHelper);
  SymScalarList inputs;
  SymScalarList locals;
  SymScalar result = value;
  if (Equal(value, variable)) {
    inputs.Append(value);
  } else {
    inputs.Append(variable);
    SymScalarList values;
    values.Append(value);
    Simplifier().ConsolidateVariables(values);
    result = *values.First();
    OrderedSymScalarList collected;
    Simplifier().CollectDeepVariables(result, collected, true);
    SymScalarListIterator each(collected);
    for (const SymScalar* item = each.First(); item; item = each.Next())
      if (!Equal(*item, variable) && item->Contains(variable, true)) locals.Append(*item);
  }
  WriteScalarFunctionHeader(name, SymScalarList(), inputs, locals, writer, 1);
  WriteIntermediateDefinitions(locals, writer);
  WriteReturn(name, result, writer);
  return 0;
}

CEString CCodeGenerator::AbsName() {
  return L"fabs";
}

CEString CCodeGenerator::InfinityConstant(bool negative) {
  return negative ? L"(-INFINITY)" : L"INFINITY";
}

CEString CCodeGenerator::IndeterminateConstant() {
  return L"NAN";
}

CEString CCodeGenerator::NoBranchValue() {
  return L"NAN";
}

CEString CCodeGenerator::OutputParameterName(const CEString& name) {
  return L"*" + name + L"_";
}

void CCodeGenerator::WriteAssignment(const CEString& name, const CEString& value,
                                     CodeIndent& writer) {
  Statement(name + L" = " + value + L";", writer);
}

CEString CCodeGenerator::WriteCallText(const CEString& name, const SymScalarList& arguments) {
  CEString text = name + L"(";
  SymScalarListIterator each(arguments);
  for (const SymScalar* argument = each.First(); argument;) {
    text += Text(*argument->Node());
    argument = each.Next();
    if (argument) text += L",";
  }
  return text + L")";
}

void CCodeGenerator::WriteForLoop(const CEString& variable, const CEString& start,
                                  const CEString& end, const CEString& step, CodeIndent& writer) {
  writer.WriteLine(L"for(" + variable + L" = " + start + L";" + variable + L"<=" + end + L";" +
                   variable + L"+= " + step + L")");
  OpenBlock(writer);
  ++writer.level;
}

void CCodeGenerator::EndForLoop(const CEString&, CodeIndent& writer) {
  if (writer.level > 0) --writer.level;
  CloseBlock(writer);
}

void CCodeGenerator::WriteIf(const CEString& condition, CodeIndent& writer) {
  writer.WriteLine(L"if (" + condition + L")");
  OpenBlock(writer);
  ++writer.level;
}

void CCodeGenerator::WriteElse(CodeIndent& writer) {
  if (writer.level > 0) --writer.level;
  CloseBlock(writer);
  writer.WriteLine(L"else");
  OpenBlock(writer);
  ++writer.level;
}

void CCodeGenerator::EndIf(CodeIndent& writer) {
  if (writer.level > 0) --writer.level;
  CloseBlock(writer);
}

void CCodeGenerator::DeclareAndAssign(const CEString& name, const CEString& value,
                                      CodeIndent& writer) {
  Statement(ScalarType() + name + L" = " + value + L";", writer);
}

void CCodeGenerator::DeclareZeroed(const CEString& name, CodeIndent& writer) {
  // Set, so that no path reads a value that was never assigned.
  Statement(ScalarType() + name + L" = 0;", writer);
}

void CCodeGenerator::WritePrototype(const CEString& name, const CEString& parameterTypes) {
  prototypes.WriteLine(L"double " + name + L"(" + parameterTypes + L");");
  prototypes.WriteLine(CEString());
}

void CCodeGenerator::WriteReturnValue(const CEString&, const CEString& text, CodeIndent& writer) {
  Statement(L"return " + text + L";", writer);
  CloseBlock(writer);
}

void CCodeGenerator::WriteODEHead(const CEString& derivativeArray, const CEString& functionName,
                                  const CEString& stateArray, const CEString& independent,
                                  CodeIndent& writer) {
  writer.WriteLine(L"void " + functionName + L" (" + ScalarType() + independent + L"," +
                   ArrayType() + stateArray + L"," + ArrayType() + derivativeArray + L")");
  OpenBlock(writer);
}

CEString CCodeGenerator::ArrayType() {
  return L"double* ";
}

CEString CCodeGenerator::ScalarType() {
  return L"double ";
}

void CCodeGenerator::OpenBlock(CodeIndent& writer) {
  writer.WriteLine(L"{");
}

void CCodeGenerator::CloseBlock(CodeIndent& writer) {
  writer.WriteLine(L"}");
}

CEString CCodeGenerator::NewHelperName() {
  return L"F__f" + std::to_wstring(helperCounter++);
}

CEString CCodeGenerator::WriteUnevaluatedSum(const RValue& sum) {
  const InsideHelper inside(insideHelper);
  const SymScalar summand = sum.Operand1();
  const SymScalar index = sum.Operand2();
  const CEString helper = NewHelperName();
  // The helper gets a writer of its own: helpers that its lines need are written to the
  // definitions while it is being written, and so stand before it.
  CodeIndent writer;
  SymScalarList parameters;
  WriteScalarFunction(helper, summand, parameters, writer);
  writer.WriteLine(CEString());
  const CEString lower = Text(*sum.Operand3().Node());
  const CEString upper = Text(*sum.Operand4().Node());
  WriteSumFunction(helper, parameters, index, lower, upper, writer);
  definitions.text += writer.text;
  return WriteCallText(helper + L"Sum", Without(parameters, index));
}

void CCodeGenerator::WriteSumFunction(const CEString& helper, const SymScalarList& parameters,
                                      const SymScalar& index, const CEString& lower,
                                      const CEString& upper, CodeIndent& writer) {
  const SymScalarList outer = Without(parameters, index);
  const CEString result = helper + L"Ret";
  WriteScalarFunctionHeader(helper + L"Sum", SymScalarList(), outer, SymScalarList(), writer, 0);
  const CEString indexName = Text(*index.Node());
  DeclareZeroed(indexName, writer);
  DeclareZeroed(result, writer);
  ++writer.level;
  WriteAssignment(result, L"0", writer);
  const CEString call = WriteCallText(helper, parameters);
  WriteForLoop(indexName, lower, upper, L"1.0", writer);
  WriteAssignment(result, result + L"+" + call, writer);
  EndForLoop(indexName, writer);
  if (writer.level > 0) --writer.level;
  WriteReturn(helper + L"Sum", Variable(result), writer);
  writer.WriteLine(CEString());
}

CEString CCodeGenerator::WriteIntegral(const RValue& integral) {
  const InsideHelper inside(insideHelper);
  const CEString helper = NewHelperName();
  CodeIndent writer;
  SymScalarList parameters;
  WriteScalarFunction(helper, integral.Operand1(), parameters, writer);
  writer.WriteLine(CEString());
  const CEString call = WriteIntegralFunction(helper, parameters, integral.Operand2(),
                                              integral.Operand3(), integral.Operand4(), writer);
  definitions.text += writer.text;
  return call;
}

CEString CCodeGenerator::WriteIntegralFunction(const CEString& helper,
                                               const SymScalarList& parameters,
                                               const SymScalar& variable, const SymScalar& lower,
                                               const SymScalar& upper, CodeIndent& writer) {
  const CEString v = Text(*variable.Node());
  const CEString start = v + L"_start";
  const CEString end = v + L"_end";
  const CEString delta = helper + L"Delta";
  const CEString direction = helper + L"Direction";
  const CEString result = helper + L"Ret";
  const CEString swap = helper + L"uu";
  const CEString call = WriteCallText(helper, parameters);

  SymScalarList heads = Without(parameters, variable);
  SymScalarList arguments = heads;
  const SymScalar startVariable = Variable(start);
  const SymScalar endVariable = Variable(end);
  heads.Append(startVariable);
  heads.Append(endVariable);
  arguments.Append(lower);
  arguments.Append(upper);

  WriteScalarFunctionHeader(helper + L"Integral", SymScalarList(), heads, SymScalarList(), writer,
                            0);
  for (const CEString& local : {v, delta, direction, result, v + L"Iter", delta + L"2"})
    DeclareZeroed(local, writer);
  ++writer.level;
  WriteAssignment(result, L"0", writer);
  // Equal limits take the zero branch below; the direction is set for them too.
  WriteAssignment(direction, L"1", writer);
  const RVIntermediateVariable step(delta,
                                    (endVariable - startVariable) / SymScalar(kSimpsonIntervals));
  WriteIntermediateDefinition(step, writer);
  WriteIf(delta + EqualityComparison() + Text(*SymScalar(0).Node()), writer);
  WriteAssignment(result, L"0", writer);
  WriteElse(writer);
  WriteIf(delta + L"<" + Text(*SymScalar(0).Node()), writer);
  DeclareZeroed(swap, writer);
  WriteAssignment(swap, start, writer);
  WriteAssignment(start, end, writer);
  WriteAssignment(end, swap, writer);
  WriteAssignment(direction, L"-1", writer);
  WriteAssignment(delta, L"-" + delta, writer);
  WriteElse(writer);
  WriteAssignment(direction, L"1", writer);
  EndIf(writer);
  WriteAssignment(v, start, writer);
  WriteAssignment(result, call, writer);
  WriteAssignment(delta + L"2", delta + L"*2", writer);
  WriteForLoop(v + L"Iter", start + L"+" + delta, end, delta + L"2", writer);
  WriteAssignment(v, v + L"Iter", writer);
  WriteAssignment(result, result + L"+4*" + call, writer);
  WriteAssignment(v, v + L"+" + delta, writer);
  WriteAssignment(result, result + L"+2*" + call, writer);
  EndForLoop(v + L"Iter", writer);
  WriteAssignment(v, end, writer);
  WriteAssignment(result, result + L"-" + call, writer);
  WriteAssignment(result, result + L"*" + delta + L"/3.0", writer);
  EndIf(writer);
  WriteAssignment(result, result + L"*" + direction, writer);
  if (writer.level > 0) --writer.level;
  WriteReturn(helper + L"Integral", Variable(result), writer);
  writer.WriteLine(CEString());
  return WriteCallText(helper + L"Integral", arguments);
}

CEString CCodeGenerator::WriteFunctionApplication(const RValue& application) {
  const InsideHelper inside(insideHelper);
  const auto& node = static_cast<const FunctionApplication&>(application);
  DefineFunction(node.Function(), false);
  SymScalarList arguments;
  arguments.Append(node.Operand1());
  return WriteCallText(node.Function()->CodeName(), arguments);
}

bool CCodeGenerator::IsFunctionDefined(const CEString& name) const {
  SymScalarListIterator each(definedFunctions);
  for (const SymScalar* item = each.First(); item; item = each.Next()) {
    if (!IsNode(*item, NodeKind::FunctionApplication)) continue;
    if (static_cast<const FunctionApplication*>(item->Node())->Function()->CodeName() == name)
      return true;
  }
  return false;
}

void CCodeGenerator::RegisterFunction(const SymScalar& application) {
  if (!IsNode(application, NodeKind::FunctionApplication)) return;
  const auto* node = static_cast<const FunctionApplication*>(application.Node());
  if (!IsFunctionDefined(node->Function()->CodeName())) definedFunctions.Append(application);
}

bool CCodeGenerator::DefineFunction(const SymFunction& function, bool appFlag) {
  const InsideHelper inside(insideHelper);
  const CEString name = function->CodeName();
  if (IsFunctionDefined(name)) return false;
  CodeIndent writer;
  bool written = false;
  if (function->Kind() == SymBaseFunction::kDerivative) {
    written = WriteDerivativeFunction(function, writer);
  } else {
    const SymFunction definition = function->Resolve();
    if (!definition.IsEmpty() && definition->Kind() == SymBaseFunction::kBody) {
      const auto& body = static_cast<const SymFunctionBody&>(*definition.Body());
      WriteFunctionDefinition(name, body.Expression(), body.Variable(), writer, appFlag, 0);
      writer.WriteLine(CEString());
      written = true;
    }
  }
  if (!written) return false;
  definitions.PrependOutputOf(writer);
  definedFunctions.Append(SymScalar(new FunctionApplication(function, Variable(L"x"))));
  WritePrototype(name, L"double");
  return true;
}

std::int32_t CCodeGenerator::WriteFunctionDefinition(const CEString& name,
                                                     const SymScalar& expression,
                                                     const SymScalar& variable, CodeIndent& writer,
                                                     bool appFlag, std::int32_t headFlag) {
  parameterIndent = L"     ";
  const CanonicalComparison canonical;
  SymScalarList values;
  SymScalarList inputs;
  SymScalarList locals;
  SymScalarList others;
  SymScalar value = expression;
  if (canonical.compare(*expression.Node(), *variable.Node()) == CompareResult::Equal) {
    inputs.Append(expression);
  } else {
    values.Append(expression);
    SymScalarList found;
    const std::int32_t status = CollectIntermediateVariables(values, found, locals);
    if (status != 0) return status;
    value = *values.First();
    inputs.Append(variable);
    if (!appFlag) {
      others = Without(found, variable);
    } else if (IsNode(value, NodeKind::Variable)) {
      values = SymScalarList();
    }
  }
  WriteScalarFunctionHeader(name, values, inputs, locals, writer, headFlag);
  DeclareLocals(others, writer);
  if (IsNode(value, NodeKind::IntermediateVariable)) locals.Append(value);
  WriteIntermediateDefinitions(locals, writer);
  WriteReturn(name, value, writer);
  return 0;
}

bool CCodeGenerator::WriteDerivativeFunction(const SymFunction& derivative, CodeIndent& writer) {
  const SymFunction& function =
      static_cast<const SymDerivativeFunction&>(*derivative.Body()).Function();
  DefineFunction(function, false);
  WriteDerivativeBody(derivative->CodeName(), function->CodeName(), L"x", writer);
  return true;
}

void CCodeGenerator::WriteDerivativeBody(const CEString& name, const CEString& function,
                                         const CEString& variable, CodeIndent& writer) {
  SymScalarList values;
  values.Append(Variable(L"ret"));
  SymScalarList inputs;
  inputs.Append(Variable(variable));
  SymScalarList locals;
  locals.Append(Variable(L"h", 0.00001));
  WriteScalarFunctionHeader(name, values, inputs, locals, writer, 0);
  WriteAssignment(L"ret", function + L"(" + variable + L" + h)", writer);
  WriteAssignment(L"ret", L"ret - " + function + L"(" + variable + L" - h)", writer);
  WriteAssignment(L"ret", L"ret / (2*h) ", writer);
  WriteReturnValue(name, L"ret", writer);
  writer.WriteLine(CEString());
}
