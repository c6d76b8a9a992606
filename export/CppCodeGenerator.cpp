// The C++ code generator.
#include "export/CppCodeGenerator.h"

#include "engine/nodes/RValue.h"

// An output x is written as "double &x_", closed by " )" when last and followed by " ," otherwise.
void CppCodeGenerator::WriteOutputParameter(const RValue& node, CodeIndent& writer, bool isLast) {
  writer.WriteLine(parameterIndent + L"double &" + OutputParameterName(Text(node)) +
                   (isLast ? L" )" : L" ,"));
}

CEString CppCodeGenerator::OutputParameterName(const CEString& name) {
  return name + L"_";
}
