// The generator of the languages that have no generator class of their own yet (Visual Basic,
// VBA): expressions are the texts of the nodes' printer of the language,
// definitions plain assignments.
#pragma once

#include "engine/core/CEString.h"
#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/CodeGeneratorFactory.h"

class PrinterCodeGenerator : public CodeGenerator {
 public:
  explicit PrinterCodeGenerator(CodeTarget target) : target_(target) {}

  void WriteIntermediateDefinition(const RVIntermediateVariable& variable,
                                   CodeIndent& writer) override;
  CEString WriteExpressionWith(const SymScalar& scalar) override;
  CEString FunctionName(const UnaryRValue& node) override;

 private:
  // What closes a statement: nothing in Visual Basic, ";" elsewhere.
  CEString StatementEnd() const;

  CodeTarget target_;
};
