// The Lua 5.1 code generator.
#include "export/LuaCodeGenerator.h"

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/UnaryRValue.h"

// Supplies Lua text for the hooks of the C generator, from function heads to operators and
// constants. A head is followed by its parameter list, the local declarations, the statements and
// a return with "end"; headOpen_ carries from the head to the list whether a ")" is still due.
// Loops and conditions raise writer.level when they open and lower it when they close, so their
// calls have to be paired. Indices start at 1, as Lua's own tables do.
std::int32_t LuaCodeGenerator::FirstIndex() {
  return 1;
}

void LuaCodeGenerator::WriteParameterList(const SymScalarList& inputs, const SymScalarList& outputs,
                                          CodeIndent& writer) {
  CCodeGenerator::WriteParameterList(inputs, outputs, writer);
  // Lua has no output parameters, so a head with outputs only is closed here.
  if (headOpen_ && inputs.Count() == 0) writer.text += L")";
  // Cleared on every path, so that one head's state cannot add a ")" to a later list.
  headOpen_ = false;
}

// Outputs named a and b end the procedure with "return a , b". Lua allows return only as the last
// statement of a block, so "end" has to follow at once.
void LuaCodeGenerator::EndProcedure(const CEString&, const SymScalarList& outputs,
                                    CodeIndent& writer) {
  CEString names;
  SymScalarListIterator each(outputs);
  for (const SymScalar* output = each.First(); output; output = each.Next())
    names += (names.empty() ? L"" : L" , ") + Text(*output->Node());
  Statement(L"return " + names, writer);
  CloseBlock(writer);
}

void LuaCodeGenerator::WriteIntermediateDefinition(const RVIntermediateVariable& variable,
                                                   CodeIndent& writer) {
  Statement(variable.PrintDefinitionWith(*this), writer);
}

void LuaCodeGenerator::WriteInputParameter(const RValue& node, CodeIndent& writer, bool isLast,
                                           bool) {
  writer.text += Text(node) + (isLast ? L" )" : L", ");
}

// Outputs leave through the return statement, so nothing may be added to the parameter list for
// them.
void LuaCodeGenerator::WriteOutputParameter(const RValue&, CodeIndent&, bool) {}

// Without parameters the head is complete as "f()", and headOpen_ stays false so that
// WriteParameterList adds no second parenthesis.
void LuaCodeGenerator::WriteProcedureHead(const CEString& name, CodeIndent& writer,
                                          bool noParameters, std::int32_t) {
  writer.text += L"function " + name + (noParameters ? L"()" : L"(");
  headOpen_ = !noParameters;
}

// The outputs are declared as well as the locals, because Lua makes a global of any name assigned
// without a declaration.
void LuaCodeGenerator::OpenProcedureBody(const SymScalarList& outputs, const SymScalarList& locals,
                                         CodeIndent& writer) {
  writer.NewLine();
  DeclareLocals(outputs, writer);
  DeclareLocals(locals, writer);
}

void LuaCodeGenerator::WriteFunctionHead(const CEString& name, CodeIndent& writer,
                                         bool singleWithoutInputs, std::int32_t) {
  WriteProcedureHead(name, writer, singleWithoutInputs, 0);
}

void LuaCodeGenerator::OpenFunctionBody(const SymScalarList& values, const SymScalarList& locals,
                                        CodeIndent& writer) {
  OpenProcedureBody(values, locals, writer);
}

CEString LuaCodeGenerator::LambdaOpen(const CEString& parameters) {
  return L"function(" + parameters + L") return ";
}

CEString LuaCodeGenerator::LambdaClose() {
  return L"end";
}

CEString LuaCodeGenerator::PiConstant() {
  return L"math.pi";
}

CEString LuaCodeGenerator::OrOperator() {
  return L"or";
}

CEString LuaCodeGenerator::AndOperator() {
  return L"and";
}

CEString LuaCodeGenerator::NotOperator() {
  return L"not";
}

// The library's atan2 and pow belong to Lua 5.1 and are deprecated in later releases, so text that
// uses them is tied to that version.
CEString LuaCodeGenerator::Atan2Name() {
  return mathLibraryPrefix ? L"math.atan2" : L"atan2";
}

CEString LuaCodeGenerator::PowName() {
  return mathLibraryPrefix ? L"math.pow" : L"pow";
}

CEString LuaCodeGenerator::AbsName() {
  return mathLibraryPrefix ? L"math.abs" : L"abs";
}

// Each piece ends in "or ", so another piece or a final value has to follow. For x = 3, "(x<0) and
// (1) or (x<5) and (2) or (0/0)" fails the first test and gives 2; "and" binds tighter than "or",
// so the pieces need no outer parentheses.
CEString LuaCodeGenerator::WritePiece(const CEString& condition, const CEString& value) {
  // A number is never false in Lua, so "and" gives the value whenever the condition holds.
  return L"(" + condition + L") and (" + value + L") or ";
}

CEString LuaCodeGenerator::FunctionName(const UnaryRValue& node) {
  return mathLibraryPrefix ? node.LuaName() : node.CName();
}

// With test x, whenZero 1 and otherwise sin(x)/x, x = 0 gives 1 and x = 0.5 gives the quotient.
// Lua evaluates only the side it needs, so the division is never reached near zero.
CEString LuaCodeGenerator::WriteNearZeroSelect(const CEString& test, const CEString& whenZero,
                                               const CEString& otherwise) {
  // The engine's threshold, as in the C family; enclosed so that it stays one operand.
  return L"(" + AbsName() + L"(" + test + L")<1e-08 and (" + whenZero + L") or (" + otherwise +
         L"))";
}

// Lua's math library has sinh, cosh and tanh but not their inverses.
bool LuaCodeGenerator::HasInverseHyperbolicFunctions() {
  return false;
}

bool LuaCodeGenerator::HasHyperbolicFunctions() {
  return true;
}

bool LuaCodeGenerator::HasInverseTrigFunctions() {
  return true;
}

// Zero counts as positive: -3 gives -1, while 0 and 3 give 1. The operand is not enclosed, which
// suits arithmetic because it binds tighter than "<".
CEString LuaCodeGenerator::WriteSign(const CEString& operand) {
  return L"(" + operand + L"<0 and -1 or 1)";
}

CEString LuaCodeGenerator::InfinityConstant(bool negative) {
  return negative ? L"(-math.huge)" : L"math.huge";
}

// Dividing zero by zero gives NaN, which is unequal even to itself.
CEString LuaCodeGenerator::IndeterminateConstant() {
  return L"(0/0)";
}

CEString LuaCodeGenerator::NoBranchValue() {
  return L"(0/0)";
}

CEString LuaCodeGenerator::OutputParameterName(const CEString& name) {
  return name + L"_";
}

void LuaCodeGenerator::WriteAssignment(const CEString& name, const CEString& value,
                                       CodeIndent& writer) {
  Statement(name + L" = " + value, writer);
}

// Lua includes the end value: start 1, end 3 and step 1 run the body for 1, 2 and 3.
void LuaCodeGenerator::WriteForLoop(const CEString& variable, const CEString& start,
                                    const CEString& end, const CEString& step, CodeIndent& writer) {
  writer.WriteLine(L"for " + variable + L" = " + start + L" , " + end + L" , " + step + L" do");
  ++writer.level;
}

// The level drops before the line is written, so that "end" lines up with its "for"; the test
// keeps the level from going below zero.
void LuaCodeGenerator::EndForLoop(const CEString&, CodeIndent& writer) {
  if (writer.level > 0) --writer.level;
  writer.WriteLine(L"end ");
}

void LuaCodeGenerator::WriteIf(const CEString& condition, CodeIndent& writer) {
  writer.WriteLine(L"if " + condition + L" then");
  ++writer.level;
}

// Steps out for the keyword alone and back in for the branch, so EndIf has one level to undo with
// or without an else.
void LuaCodeGenerator::WriteElse(CodeIndent& writer) {
  if (writer.level > 0) --writer.level;
  writer.WriteLine(L"else");
  ++writer.level;
}

void LuaCodeGenerator::EndIf(CodeIndent& writer) {
  if (writer.level > 0) --writer.level;
  writer.WriteLine(L"end");
}

void LuaCodeGenerator::DeclareAndAssign(const CEString& name, const CEString& value,
                                        CodeIndent& writer) {
  Statement(L"local " + name + L" = " + value, writer);
}

void LuaCodeGenerator::DeclareZeroed(const CEString& name, CodeIndent& writer) {
  // Set, as in the C family, so that no path reads a value that was never assigned.
  Statement(L"local " + name + L" = 0", writer);
}

void LuaCodeGenerator::WritePrototype(const CEString&, const CEString&) {}

void LuaCodeGenerator::WriteReturnValue(const CEString&, const CEString& text, CodeIndent& writer) {
  Statement(L"return " + text, writer);
  CloseBlock(writer);
}

CEString LuaCodeGenerator::ArrayType() {
  return L" ";
}

CEString LuaCodeGenerator::ScalarType() {
  return L" ";
}

void LuaCodeGenerator::OpenBlock(CodeIndent&) {}

// Leaves the level alone, unlike EndIf, because OpenBlock never raised it.
void LuaCodeGenerator::CloseBlock(CodeIndent& writer) {
  writer.WriteLine(L"end");
}
