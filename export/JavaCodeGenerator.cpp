// The Java family's code generators.
#include "export/JavaCodeGenerator.h"

#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SimplifierHooks.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/UnaryRValue.h"

namespace {

// Adapts the C generator to Java, Java applets, JavaScript and ActionScript, mostly by replacing
// the spelling of heads, parameters, declarations and constants. A procedure is written as head,
// parameter list, body opening, definitions and end, and these steps share the duty of closing the
// parenthesis exactly once. With appMode set, outputs are the app's own variables, so the Java
// steps neither open the body for them nor copy them back. The applet generator also moves some
// definitions out of the procedure into the shared definitions text. The prefix below is what the
// generator without the Math object cuts from function names.
const CEString kMathPrefix = L"Math.";

}  // namespace

// Writes a procedure that computes a point and hands it back through an array, since Java passes a
// double by value and a method cannot set its caller's variable. For the name P the outputs are
// P_x and P_y, the array is P_v, and the last statements fill P_v[0] and P_v[1].
std::int32_t JavaCodeGenerator::WriteProgram(const CEString& name, const SymScalar& x,
                                             const SymScalar& y, CodeIndent& writer) {
  parameterIndent = L"     ";
  SymScalarList outputs;
  outputs.Append(SymScalar(new RVIntermediateVariable(name + L"_x", x)));
  outputs.Append(SymScalar(new RVIntermediateVariable(name + L"_y", y)));
  const CEString array = name + L"_v";
  SymScalarList inputs;
  SymScalarList locals;
  // Finds the inputs and locals that the two outputs need. On a nonzero status the method leaves
  // before anything has been written to writer.
  const std::int32_t status = CollectIntermediateVariables(outputs, inputs, locals);
  if (status != 0) return status;
  WriteArrayProcedureHeader(name, array, outputs, inputs, locals, writer);
  // Locals come first because the expressions of the outputs may read them.
  WriteIntermediateDefinitions(locals, writer);
  WriteIntermediateDefinitions(outputs, writer);
  SymScalarListIterator each(outputs);
  std::int32_t k = 0;
  for (const SymScalar* output = each.First(); output; output = each.Next())
    Statement(array + L"[" + std::to_wstring(k++) + L"] = " + Text(*output->Node()) + L";", writer);
  // The block is closed directly instead of through EndProcedure, as the array assignments above
  // have already delivered the results.
  CloseBlock(writer);
  return 0;
}

void JavaAppletCodeGenerator::WriteIntermediateDefinition(const RVIntermediateVariable& variable,
                                                          CodeIndent& writer) {
  // Only variables made for function export become methods of their own; others keep the C form
  // and stay in the procedure.
  if (!dynamic_cast<const RVIntermediateVariableForFunctionExport*>(&variable)) {
    CCodeGenerator::WriteIntermediateDefinition(variable, writer);
    return;
  }
  // The method goes in front of the procedure, at the class's level; nothing stays here.
  CodeIndent method;
  // A separate buffer with the writer's indentation, so the method lines up with the class's other
  // members while writer itself stays unchanged.
  method.unit = writer.unit;
  method.level = writer.level;
  // The method is printed completely before it is appended, so text that printing itself adds to
  // definitions lands in front of this method and not in the middle of it.
  method.text = variable.PrintDefinitionWith(*this);
  method.WriteLine(CEString());
  definitions.text += method.text;
}

// Writes a function of one variable that can stand alone: the variable is its single input, and
// the intermediate values it needs are worked out inside. The order is header, local definitions,
// return, because the returned expression reads the locals.
std::int32_t JavaAppletCodeGenerator::WriteVariableFunction(const CEString& name,
                                                            const SymScalar& value,
                                                            const SymScalar& variable,
                                                            CodeIndent& writer) {
  // The old value is kept and put back at the end instead of clearing the flag, so a function
  // written while another helper is in progress leaves that helper's flag set.
  const bool wasInside = insideHelper;
  insideHelper = true;
  SymScalarList inputs;
  inputs.Append(variable);
  SymScalarList values;
  values.Append(value);
  // Consolidation works on the list, so the result is taken from the list afterwards and not from
  // the value parameter.
  Simplifier().ConsolidateVariables(values);
  const SymScalar result = *values.First();
  // Outside the recalc method only the inputs and the computed values are fields: every
  // intermediate value the function reads is defined again in its body.
  OrderedSymScalarList collected;
  Simplifier().CollectDeepVariables(result, collected, true);
  SymScalarList locals;
  // Keeps intermediate variables only, in the order they were collected. The function's own
  // variable is left out even if it is one of them, since it is already the parameter and a local
  // of that name would clash with it.
  SymScalarListIterator each(collected);
  for (const SymScalar* item = each.First(); item; item = each.Next())
    if (item->Node()->TypeCode() == CodeOf(NodeKind::IntermediateVariable) &&
        CanonicalComparison().compare(*item->Node(), *variable.Node()) != CompareResult::Equal)
      locals.Append(*item);
  WriteScalarFunctionHeader(name, SymScalarList(), inputs, locals, writer, 1);
  WriteIntermediateDefinitions(locals, writer);
  WriteReturn(name, result, writer);
  insideHelper = wasInside;
  return 0;
}

// An app procedure takes no parameters, so only the ")" is written. It completes the "(" that the
// heads leave open in that case even when told there are no parameters: "void f(" and then ")".
void JavaCodeGenerator::WriteParameterList(const SymScalarList& inputs,
                                           const SymScalarList& outputs, CodeIndent& writer) {
  if (AppProcedure()) {
    writer.text += L")";
    return;
  }
  CCodeGenerator::WriteParameterList(inputs, outputs, writer);
}

void JavaCodeGenerator::EndProcedure(const CEString& name, const SymScalarList& outputs,
                                     CodeIndent& writer) {
  // An app procedure's outputs are the app's own variables, which the procedure layout has
  // defined after the locals: nothing is copied back.
  if (appMode) {
    CloseBlock(writer);
    return;
  }
  CCodeGenerator::EndProcedure(name, outputs, writer);
}

// The array closes the list, so it has to be the last parameter: P_v gives "double[] P_v )".
void JavaCodeGenerator::WriteArrayParameter(const CEString& arrayName, CodeIndent& writer) {
  writer.WriteLine(parameterIndent + L"double[] " + arrayName + L" )");
}

void JavaCodeGenerator::WriteProcedureHead(const CEString& name, CodeIndent& writer,
                                           bool noParameters, std::int32_t) {
  // An app procedure's head is closed by its parameter list, and only there.
  writer.WriteLine(L"void " + name + (noParameters && !AppProcedure() ? L"()" : L"("));
}

void JavaCodeGenerator::OpenProcedureBody(const SymScalarList& outputs, const SymScalarList& locals,
                                          CodeIndent& writer) {
  if (!appMode) {
    CCodeGenerator::OpenProcedureBody(outputs, locals, writer);
    return;
  }
  // The outputs are the app's own variables.
  OpenBlock(writer);
  // Only the locals are declared, and after the block is opened so that they belong to the method.
  DeclareLocals(locals, writer);
}

// Follows the same closing rule as the procedure head. The return type comes from the virtual
// ScalarType, so a derived generator can change it without replacing this method.
void JavaCodeGenerator::WriteFunctionHead(const CEString& name, CodeIndent& writer,
                                          bool singleWithoutInputs, std::int32_t) {
  writer.WriteLine(ScalarType() + name + (singleWithoutInputs && !AppProcedure() ? L"()" : L"("));
}

void JavaCodeGenerator::WriteArrayProcedureHead(const CEString& name, CodeIndent& writer,
                                                bool noParameters) {
  writer.WriteLine(L"void " + name + (noParameters ? L"()" : L"("));
}

CEString JavaCodeGenerator::PiConstant() {
  return L"Math.PI";
}

CEString JavaCodeGenerator::Atan2Name() {
  return L"Math.atan2";
}

// safePow is not a method of Java's Math class, so the app that receives the code has to supply
// it.
CEString JavaCodeGenerator::PowName() {
  return appMode ? L"safePow" : L"Math.pow";
}

CEString JavaCodeGenerator::AbsName() {
  return L"Math.abs";
}

CEString JavaCodeGenerator::FunctionName(const UnaryRValue& node) {
  return node.JavaName();
}

bool JavaCodeGenerator::HasHyperbolicFunctions() {
  return false;
}

CEString JavaCodeGenerator::InfinityConstant(bool negative) {
  return negative ? L"(Double.NEGATIVE_INFINITY)" : L"Double.POSITIVE_INFINITY";
}

CEString JavaCodeGenerator::IndeterminateConstant() {
  return L"Double.NaN";
}

CEString JavaCodeGenerator::NoBranchValue() {
  return L"Double.NaN";
}

// Java methods may be used before their declaration in the class, so the request for a prototype
// writes nothing.
void JavaCodeGenerator::WritePrototype(const CEString&, const CEString&) {}

CEString JavaCodeGenerator::ArrayType() {
  return L"double[] ";
}

// Parameters have no type. The last input closes the list only if no outputs follow: input x and
// output y give "x ," and then "y )".
void JavaScriptCodeGenerator::WriteInputParameter(const RValue& node, CodeIndent& writer,
                                                  bool isLast, bool outputsFollow) {
  writer.WriteLine(parameterIndent + Text(node) + (isLast && !outputsFollow ? L" )" : L" ,"));
}

void JavaScriptCodeGenerator::WriteOutputParameter(const RValue& node, CodeIndent& writer,
                                                   bool isLast) {
  // Nothing comes after the outputs, so passing false lets the last one close the list.
  WriteInputParameter(node, writer, isLast, false);
}

void JavaScriptCodeGenerator::WriteArrayParameter(const CEString& arrayName, CodeIndent& writer) {
  writer.WriteLine(parameterIndent + arrayName + L" )");
}

void JavaScriptCodeGenerator::WriteProcedureHead(const CEString& name, CodeIndent& writer,
                                                 bool noParameters, std::int32_t flag) {
  // A head without parameters is closed here unless an app procedure's parameter list closes
  // it, so that every head is closed exactly once.
  const bool close = noParameters && !AppProcedure();
  // Flag 1 asks for a function assigned to a name, "f=function (", and other values for a
  // declaration, "function f(".
  if (flag == 1)
    writer.WriteLine(name + L"=function (" + (close ? L")" : L""));
  else
    writer.WriteLine(L"function " + name + (close ? L"()" : L"("));
}

// JavaScript heads carry no return type, so functions and procedures can share one form.
void JavaScriptCodeGenerator::WriteFunctionHead(const CEString& name, CodeIndent& writer,
                                                bool singleWithoutInputs, std::int32_t flag) {
  WriteProcedureHead(name, writer, singleWithoutInputs, flag);
}

void JavaScriptCodeGenerator::WriteArrayProcedureHead(const CEString& name, CodeIndent& writer,
                                                      bool noParameters) {
  writer.WriteLine(L"function " + name + (noParameters ? L"()" : L"("));
}

// Leaves the brace open, so the text must be completed with LambdaClose: parameter t and body t*t
// give "function(t) {return t*t}".
CEString JavaScriptCodeGenerator::LambdaOpen(const CEString& parameters) {
  return L"function(" + parameters + L") {return ";
}

CEString JavaScriptCodeGenerator::LambdaClose() {
  return L"}";
}

CEString JavaScriptCodeGenerator::InfinityConstant(bool negative) {
  // The parentheses keep the sign apart from an operator before it; "x--Infinity" would be read as
  // a decrement of x.
  return negative ? L"(-Infinity)" : L"Infinity";
}

CEString JavaScriptCodeGenerator::IndeterminateConstant() {
  return L"NaN";
}

CEString JavaScriptCodeGenerator::NoBranchValue() {
  return L"NaN";
}

// The var keeps the name inside the enclosing function; a plain assignment could create or
// overwrite a global.
void JavaScriptCodeGenerator::DeclareAndAssign(const CEString& name, const CEString& value,
                                               CodeIndent& writer) {
  Statement(L"var " + name + L" = " + value + L";", writer);
}

// A var without a value holds undefined, and arithmetic on that gives NaN, so the 0 matters
// wherever the variable is read before it is assigned.
void JavaScriptCodeGenerator::DeclareZeroed(const CEString& name, CodeIndent& writer) {
  Statement(L"var " + name + L" = 0;", writer);
}

// There is no type to write, so only a blank stands where the C text has one.
CEString JavaScriptCodeGenerator::ArrayType() {
  return L" ";
}

CEString JavaScriptCodeGenerator::ScalarType() {
  return L" ";
}

// The bare names atan2, pow and abs are not JavaScript globals, so the code around the output must
// define them.
CEString JavaScriptNoMathCodeGenerator::Atan2Name() {
  return L"atan2";
}

CEString JavaScriptNoMathCodeGenerator::PowName() {
  return L"pow";
}

CEString JavaScriptNoMathCodeGenerator::AbsName() {
  return L"abs";
}

CEString JavaScriptNoMathCodeGenerator::FunctionName(const UnaryRValue& node) {
  // The Math object's names of the inverse hyperbolic functions, which this target calls.
  const std::int32_t code = node.TypeCode();
  // These three names are chosen before JavaName is asked, and they go with
  // HasInverseHyperbolicFunctions answering true below.
  if (code == CodeOf(NodeKind::ASinh)) return L"asinh";
  if (code == CodeOf(NodeKind::ACosh)) return L"acosh";
  if (code == CodeOf(NodeKind::ATanh)) return L"atanh";
  const CEString name = node.JavaName();
  // Cuts the prefix only when the name starts with it: "Math.sin" becomes "sin", while a name
  // without the prefix, or one shorter than it, is returned unchanged.
  return name.compare(0, kMathPrefix.size(), kMathPrefix) == 0 ? name.substr(kMathPrefix.size())
                                                               : name;
}

bool JavaScriptNoMathCodeGenerator::HasInverseHyperbolicFunctions() {
  return true;
}

bool JavaScriptNoMathCodeGenerator::HasHyperbolicFunctions() {
  return true;
}

void ActionScriptCodeGenerator::WriteInputParameter(const RValue& node, CodeIndent& writer,
                                                    bool isLast, bool outputsFollow) {
  // ActionScript puts the type after the name, so x becomes "x:Number". The closing rule is that
  // of JavaScript: a last input followed by outputs still ends in a comma.
  writer.WriteLine(parameterIndent + Text(node) + L":Number" +
                   (isLast && !outputsFollow ? L" )" : L" ,"));
}

void ActionScriptCodeGenerator::WriteOutputParameter(const RValue& node, CodeIndent& writer,
                                                     bool isLast) {
  WriteInputParameter(node, writer, isLast, false);
}

void ActionScriptCodeGenerator::WriteArrayParameter(const CEString& arrayName, CodeIndent& writer) {
  writer.WriteLine(parameterIndent + arrayName + L":Array)");
}

// The flag has no effect here: the function is declared by name whatever its value.
void ActionScriptCodeGenerator::WriteProcedureHead(const CEString& name, CodeIndent& writer,
                                                   bool noParameters, std::int32_t) {
  writer.WriteLine(L"public function " + name + (noParameters ? L"()" : L"("));
}

void ActionScriptCodeGenerator::OpenProcedureBody(const SymScalarList& outputs,
                                                  const SymScalarList& locals, CodeIndent& writer) {
  // The return type follows the closed parameter list, so it is written here and not in the head,
  // and it must come before the block that the Java step opens.
  writer.WriteLine(L":void");
  JavaCodeGenerator::OpenProcedureBody(outputs, locals, writer);
}

void ActionScriptCodeGenerator::WriteFunctionHead(const CEString& name, CodeIndent& writer,
                                                  bool singleWithoutInputs, std::int32_t flag) {
  WriteProcedureHead(name, writer, singleWithoutInputs, flag);
}

void ActionScriptCodeGenerator::WriteArrayProcedureHead(const CEString& name, CodeIndent& writer,
                                                        bool noParameters) {
  writer.WriteLine(L"public function " + name + (noParameters ? L"()" : L"("));
}

void ActionScriptCodeGenerator::OpenFunctionBody(const SymScalarList& values,
                                                 const SymScalarList& locals, CodeIndent& writer) {
  // Like ":void" for procedures, the result type has to stand between the parameter list and the
  // opening of the body.
  Statement(L":Number", writer);
  CCodeGenerator::OpenFunctionBody(values, locals, writer);
}

void ActionScriptCodeGenerator::OpenArrayProcedureBody(const SymScalarList& outputs,
                                                       const SymScalarList& locals,
                                                       CodeIndent& writer) {
  // Using the procedure's opening gives array procedures the ":void" as well.
  OpenProcedureBody(outputs, locals, writer);
}

CEString ActionScriptCodeGenerator::InfinityConstant(bool negative) {
  // As in JavaScript, the parentheses stop a minus in front from joining the sign into "--".
  return negative ? L"(-Infinity)" : L"Infinity";
}

CEString ActionScriptCodeGenerator::IndeterminateConstant() {
  return L"NaN";
}

CEString ActionScriptCodeGenerator::NoBranchValue() {
  return L"NaN";
}

void ActionScriptCodeGenerator::DeclareAndAssign(const CEString& name, const CEString& value,
                                                 CodeIndent& writer) {
  Statement(L"var " + name + L":Number = " + value + L";", writer);
}

void ActionScriptCodeGenerator::DeclareZeroed(const CEString& name, CodeIndent& writer) {
  // Set, so that no path reads a value that was never assigned.
  Statement(L"var " + name + L":Number = 0;", writer);
}

// Types are written after the names in this language, so the place in front of a name gets only a
// blank.
CEString ActionScriptCodeGenerator::ArrayType() {
  return L" ";
}

CEString ActionScriptCodeGenerator::ScalarType() {
  return L" ";
}
