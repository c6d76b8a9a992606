// The Matlab code generator.
#include "export/MatlabCodeGenerator.h"

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/nodes/UnaryRValue.h"

namespace {

// The header and WriteReturn both use this test, so a value listed as an output in the head is not
// assigned a second time as a return value.
bool IsIntermediate(const SymScalar& scalar) {
  return scalar.Node()->TypeCode() == CodeOf(NodeKind::IntermediateVariable);
}

// The values and conditions of a piecewise node, in order.
class PieceCollector : public SymScalarFunctional {
 public:
  explicit PieceCollector(CodeGenerator& generator) : printer_(generator) {}

  // Every operand adds one entry to each list, so a value and its condition share a position. A
  // piece keeps its value in Operand1 and its condition in Operand2; the otherwise operand also
  // keeps its value in Operand1, and its condition is the constant true.
  void Apply(SymScalar& operand) override {
    const RValue& node = *operand.Node();
    values += (values.empty() ? L"" : L",") + printer_.Print(*node.Operand1().Node());
    const bool piece = node.TypeCode() == CodeOf(NodeKind::Piece);
    conditions += (conditions.empty() ? L"" : L",") +
                  (piece ? L"(" + printer_.Print(*node.Operand2().Node()) + L")" : L"true");
    lastIsPiece = piece;
  }

  CEString values;
  CEString conditions;
  // Starts true so that a node without operands still gets the no-branch value, and WritePiecewise
  // never builds empty lists.
  bool lastIsPiece = true;

 private:
  const GeneratorPrinter printer_;
};

// Element index of a list literal; Matlab cannot index an expression directly.
CEString Select(const CEString& values, const CEString& index) {
  // The index counts from 1. The doubled braces are needed because struct() spreads a plain cell
  // array over a struct array; with them the subs field holds the cell {index}. Picking an
  // element, rather than multiplying by conditions, keeps a NaN or Inf in another branch out of
  // the result.
  return L"subsref([" + values + L"],struct('type','()','subs',{{" + index + L"}}))";
}

}  // namespace

std::int32_t MatlabCodeGenerator::WriteScalar(const CEString& name, const SymScalar& scalar,
                                              CodeIndent& writer) {
  // Wrapped as an intermediate variable, the value passes IsIntermediate, so a header given it
  // lists it as an output: a scalar named area is defined and handed back as area_out.
  return CCodeGenerator::WriteScalar(
      name, SymScalar(new RVIntermediateVariable(OutputParameterName(name), scalar)), writer);
}

CEString MatlabCodeGenerator::IndexOpen() {
  return L"(";
}

CEString MatlabCodeGenerator::IndexClose() {
  return L")";
}

std::int32_t MatlabCodeGenerator::FirstIndex() {
  return 1;
}

void MatlabCodeGenerator::WriteProcedureHeader(const CEString& name, const SymScalarList& outputs,
                                               const SymScalarList& inputs,
                                               const SymScalarList& locals, CodeIndent& writer) {
  // The outputs take the place of the values, and this class ignores the final flag.
  WriteScalarFunctionHeader(name, outputs, inputs, locals, writer, 1);
}

// Matlab hands back the variables named in the function head, so no closing statement is needed.
void MatlabCodeGenerator::EndProcedure(const CEString&, const SymScalarList&, CodeIndent&) {}

void MatlabCodeGenerator::WriteScalarFunctionHeader(const CEString& name,
                                                    const SymScalarList& values,
                                                    const SymScalarList& inputs,
                                                    const SymScalarList& locals, CodeIndent& writer,
                                                    std::int32_t) {
  // The intermediate values are the outputs; any other value is returned as name_out.
  CEString outputs;
  SymScalarListIterator each(values);
  for (const SymScalar* value = each.First(); value; value = each.Next())
    if (IsIntermediate(*value))
      outputs += (outputs.empty() ? L"" : L" ,") + CPrinter().Print(*value->Node());
  // Must be the same name that WriteReturnValue assigns, or the function would end with its output
  // undefined.
  if (outputs.empty()) outputs = OutputParameterName(name);
  CEString head = L"function [" + outputs + L"] = " + name + L"(";
  SymScalarListIterator in(inputs);
  // The iterator advances inside the body because the separator depends on whether another input
  // follows: a and b give "(a ,b )".
  for (const SymScalar* input = in.First(); input;) {
    head += Text(*input->Node());
    input = in.Next();
    head += input ? L" ," : L" )";
  }
  // The loop does not run without inputs, so the parenthesis opened in the head is closed here.
  if (inputs.Count() == 0) head += L")";
  writer.WriteLine(head);
  DeclareLocals(values, writer);
  DeclareLocals(locals, writer);
}

void MatlabCodeGenerator::WriteReturn(const CEString& name, const SymScalar& scalar,
                                      CodeIndent& writer) {
  // An intermediate value is an output, defined with the others.
  if (!IsIntermediate(scalar)) WriteReturnValue(name, Text(*scalar.Node()), writer);
}

CEString MatlabCodeGenerator::WriteODEFunction(const RValue& odeList, const CEString& functionName,
                                               const CEString& derivativeArray,
                                               const CEString& stateArray) {
  const CEString text =
      CCodeGenerator::WriteODEFunction(odeList, functionName, derivativeArray, stateArray);
  // An empty text means there is no function to extend; the conversion line would otherwise stand
  // alone, outside any function.
  if (text.empty()) return text;
  // The solvers take the derivatives as a column; the indexed assignments made a row.
  return text + StatementIndent + derivativeArray + L"=" + derivativeArray + L"(:);\n";
}

CEString MatlabCodeGenerator::NotOperator() {
  return L"~";
}

CEString MatlabCodeGenerator::PowName() {
  return L"power";
}

CEString MatlabCodeGenerator::AbsName() {
  return L"abs";
}

CEString MatlabCodeGenerator::FunctionName(const UnaryRValue& node) {
  const CEString name = node.CName();
  if (name == L"fabs") return AbsName();
  // The C names of the inverse hyperbolic functions, which C itself never prints, are "arc"
  // names; Matlab's are asinh, acosh and atanh.
  if (name.rfind(L"arc", 0) == 0) return L"a" + name.substr(3);
  // The test above matches only at position 0: arccosh becomes acosh, while acos, which begins
  // with "aco", arrives here and stays as it is.
  return name;
}

CEString MatlabCodeGenerator::WritePiecewise(const RValue& piecewise) {
  PieceCollector pieces(*this);
  // The operand walk hands out operand handles for rewriting; this walk only reads them.
  const_cast<RValue&>(piecewise).ForEachOperand(pieces);
  CEString values = pieces.values;
  CEString conditions = pieces.conditions;
  // Without an otherwise branch, a final true condition selecting NaN is added. It keeps find from
  // returning an empty index when no condition holds.
  if (pieces.lastIsPiece) {
    values += (values.empty() ? L"" : L",") + NoBranchValue();
    conditions += (conditions.empty() ? L"" : L",") + CEString(L"true");
  }
  // With pieces a for x<0 and b for x<1 and no otherwise, the lists are [a,b,NaN] and
  // [(x<0),(x<1),true]. At x=0.5 the first true is at 2, giving b; at x=3 it is at 3, giving NaN.
  return Select(values, L"find([" + conditions + L"],1)");
}

// The comparison counts as 1 or 0 in arithmetic, so the index is 2-1=1, whenZero, for a test value
// of 0, and 2-0=2, otherwise, for 0.5.
CEString MatlabCodeGenerator::WriteNearZeroSelect(const CEString& test, const CEString& whenZero,
                                                  const CEString& otherwise) {
  // The engine's threshold, as in the C family.
  return Select(whenZero + L"," + otherwise, L"2-(abs(" + test + L")<1e-08)");
}

// Goes together with FunctionName, which turns the "arc" names into the ones Matlab knows.
bool MatlabCodeGenerator::HasInverseHyperbolicFunctions() {
  return true;
}

// The comparison yields 1 or 0: -3 gives 1-2=-1, while 0 and 5 give 1. The inner parentheses keep
// a compound operand whole in front of "<".
CEString MatlabCodeGenerator::WriteSign(const CEString& operand) {
  return L"(1-2*((" + operand + L")<0))";
}

// The parentheses bind the minus to Inf; in Matlab a power would otherwise apply first, as in
// -Inf^2.
CEString MatlabCodeGenerator::InfinityConstant(bool negative) {
  return negative ? L"(-Inf)" : L"Inf";
}

CEString MatlabCodeGenerator::IndeterminateConstant() {
  return L"NaN";
}

CEString MatlabCodeGenerator::NoBranchValue() {
  return L"NaN";
}

CEString MatlabCodeGenerator::OutputParameterName(const CEString& name) {
  return name + L"_out";
}

void MatlabCodeGenerator::WriteForLoop(const CEString& variable, const CEString& start,
                                       const CEString& end, const CEString& step,
                                       CodeIndent& writer) {
  // Matlab puts the step in the middle, unlike the parameter order here, and the range includes
  // its end.
  Statement(L"for " + variable + L" = " + start + L":" + step + L":" + end, writer);
  ++writer.level;
}

void MatlabCodeGenerator::EndForLoop(const CEString&, CodeIndent& writer) {
  // The level drops before the line is written, so that "end" lines up with its "for"; the check
  // keeps the level from going below zero.
  if (writer.level > 0) --writer.level;
  Statement(L"end", writer);
}

void MatlabCodeGenerator::WriteIf(const CEString& condition, CodeIndent& writer) {
  Statement(L"if " + condition, writer);
  ++writer.level;
}

void MatlabCodeGenerator::WriteElse(CodeIndent& writer) {
  // Steps out for the keyword alone, then back in for the second branch, which EndIf closes.
  if (writer.level > 0) --writer.level;
  Statement(L"else", writer);
  ++writer.level;
}

void MatlabCodeGenerator::EndIf(CodeIndent& writer) {
  if (writer.level > 0) --writer.level;
  Statement(L"end", writer);
}

void MatlabCodeGenerator::DeclareAndAssign(const CEString& name, const CEString& value,
                                           CodeIndent& writer) {
  Statement(name + L" = " + value + L";", writer);
}

// Matlab declares nothing; every variable is assigned before it is read.
void MatlabCodeGenerator::DeclareZeroed(const CEString&, CodeIndent&) {}

void MatlabCodeGenerator::WritePrototype(const CEString&, const CEString&) {}

// Matlab's return statement carries no value, so the result is assigned to the output variable
// instead.
void MatlabCodeGenerator::WriteReturnValue(const CEString& name, const CEString& text,
                                           CodeIndent& writer) {
  Statement(OutputParameterName(name) + L"=" + text + L";", writer);
}

void MatlabCodeGenerator::WriteODEHead(const CEString& derivativeArray,
                                       const CEString& functionName, const CEString& stateArray,
                                       const CEString& independent, CodeIndent& writer) {
  // The independent variable comes before the state, the order in which Matlab's ODE solvers pass
  // them.
  writer.WriteLine(L"function " + derivativeArray + L" = " + functionName + L"(" + independent +
                   L"," + stateArray + L")");
}

void MatlabCodeGenerator::OpenBlock(CodeIndent&) {}

// Has to stay empty for WriteODEFunction, whose column conversion is appended after the finished
// text and must still fall inside the function.
void MatlabCodeGenerator::CloseBlock(CodeIndent&) {}
