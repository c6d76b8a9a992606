// A code generator that answers, for one target language, what that target's generator tells
// the node printers: function names, the library functions it has, its sign and atan2 forms.
#pragma once

#include "engine/core/CEString.h"
#include "engine/nodes/CodeGenerator.h"

// The generator-driven targets, each with its own answers.
enum class GeneratorTarget {
  C,
  Cpp,
  CSharp,
  Java,
  JavaScript,
  JavaScriptNoMath,
  ActionScript,
  // Lua with the library prefix "math." switched on, and off.
  Lua,
  LuaNoPrefix,
  Matlab,
  VB,
  VBA,
  // The algebra systems' generators name functions as C does.
  Mathematica,
};

// Stands in for the real generators, which print through the same operations; only the
// vocabulary the node printers ask for is given.
class TargetCodeGenerator : public CodeGenerator {
 public:
  explicit TargetCodeGenerator(GeneratorTarget target) : target_(target) {}

  CEString FunctionName(const UnaryRValue& node) override;
  CEString AbsName() override;
  CEString Atan2Name() override;
  CEString PowName() override;
  CEString PiConstant() override;
  CEString WritePowCall(const CEString& base, const CEString& exponent) override;
  bool HasInverseHyperbolicFunctions() override;
  bool HasHyperbolicFunctions() override;
  bool HasInverseTrigFunctions() override;
  CEString WriteSign(const CEString& operand) override;
  CEString WriteAtan2Call(const CEString& y, const CEString& x) override;
  // The definition through this generator as one line: name, "=", value, the statement end.
  void WriteIntermediateDefinition(const RVIntermediateVariable& variable,
                                   CodeIndent& writer) override;

 private:
  // VB, VBA and Lua end statements at the line end.
  CEString StatementEnd() const;
  bool IsJavaFamily() const;
  GeneratorTarget target_;
};
