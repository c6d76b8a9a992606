// The Visual Basic .NET and VBA code generators.
#include "export/VBCodeGenerator.h"

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/nodes/UnaryRValue.h"

namespace vb_code_generator {

// The branches of a piecewise node printed through the generator, in order.
class BranchPrinter : public SymScalarFunctional {
 public:
  explicit BranchPrinter(CodeGenerator& generator) : printer_(generator) {}

  // The text of a piece ends with its select call still open, as WritePiece leaves it, and the
  // next operand becomes that call's third argument. The count tells WritePiecewise how many calls
  // to close.
  void Apply(SymScalar& operand) override {
    text += printer_.Print(*operand.Node());
    lastIsPiece = operand.Node()->TypeCode() == CodeOf(NodeKind::Piece);
    if (lastIsPiece) ++pieces;
  }

  CEString text;
  int pieces = 0;
  bool lastIsPiece = false;

 private:
  const GeneratorPrinter printer_;
};

bool IsKind(const UnaryRValue& node, NodeKind kind) {
  return node.TypeCode() == CodeOf(kind);
}

}  // namespace vb_code_generator

using vb_code_generator::IsKind;

CEString VBCodeGenerator::IndexOpen() {
  return L"(";
}

CEString VBCodeGenerator::IndexClose() {
  return L")";
}

// The body computes each output in a local of its own name; only here are the results copied to
// the ByRef parameters, as in "y_ = y". The copies have to come before the line that ends the Sub.
void VBCodeGenerator::EndProcedure(const CEString&, const SymScalarList& outputs,
                                   CodeIndent& writer) {
  SymScalarListIterator each(outputs);
  for (const SymScalar* output = each.First(); output; output = each.Next()) {
    const CEString name = Text(*output->Node());
    Statement(OutputParameterName(name) + L" = " + name, writer);
  }
  CloseBlock(writer);
}

void VBCodeGenerator::WriteIntermediateDefinition(const RVIntermediateVariable& variable,
                                                  CodeIndent& writer) {
  Statement(variable.PrintDefinitionWith(*this), writer);
}

// The last input closes the parameter list only if no outputs follow; otherwise it writes a comma
// and leaves the closing to WriteOutputParameter.
void VBCodeGenerator::WriteInputParameter(const RValue& node, CodeIndent& writer, bool isLast,
                                          bool outputsFollow) {
  writer.text +=
      L"ByVal " + Text(node) + L" As Double " + (isLast && !outputsFollow ? L" )" : L", ");
}

// ByRef lets the assignments in EndProcedure reach the caller. The suffixed name keeps the
// parameter apart from the local of the same output, which OpenProcedureBody declares.
void VBCodeGenerator::WriteOutputParameter(const RValue& node, CodeIndent& writer, bool isLast) {
  writer.text +=
      L"ByRef " + OutputParameterName(Text(node)) + L" As Double " + (isLast ? L" )" : L" ,");
}

void VBCodeGenerator::WriteProcedureHead(const CEString& name, CodeIndent& writer,
                                         bool noParameters, std::int32_t) {
  // The line is left unfinished: the parameters are appended to it, and the last of them closes
  // the parenthesis opened here.
  writer.text += L"Sub " + name + (noParameters ? L"()" : L"(");
}

void VBCodeGenerator::OpenProcedureBody(const SymScalarList& outputs, const SymScalarList& locals,
                                        CodeIndent& writer) {
  // Ends the head line first, as the declarations must stand on lines of their own.
  writer.NewLine();
  DeclareLocals(outputs, writer);
  DeclareLocals(locals, writer);
}

void VBCodeGenerator::WriteFunctionHead(const CEString& name, CodeIndent& writer,
                                        bool singleWithoutInputs, std::int32_t) {
  writer.text += L"Function " + name + (singleWithoutInputs ? L"()" : L"(");
}

void VBCodeGenerator::OpenFunctionBody(const SymScalarList& values, const SymScalarList& locals,
                                       CodeIndent& writer) {
  // The return type belongs on the head line, right after the closed parameter list, so it is
  // written before the line break.
  writer.text += L" As Double";
  writer.NewLine();
  DeclareLocals(values, writer);
  DeclareLocals(locals, writer);
}

CEString VBCodeGenerator::PiConstant() {
  return L"Math.PI";
}

// Or and And evaluate both operands in Visual Basic, so a left operand does not shield the right
// one from being computed.
CEString VBCodeGenerator::OrOperator() {
  return L"Or";
}

CEString VBCodeGenerator::AndOperator() {
  return L"And";
}

CEString VBCodeGenerator::NotOperator() {
  return L"Not";
}

CEString VBCodeGenerator::Atan2Name() {
  return L"Math.Atan2";
}

CEString VBCodeGenerator::PowName() {
  return L"Math.Pow";
}

CEString VBCodeGenerator::AbsName() {
  return L"Math.Abs";
}

// Inside an expression "=" compares; it assigns only as a statement.
CEString VBCodeGenerator::EqualityComparison() {
  return L"=";
}

// The call is left open, and whoever uses it writes the closing parenthesis. The three-argument If
// evaluates only the branch it selects.
CEString VBCodeGenerator::SelectCall() {
  return L"If(";
}

// Leaves the third argument open, as in "If(x<0,a,", for the next piece, the otherwise value or
// the no-branch value.
CEString VBCodeGenerator::WritePiece(const CEString& condition, const CEString& value) {
  return SelectCall() + condition + L"," + value + L",";
}

CEString VBCodeGenerator::FunctionName(const UnaryRValue& node) {
  // .NET spells it out; the rest of the node's names are those of the Math class.
  if (IsKind(node, NodeKind::Ceil)) return L"Math.Ceiling";
  return node.VBName(0);
}

// The comparison is strict, so a test value of exactly 1e-08 already takes the otherwise branch.
CEString VBCodeGenerator::WriteNearZeroSelect(const CEString& test, const CEString& whenZero,
                                              const CEString& otherwise) {
  // The engine's threshold, as in the C family.
  return SelectCall() + AbsName() + L"(" + test + L")<1e-08 , " + whenZero + L" , " + otherwise +
         L")";
}

bool VBCodeGenerator::HasInverseHyperbolicFunctions() {
  return false;
}

bool VBCodeGenerator::HasHyperbolicFunctions() {
  return true;
}

bool VBCodeGenerator::HasInverseTrigFunctions() {
  return true;
}

// Only a negative operand gives -1, so zero counts as positive and gives 1.
CEString VBCodeGenerator::WriteSign(const CEString& operand) {
  return SelectCall() + operand + L"<0,-1,1)";
}

CEString VBCodeGenerator::WritePiecewise(const RValue& piecewise) {
  vb_code_generator::BranchPrinter branches(*this);
  // The operand walk hands out operand handles for rewriting; this printer only reads them.
  const_cast<RValue&>(piecewise).ForEachOperand(branches);
  CEString text = L"(" + branches.text;
  // After a final piece the innermost call still lacks its third argument; NaN fills it.
  if (branches.lastIsPiece) text += NoBranchValue();
  // One parenthesis per piece, and one for the outer pair. Two pieces without an otherwise give
  // "(If(c1,a,If(c2,b,Double.NaN)))".
  return text + CEString(static_cast<std::size_t>(branches.pieces), L')') + L")";
}

CEString VBCodeGenerator::InfinityConstant(bool negative) {
  return negative ? L"Double.NegativeInfinity" : L"Double.PositiveInfinity";
}

CEString VBCodeGenerator::IndeterminateConstant() {
  return L"Double.NaN";
}

CEString VBCodeGenerator::NoBranchValue() {
  return IndeterminateConstant();
}

// The parameter list and the copies in EndProcedure both take the name from here, so they cannot
// drift apart.
CEString VBCodeGenerator::OutputParameterName(const CEString& name) {
  return name + L"_";
}

void VBCodeGenerator::WriteAssignment(const CEString& name, const CEString& value,
                                      CodeIndent& writer) {
  Statement(name + L" = " + value, writer);
}

void VBCodeGenerator::WriteForLoop(const CEString& variable, const CEString& start,
                                   const CEString& end, const CEString& step, CodeIndent& writer) {
  // The range includes its end value, so a loop over n elements starting at 0 has to be given n-1.
  writer.WriteLine(L"For " + variable + L" = " + start + L" To " + end + L" Step " + step);
  ++writer.level;
}

void VBCodeGenerator::EndForLoop(const CEString& variable, CodeIndent& writer) {
  if (writer.level > 0) --writer.level;
  writer.WriteLine(L"Next " + variable);
}

void VBCodeGenerator::WriteIf(const CEString& condition, CodeIndent& writer) {
  // With nothing after Then on the line, this is the block form of If, which needs the "End If"
  // from EndIf.
  writer.WriteLine(L"If " + condition + L" Then");
  ++writer.level;
}

void VBCodeGenerator::WriteElse(CodeIndent& writer) {
  if (writer.level > 0) --writer.level;
  writer.WriteLine(L"Else");
  ++writer.level;
}

void VBCodeGenerator::EndIf(CodeIndent& writer) {
  if (writer.level > 0) --writer.level;
  writer.WriteLine(L"End If");
}

// Declaration and assignment are separate statements, a form that VBA accepts too; its Dim takes
// no initial value.
void VBCodeGenerator::DeclareAndAssign(const CEString& name, const CEString& value,
                                       CodeIndent& writer) {
  DeclareZeroed(name, writer);
  Statement(name + L" = " + value, writer);
}

void VBCodeGenerator::DeclareZeroed(const CEString& name, CodeIndent& writer) {
  // Dim sets a Double to 0.
  Statement(L"Dim " + name + L" As Double", writer);
}

// Visual Basic procedures can be called ahead of their definition, so none needs a prototype.
void VBCodeGenerator::WritePrototype(const CEString&, const CEString&) {}

// Assigning to the function's own name sets its result. The function is also ended here, because
// CloseBlock writes "End Sub"; nothing more may be written to the body afterwards.
void VBCodeGenerator::WriteReturnValue(const CEString& name, const CEString& text,
                                       CodeIndent& writer) {
  Statement(name + L" = " + text, writer);
  writer.WriteLine(L"End Function");
}

void VBCodeGenerator::WriteODEHead(const CEString& derivativeArray, const CEString& functionName,
                                   const CEString& stateArray, const CEString& independent,
                                   CodeIndent& writer) {
  // The derivatives go back to the caller through the ByRef array. The state is ByRef as well,
  // since VBA does not accept array parameters by value.
  writer.WriteLine(L"Sub " + functionName + L" (ByVal " + independent + L" As Double, ByRef " +
                   stateArray + L"() As Double, ByRef " + derivativeArray + L"() As Double)");
  OpenBlock(writer);
}

void VBCodeGenerator::OpenBlock(CodeIndent&) {}

// Ends the Subs begun by WriteProcedureHead and WriteODEHead; functions are ended in
// WriteReturnValue.
void VBCodeGenerator::CloseBlock(CodeIndent& writer) {
  writer.WriteLine(L"End Sub");
}

// VBA has no constant for pi, so the digits are written out, also inside the Atan2 helper.
CEString VBACodeGenerator::PiConstant() {
  return L"3.1415926535897932";
}

CEString VBACodeGenerator::Atan2Name() {
  return L"Atan2";
}

CEString VBACodeGenerator::PowName() {
  return L"pow";
}

CEString VBACodeGenerator::AbsName() {
  return L"Abs";
}

// IIf is an ordinary function, so both branches are evaluated before one is returned.
CEString VBACodeGenerator::SelectCall() {
  return L"IIf(";
}

CEString VBACodeGenerator::FunctionName(const UnaryRValue& node) {
  // Int rounds down; VBA has no floor or ceiling of its own.
  if (IsKind(node, NodeKind::Floor)) return L"Int";
  // Negating twice turns rounding down into rounding up: 2.3 gives -Int(-2.3) = 3, and -2.3 gives
  // -Int(2.3) = -2.
  if (IsKind(node, NodeKind::Ceil)) {
    CodeIndent helper;
    helper.WriteLine(L"Function Ceiling(ByVal x As Double) As Double");
    Statement(L"Ceiling = -Int(-x)", helper);
    helper.WriteLine(L"End Function");
    DefineHelper(L"Ceiling", helper);
    return L"Ceiling";
  }
  return node.VBName(1);
}

bool VBACodeGenerator::HasHyperbolicFunctions() {
  return false;
}

// Atn is the only inverse trigonometric function built into VBA.
bool VBACodeGenerator::HasInverseTrigFunctions() {
  return false;
}

CEString VBACodeGenerator::WriteSign(const CEString& operand) {
  return SelectCall() + operand + L"<0,-1,1)";
}

CEString VBACodeGenerator::WriteAtan2Call(const CEString& y, const CEString& x) {
  // Atn of the quotient, turned by a half turn left of the y axis; the axes themselves and the
  // origin are the program's values, so the negative x axis gives pi and the origin 0.
  CodeIndent helper;
  helper.WriteLine(L"Function Atan2(ByVal y As Double, ByVal x As Double) As Double");
  ++helper.level;
  // The quotient is formed only where x is not zero; x = 0 falls through to the branches that test
  // y alone.
  helper.WriteLine(L"If x > 0 Then");
  Statement(L"Atan2 = Atn(y / x)", helper);
  helper.WriteLine(L"ElseIf x < 0 Then");
  ++helper.level;
  // Atn alone cannot tell opposite quadrants apart. For y=1, x=-1 it gives -pi/4, and adding pi
  // gives 3pi/4; for y=-1, x=-1 it gives pi/4, and subtracting pi gives -3pi/4.
  helper.WriteLine(L"If y < 0 Then");
  Statement(L"Atan2 = Atn(y / x) - " + PiConstant(), helper);
  helper.WriteLine(L"Else");
  Statement(L"Atan2 = Atn(y / x) + " + PiConstant(), helper);
  helper.WriteLine(L"End If");
  --helper.level;
  helper.WriteLine(L"ElseIf y > 0 Then");
  Statement(L"Atan2 = " + PiConstant() + L" / 2", helper);
  helper.WriteLine(L"ElseIf y < 0 Then");
  Statement(L"Atan2 = -" + PiConstant() + L" / 2", helper);
  helper.WriteLine(L"Else");
  Statement(L"Atan2 = 0", helper);
  helper.WriteLine(L"End If");
  --helper.level;
  helper.WriteLine(L"End Function");
  // The helper's text spells out Atan2, so Atan2Name has to return that same word for the call to
  // find it.
  DefineHelper(Atan2Name(), helper);
  return Atan2Name() + L"(" + y + L"," + x + L")";
}

// VBA's "^" binds tighter than a minus sign, so without parentheses a base of -2 squared would
// give -4 instead of 4.
CEString VBACodeGenerator::WritePowCall(const CEString& base, const CEString& exponent) {
  return L"(" + base + L")^(" + exponent + L")";
}

CEString VBACodeGenerator::InfinityConstant(bool negative) {
  // In an IEEE double, an exponent of all ones with a zero fraction is infinity, and the top bit
  // is the sign. These are the high 32 bits; the low ones stay zero.
  return negative ? SpecialDouble(L"NegativeInfinity", L"&HFFF00000")
                  : SpecialDouble(L"PositiveInfinity", L"&H7FF00000");
}

CEString VBACodeGenerator::IndeterminateConstant() {
  // The exponent is all ones as for infinity, but a set fraction bit makes the value a NaN.
  return SpecialDouble(L"NotANumber", L"&H7FF80000");
}

CEString VBACodeGenerator::NoBranchValue() {
  return IndeterminateConstant();
}

CEString VBACodeGenerator::SpecialDouble(const CEString& name, const CEString& highWord) {
  // The helpers for both infinities and NaN share these two types, and declaring a type twice in a
  // module is an error, so they are written once.
  if (!bitTypesWritten_) {
    // Type declarations stand ahead of every procedure of a module, with the declarations.
    for (const wchar_t* line :
         {L"Private Type DoubleWords", L"    Low As Long", L"    High As Long", L"End Type", L"",
          L"Private Type DoubleValue", L"    Value As Double", L"End Type", L""})
      prototypes.WriteLine(line);
    bitTypesWritten_ = true;
  }
  // LSet copies the bytes of one user type into another: the two words become the double.
  CodeIndent helper;
  helper.WriteLine(L"Function " + name + L"() As Double");
  Statement(L"Dim words As DoubleWords", helper);
  Statement(L"Dim number As DoubleValue", helper);
  // Low is not assigned, as Dim has already set it to 0. High is declared second because the upper
  // half of a double comes last in little-endian memory.
  Statement(L"words.High = " + highWord, helper);
  Statement(L"LSet number = words", helper);
  Statement(name + L" = number.Value", helper);
  helper.WriteLine(L"End Function");
  DefineHelper(name, helper);
  return name + L"()";
}

void VBACodeGenerator::DefineHelper(const CEString& name, const CodeIndent& helper) {
  // insert reports false for a name already present, so callers can build and hand over their
  // helper at every use and only the first copy is written.
  if (!writtenHelpers_.insert(name).second) return;
  // Helpers gather in definitions, apart from the expression being printed, which holds only the
  // call.
  definitions.text += helper.text;
  definitions.WriteLine(CEString());
}
