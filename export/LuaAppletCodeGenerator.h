// The Lua app generator: the recalculation procedures of a handheld Lua app, which read and set
// the app's own variables and so take no parameters and return nothing.
#pragma once

#include <cstdint>

#include "export/LuaCodeGenerator.h"

class LuaAppletCodeGenerator : public LuaCodeGenerator {
 public:
  // An app procedure's parameter list is the ")" that closes its head; helpers keep theirs.
  void WriteParameterList(const SymScalarList& inputs, const SymScalarList& outputs,
                          CodeIndent& writer) override;
  // The outputs are the app's variables, which the procedure layout has defined.
  void EndProcedure(const CEString& name, const SymScalarList& outputs,
                    CodeIndent& writer) override;
  void WriteProcedureHead(const CEString& name, CodeIndent& writer, bool noParameters,
                          std::int32_t flag) override;
  // Only the locals are declared: a local output would hide the app's variable.
  void OpenProcedureBody(const SymScalarList& outputs, const SymScalarList& locals,
                         CodeIndent& writer) override;
  // A function keeps Lua's layout: its value is one of its locals.
  void OpenFunctionBody(const SymScalarList& values, const SymScalarList& locals,
                        CodeIndent& writer) override;

 private:
  bool AppProcedure() const { return !insideHelper; }
};
