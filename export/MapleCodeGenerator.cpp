// The Maple and MuPAD code generators.
#include "export/MapleCodeGenerator.h"

#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalar.h"

// Writes Maple and MuPAD procedures, whose result is the last expression before the end line. The
// shared steps call Print and EndLine virtually, so MuPAD replaces only those two and the opening
// of the body. DeclareLocals fetches the next item before writing the current one to know which is
// last: a and b give "local a," and "b;", and an empty list writes nothing.
void MapleCodeGenerator::DeclareLocals(const SymScalarList& list, CodeIndent& writer) {
  SymScalarListIterator items(list);
  bool first = true;
  for (const SymScalar* item = items.First(); item;) {
    const SymScalar* next = items.Next();
    writer.WriteLine(StatementIndent + (first ? L"local " : L"") + Name(*item->Node()) +
                     (next ? L"," : L";"));
    first = false;
    item = next;
  }
}

void MapleCodeGenerator::EndProcedure(const CEString&, const SymScalarList& outputs,
                                      CodeIndent& writer) {
  writer.WriteLine(StatementIndent + ListLiteral(outputs) + L";");
  writer.WriteLine(EndLine());
}

void MapleCodeGenerator::WriteIntermediateDefinition(const RVIntermediateVariable& variable,
                                                     CodeIndent& writer) {
  writer.WriteLine(StatementIndent + Definition(variable, L" := ") + L";");
}

void MapleCodeGenerator::WriteInputParameter(const RValue& node, CodeIndent& writer, bool isLast,
                                             bool) {
  writer.text += Name(node) + (isLast ? L" )" : L", ");
}

void MapleCodeGenerator::WriteProcedureHead(const CEString& name, CodeIndent& writer,
                                            bool noParameters, std::int32_t) {
  // An empty name gives an anonymous "proc(" with no assignment in front.
  writer.WriteLine((name.empty() ? CEString(L"proc(") : HeadName(name) + L" := proc(") +
                   (noParameters ? L")" : L""));
  // Records whether the ")" is already in the text.
  headClosed_ = noParameters;
}

void MapleCodeGenerator::WriteReturn(const CEString&, const SymScalar& scalar, CodeIndent& writer) {
  writer.WriteLine(StatementIndent + Text(scalar) + L";");
  writer.WriteLine(EndLine());
}

CEString MapleCodeGenerator::Print(const RValue& node, int argument) const {
  return MaplePrinter(argument).Print(node);
}

CEString MapleCodeGenerator::EmptyParametersClose() const {
  return L")";
}

CEString MapleCodeGenerator::EndLine() const {
  return L"end;";
}

// MuPAD wants the local declarations before "begin", so the order of these two steps matters.
void MupadCodeGenerator::OpenProcedureBody(const SymScalarList&, const SymScalarList& locals,
                                           CodeIndent& writer) {
  DeclareLocals(locals, writer);
  writer.WriteLine(L"begin ");
}

CEString MupadCodeGenerator::Print(const RValue& node, int argument) const {
  return MuPADPrinter(argument).Print(node);
}

// EndProcedure and WriteReturn both fetch their last line here, so neither needs a MuPAD version.
CEString MupadCodeGenerator::EndLine() const {
  return L"end_proc;";
}
