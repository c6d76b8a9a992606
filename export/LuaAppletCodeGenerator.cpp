// The Lua app generator.
#include "export/LuaAppletCodeGenerator.h"

// Writes an app's own procedures as "function f()", locals, statements and "end", and hands
// helpers to LuaCodeGenerator. The head leaves its parenthesis open and relies on the parameter
// list to close it, so insideHelper must stay the same from a procedure's head to its end.
void LuaAppletCodeGenerator::WriteParameterList(const SymScalarList& inputs,
                                                const SymScalarList& outputs, CodeIndent& writer) {
  if (AppProcedure()) {
    writer.text += L")";
    return;
  }
  LuaCodeGenerator::WriteParameterList(inputs, outputs, writer);
}

void LuaAppletCodeGenerator::EndProcedure(const CEString& name, const SymScalarList& outputs,
                                          CodeIndent& writer) {
  if (AppProcedure()) {
    CloseBlock(writer);
    return;
  }
  LuaCodeGenerator::EndProcedure(name, outputs, writer);
}

void LuaAppletCodeGenerator::WriteProcedureHead(const CEString& name, CodeIndent& writer,
                                                bool noParameters, std::int32_t flag) {
  // The parameter list closes an app procedure's head, with or without parameters.
  if (AppProcedure()) {
    writer.text += L"function " + name + L"(";
    return;
  }
  LuaCodeGenerator::WriteProcedureHead(name, writer, noParameters, flag);
}

void LuaAppletCodeGenerator::OpenProcedureBody(const SymScalarList& outputs,
                                               const SymScalarList& locals, CodeIndent& writer) {
  if (!AppProcedure()) {
    LuaCodeGenerator::OpenProcedureBody(outputs, locals, writer);
    return;
  }
  writer.NewLine();
  DeclareLocals(locals, writer);
}

// Names the base's OpenProcedureBody outright. The base's OpenFunctionBody would make a virtual
// call back to the override above, which skips the values, and a function's value would then be
// assigned as a global.
void LuaAppletCodeGenerator::OpenFunctionBody(const SymScalarList& values,
                                              const SymScalarList& locals, CodeIndent& writer) {
  LuaCodeGenerator::OpenProcedureBody(values, locals, writer);
}
