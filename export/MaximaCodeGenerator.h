// The Maxima code generator: a function whose body is a block of comma-separated statements,
// the block's locals being the variables it assigns, so that none leaks into the user's session.
#pragma once

#include <cstdint>

#include "engine/core/CEString.h"
#include "export/AlgebraSystemCodeGenerator.h"

class MaximaCodeGenerator : public AlgebraSystemCodeGenerator {
 public:
  // Nothing: the block opening names the locals.
  void DeclareLocals(const SymScalarList& list, CodeIndent& writer) override;
  void EndProcedure(const CEString& name, const SymScalarList& outputs,
                    CodeIndent& writer) override;
  void WriteIntermediateDefinition(const RVIntermediateVariable& variable,
                                   CodeIndent& writer) override;
  void WriteInputParameter(const RValue& node, CodeIndent& writer, bool isLast,
                           bool outputsFollow) override;
  void WriteProcedureHead(const CEString& name, CodeIndent& writer, bool noParameters,
                          std::int32_t flag) override;
  // "block([" the locals and the assigned outputs "], ", or "( " when it assigns nothing.
  void OpenProcedureBody(const SymScalarList& outputs, const SymScalarList& locals,
                         CodeIndent& writer) override;
  void WriteReturn(const CEString& name, const SymScalar& scalar, CodeIndent& writer) override;

 protected:
  CEString Print(const RValue& node, int argument) const override;
  CEString EmptyParametersClose() const override;
};
