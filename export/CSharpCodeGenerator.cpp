// The C# code generator.
#include "export/CSharpCodeGenerator.h"

#include "engine/nodes/RValue.h"
#include "engine/nodes/UnaryRValue.h"

// Respells the parts of the C text that differ in C#, and leaves the rest to CCodeGenerator. An
// output x becomes the parameter "out double x_", closed by " )" when it is last and followed by "
// ," otherwise.
void CSharpCodeGenerator::WriteOutputParameter(const RValue& node, CodeIndent& writer,
                                               bool isLast) {
  writer.WriteLine(parameterIndent + L"out double " + OutputParameterName(Text(node)) +
                   (isLast ? L" )" : L" ,"));
}

CEString CSharpCodeGenerator::PiConstant() {
  return L"Math.PI";
}

CEString CSharpCodeGenerator::Atan2Name() {
  return L"Math.Atan2";
}

CEString CSharpCodeGenerator::PowName() {
  return L"Math.Pow";
}

CEString CSharpCodeGenerator::AbsName() {
  return L"Math.Abs";
}

CEString CSharpCodeGenerator::FunctionName(const UnaryRValue& node) {
  return node.CSharpName();
}

CEString CSharpCodeGenerator::InfinityConstant(bool negative) {
  return negative ? L"(double.NegativeInfinity)" : L"double.PositiveInfinity";
}

CEString CSharpCodeGenerator::IndeterminateConstant() {
  return L"double.NaN";
}

CEString CSharpCodeGenerator::NoBranchValue() {
  return L"double.NaN";
}

CEString CSharpCodeGenerator::OutputParameterName(const CEString& name) {
  return name + L"_";
}

// C# methods can be called before the place where they are declared, so the base class's request
// for a prototype must produce no text.
void CSharpCodeGenerator::WritePrototype(const CEString&, const CEString&) {}

// The trailing space lets a parameter name be appended directly.
CEString CSharpCodeGenerator::ArrayType() {
  return L"double[] ";
}
