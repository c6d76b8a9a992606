// The generator of the languages without a generator class of their own yet: Visual Basic and
// VBA.
#include "export/PrinterCodeGenerator.h"

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/UnaryRValue.h"

using T = CodeTarget;

void PrinterCodeGenerator::WriteIntermediateDefinition(const RVIntermediateVariable& variable,
                                                       CodeIndent& writer) {
  // Name and value take the same route, so both sides of the assignment are in the same language.
  writer.WriteLine(WriteExpressionWith(variable.NameVariable()) + EqualsOperator() +
                   WriteExpressionWith(variable.Definition()) + StatementEnd());
}

CEString PrinterCodeGenerator::WriteExpressionWith(const SymScalar& scalar) {
  const RValue& node = *scalar.Node();
  // The two dialects share one node printer, told apart by its argument: 0 for VB, 1 for VBA. Any
  // other target prints through this generator's own overrides.
  if (target_ == T::VB) return node.PrintVB(0);
  if (target_ == T::VBA) return node.PrintVB(1);
  return node.PrintWith(*this);
}

CEString PrinterCodeGenerator::FunctionName(const UnaryRValue& node) {
  return node.CName();
}

CEString PrinterCodeGenerator::StatementEnd() const {
  // A Visual Basic statement ends with its line, and a semicolon there would not compile.
  switch (target_) {
    case T::VB:
    case T::VBA: return CEString();
    default: return L";";
  }
}
