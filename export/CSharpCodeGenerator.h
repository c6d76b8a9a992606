// The C# code generator: out parameters, the Math class, initialised declarations and no
// prototypes.
#pragma once

#include "export/CCodeGenerator.h"

class CSharpCodeGenerator : public CCodeGenerator {
 public:
  void WriteOutputParameter(const RValue& node, CodeIndent& writer, bool isLast) override;
  CEString PiConstant() override;
  CEString Atan2Name() override;
  CEString PowName() override;
  CEString AbsName() override;
  CEString FunctionName(const UnaryRValue& node) override;
  // double.PositiveInfinity, (double.NegativeInfinity) and double.NaN.
  CEString InfinityConstant(bool negative) override;
  CEString IndeterminateConstant() override;
  CEString NoBranchValue() override;
  CEString OutputParameterName(const CEString& name) override;
  void WritePrototype(const CEString& name, const CEString& parameterTypes) override;
  CEString ArrayType() override;
};
