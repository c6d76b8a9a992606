// The C++ code generator: C with its outputs passed by reference.
#pragma once

#include "export/CCodeGenerator.h"

class CppCodeGenerator : public CCodeGenerator {
 public:
  void WriteOutputParameter(const RValue& node, CodeIndent& writer, bool isLast) override;
  CEString OutputParameterName(const CEString& name) override;
};
