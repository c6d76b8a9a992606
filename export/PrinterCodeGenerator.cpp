// The generator of the languages without a generator class of their own yet.
#include "export/PrinterCodeGenerator.h"

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/UnaryRValue.h"

using T = CodeTarget;

void PrinterCodeGenerator::WriteIntermediateDefinition(const RVIntermediateVariable& variable,
                                                       CodeIndent& writer) {
  writer.WriteLine(WriteExpressionWith(variable.NameVariable()) + EqualsOperator() +
                   WriteExpressionWith(variable.Definition()) + StatementEnd());
}

CEString PrinterCodeGenerator::WriteExpressionWith(const SymScalar& scalar) {
  const RValue& node = *scalar.Node();
  switch (target_) {
    case T::C:
    case T::Cpp: return node.PrintC();
    case T::CSharp: return node.PrintCSharp();
    case T::Java:
    case T::JavaScript:
    case T::ActionScript: return node.PrintJava(0);
    case T::VB: return node.PrintVB(0);
    case T::VBA: return node.PrintVB(1);
    case T::Lua:
    case T::Matlab: break;
  }
  return node.PrintWith(*this);
}

CEString PrinterCodeGenerator::FunctionName(const UnaryRValue& node) {
  return target_ == T::Lua ? node.LuaName() : node.CName();
}

CEString PrinterCodeGenerator::StatementEnd() const {
  switch (target_) {
    case T::Lua:
    case T::VB:
    case T::VBA: return CEString();
    default: return L";";
  }
}
