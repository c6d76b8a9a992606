// The per-target answers of the stand-in code generator.
#include "engine/nodes/tests/support/TargetCodeGenerator.h"

#include "engine/nodes/RVIntermediateVariable.h"

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/UnaryRValue.h"

using T = GeneratorTarget;

bool TargetCodeGenerator::IsJavaFamily() const {
  return target_ == T::Java || target_ == T::JavaScript || target_ == T::ActionScript;
}

CEString TargetCodeGenerator::FunctionName(const UnaryRValue& node) {
  switch (target_) {
    case T::CSharp: return node.CSharpName();
    case T::Java:
    case T::JavaScript:
    case T::ActionScript: return node.JavaName();
    case T::JavaScriptNoMath: return node.Name();
    case T::Lua: return node.LuaName();
    case T::Matlab: return node.TypeCode() == CodeOf(NodeKind::Fabs) ? AbsName() : node.CName();
    case T::VB: return node.VBName(0);
    case T::VBA: return node.VBName(1);
    default: return node.CName();
  }
}

CEString TargetCodeGenerator::AbsName() {
  switch (target_) {
    case T::C:
    case T::Cpp: return L"fabs";
    case T::CSharp:
    case T::VB: return L"Math.Abs";
    case T::Lua: return L"math.abs";
    default: return IsJavaFamily() ? L"Math.abs" : L"abs";
  }
}

CEString TargetCodeGenerator::Atan2Name() {
  switch (target_) {
    case T::CSharp:
    case T::VB: return L"Math.Atan2";
    case T::Lua: return L"math.atan2";
    default: return IsJavaFamily() ? L"Math.atan2" : L"atan2";
  }
}

CEString TargetCodeGenerator::PowName() {
  switch (target_) {
    case T::CSharp:
    case T::VB: return L"Math.Pow";
    case T::Lua: return L"math.pow";
    case T::Matlab: return L"power";
    default: return IsJavaFamily() ? L"Math.pow" : L"pow";
  }
}

CEString TargetCodeGenerator::PiConstant() {
  switch (target_) {
    case T::CSharp:
    case T::JavaScriptNoMath: return L"Math.PI";
    case T::VB: return L"Math.Pi";
    case T::Lua:
    case T::LuaNoPrefix: return L"math.pi";
    default: return IsJavaFamily() ? L"Math.PI" : CodeGenerator::PiConstant();
  }
}

CEString TargetCodeGenerator::WritePowCall(const CEString& base, const CEString& exponent) {
  if (target_ == T::VBA) return L"(" + base + L")^(" + exponent + L")";
  return CodeGenerator::WritePowCall(base, exponent);
}

bool TargetCodeGenerator::HasInverseHyperbolicFunctions() {
  return target_ == T::Matlab || target_ == T::JavaScriptNoMath;
}

bool TargetCodeGenerator::HasHyperbolicFunctions() {
  return !IsJavaFamily() && target_ != T::VBA;
}

bool TargetCodeGenerator::HasInverseTrigFunctions() {
  return target_ != T::VBA;
}

CEString TargetCodeGenerator::WriteSign(const CEString& operand) {
  switch (target_) {
    case T::VB: return L"Math.Sign(" + operand + L")";
    case T::VBA: return L"Sgn(" + operand + L")";
    case T::Lua:
    case T::LuaNoPrefix: return L"(" + operand + L"<0 and -1 or 1)";
    case T::Matlab: return L"sign(" + operand + L")";
    default: return CodeGenerator::WriteSign(operand);
  }
}

CEString TargetCodeGenerator::WriteAtan2Call(const CEString& y, const CEString& x) {
  if (target_ == T::VBA) return L"Atn(" + y + L"/" + x + L")";
  return CodeGenerator::WriteAtan2Call(y, x);
}

void TargetCodeGenerator::WriteIntermediateDefinition(const RVIntermediateVariable& variable,
                                                      CodeIndent& writer) {
  writer.WriteLine(variable.PrintDefinitionWith(*this) + StatementEnd());
}

CEString TargetCodeGenerator::StatementEnd() const {
  switch (target_) {
    case T::VB:
    case T::VBA:
    case T::Lua:
    case T::LuaNoPrefix: return CEString();
    default: return L";";
  }
}
