// The Derive and TI-Nspire code generators.
#include "export/DeriveCodeGenerator.h"

#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalar.h"

// Writes programs for two calculator-style systems by filling in the steps of the algebra system
// base class. The steps run in the order head, inputs, body opening, definitions, return, and the
// head's parenthesis stays open until the body opening. In Derive the locals belong to the
// parameter list, so they are written before that parenthesis closes, and inputsWritten_ decides
// whether a comma must come first. The TI-Nspire closes the list first and declares its locals as
// statements of the body. Both set headClosed_ in the head, because the body opening writes the
// parenthesis itself.
void DeriveCodeGenerator::DeclareLocals(const SymScalarList& list, CodeIndent& writer) {
  SymScalarListIterator items(list);
  bool first = true;
  for (const SymScalar* item = items.First(); item;) {
    // The next item is read ahead because the comma after a local depends on it. Locals a and b
    // after an input give ", a := 0," and then " b := 0".
    const SymScalar* next = items.Next();
    // Without inputs the first local opens the parameter list itself.
    const CEString lead = first ? StatementIndent + (inputsWritten_ ? L", " : L"") : L" ";
    writer.WriteLine(lead + Name(*item->Node()) + L" := 0" + (next ? L"," : L""));
    first = false;
    item = next;
  }
}

void DeriveCodeGenerator::EndProcedure(const CEString&, const SymScalarList& outputs,
                                       CodeIndent& writer) {
  writer.WriteLine(StatementIndent + L"RETURN " + ListLiteral(outputs) + L")");
}

void DeriveCodeGenerator::WriteIntermediateDefinition(const RVIntermediateVariable& variable,
                                                      CodeIndent& writer) {
  // Definitions are arguments of Prog, so each ends in a comma. This relies on a RETURN following
  // as the last argument.
  writer.WriteLine(StatementIndent + Definition(variable, L" := ") + L", ");
}

void DeriveCodeGenerator::WriteInputParameter(const RValue& node, CodeIndent& writer, bool isLast,
                                              bool) {
  // Appended without a line end, and without ")" even for the last input, since locals may still
  // join the list. Outputs are returned as a list, so whether they follow does not matter.
  writer.text += Name(node) + (isLast ? L"" : L", ");
}

void DeriveCodeGenerator::WriteProcedureHead(const CEString& name, CodeIndent& writer, bool,
                                             std::int32_t) {
  writer.WriteLine(name.empty() ? CEString(L"Func(") : HeadName(name) + L"(");
  // The body opening closes the parameter list.
  headClosed_ = true;
}

void DeriveCodeGenerator::OpenProcedureBody(const SymScalarList&, const SymScalarList& locals,
                                            CodeIndent& writer) {
  // The order matters: with input x and local a the text reads "x, a := 0) := Prog(", and locals
  // written later would fall outside the parameter list.
  DeclareLocals(locals, writer);
  writer.text += L") := Prog(" + StatementIndent;
}

void DeriveCodeGenerator::WriteReturn(const CEString&, const SymScalar& scalar,
                                      CodeIndent& writer) {
  writer.WriteLine(StatementIndent + L"RETURN " + Text(scalar) + L")");
}

CEString DeriveCodeGenerator::Print(const RValue& node, int argument) const {
  return DerivePrinter(argument).Print(node);
}

// An empty list must write nothing, or a ":Local" without names would appear. The separator
// carries the value of the name before it, so only the last name needs its own " := 0": a and b
// give ":a := 0" and ":b := 0".
void NSpireCodeGenerator::DeclareLocals(const SymScalarList& list, CodeIndent& writer) {
  if (list.Count() == 0) return;
  writer.WriteLine(L":Local " + JoinedNames(list, L","));
  // The calculator's own line break inside one line of the writer.
  writer.WriteLine(L":" + JoinedNames(list, L" := 0\r\n:") + L" := 0");
}

// The output list stands as a plain expression, and ":EndPrgm" closes the "Prgm" written by
// OpenProcedureBody.
void NSpireCodeGenerator::EndProcedure(const CEString&, const SymScalarList& outputs,
                                       CodeIndent& writer) {
  writer.WriteLine(L":" + ListLiteral(outputs) + L";");
  writer.text += L":EndPrgm";
}

void NSpireCodeGenerator::WriteIntermediateDefinition(const RVIntermediateVariable& variable,
                                                      CodeIndent& writer) {
  writer.WriteLine(L":" + Definition(variable, L" := ") + L" ");
}

void NSpireCodeGenerator::WriteInputParameter(const RValue& node, CodeIndent& writer, bool isLast,
                                              bool) {
  writer.text += Name(node) + (isLast ? L"" : L", ");
}

void NSpireCodeGenerator::WriteProcedureHead(const CEString& name, CodeIndent& writer, bool,
                                             std::int32_t) {
  writer.text += name.empty() ? CEString(L"define function(") : L"define " + HeadName(name) + L"(";
  headClosed_ = true;
}

void NSpireCodeGenerator::OpenProcedureBody(const SymScalarList&, const SymScalarList& locals,
                                            CodeIndent& writer) {
  writer.text += L") = Prgm";
  writer.NewLine();
  DeclareLocals(locals, writer);
}

// "Func" pairs with the ":EndFunc" of WriteReturn, as "Prgm" does with EndProcedure, so a body
// opened here must be finished by WriteReturn.
void NSpireCodeGenerator::OpenFunctionBody(const SymScalarList&, const SymScalarList& locals,
                                           CodeIndent& writer) {
  writer.text += L") = Func";
  writer.NewLine();
  DeclareLocals(locals, writer);
}

void NSpireCodeGenerator::WriteReturn(const CEString&, const SymScalar& scalar,
                                      CodeIndent& writer) {
  writer.WriteLine(L":RETURN " + Text(scalar));
  writer.text += L":EndFunc";
}

CEString NSpireCodeGenerator::Print(const RValue& node, int argument) const {
  return NSpirePrinter(argument).Print(node);
}
