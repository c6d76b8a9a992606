// The Maxima code generator.
#include "export/MaximaCodeGenerator.h"

#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalar.h"

void MaximaCodeGenerator::DeclareLocals(const SymScalarList&, CodeIndent&) {}

void MaximaCodeGenerator::EndProcedure(const CEString&, const SymScalarList& outputs,
                                       CodeIndent& writer) {
  // The last expression of the body has no comma after it, since its value is the result of the
  // whole body. The ")" that follows closes either "block(" or the plain "( ".
  writer.WriteLine(StatementIndent + ListLiteral(outputs));
  writer.WriteLine(L")");
}

void MaximaCodeGenerator::WriteIntermediateDefinition(const RVIntermediateVariable& variable,
                                                      CodeIndent& writer) {
  // The trailing comma is right even after the last definition, because the output list or the
  // return value still follows.
  writer.WriteLine(StatementIndent + Definition(variable, L" : ") + L",");
}

void MaximaCodeGenerator::WriteInputParameter(const RValue& node, CodeIndent& writer, bool isLast,
                                              bool) {
  // The last input also closes the head; with no inputs, WriteProcedureHead writes the same ") :=
  // " itself.
  writer.text += Name(node) + (isLast ? L" ) := " : L", ");
}

void MaximaCodeGenerator::WriteProcedureHead(const CEString& name, CodeIndent& writer,
                                             bool noParameters, std::int32_t) {
  // An unnamed procedure is called proc, as ":=" needs a function name on its left.
  writer.WriteLine((name.empty() ? CEString(L"proc") : HeadName(name)) + L"(" +
                   (noParameters ? L") := " : L""));
  // Records that ") := " is already written, since a head may contain it only once.
  headClosed_ = noParameters;
}

void MaximaCodeGenerator::OpenProcedureBody(const SymScalarList& outputs,
                                            const SymScalarList& locals, CodeIndent& writer) {
  const SymScalarList assigned = Assigned(outputs, locals);
  // Assigned variables t and y give "block([t, y], ".
  writer.text +=
      assigned.Count() == 0 ? CEString(L"( ") : L"block([" + JoinedNames(assigned, L", ") + L"], ";
}

void MaximaCodeGenerator::WriteReturn(const CEString&, const SymScalar& scalar,
                                      CodeIndent& writer) {
  writer.WriteLine(StatementIndent + Text(scalar));
  writer.WriteLine(L")");
}

CEString MaximaCodeGenerator::Print(const RValue& node, int argument) const {
  return MaximaPrinter(argument).Print(node);
}

CEString MaximaCodeGenerator::EmptyParametersClose() const {
  return L") := ";
}
