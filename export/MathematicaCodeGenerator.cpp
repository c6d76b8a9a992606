// The Mathematica code generators.
#include "export/MathematicaCodeGenerator.h"

#include "engine/core/ZQReal.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalar.h"

namespace {

// Writes Mathematica definitions as a pattern head such as "f[x_, y_]:=" followed by a Module that
// declares what the body assigns and ends in the result. The head sets headNamed_ and headClosed_,
// so it has to be written before the parameter list. The dynamic-module generator instead puts
// inputs, locals and outputs into one declaration list, where the inputs carry their current
// values to this many digits.
constexpr int kValueDigits = 15;

}  // namespace

// An empty name with axis "x" gives "vX", and "a" with "y" gives "aY"; any axis other than "x"
// counts as Y.
CEString MathematicaCodeGenerator::ComponentName(const CEString& name, const CEString& axis) {
  // "_" makes a pattern: the axis is joined as a capital.
  return (name.empty() ? CEString(L"v") : name) + (axis == L"x" ? L"X" : L"Y");
}

void MathematicaCodeGenerator::WriteParameterList(const SymScalarList& inputs,
                                                  const SymScalarList& outputs,
                                                  CodeIndent& writer) {
  // An unnamed procedure has no head and no "[", so a parameter list would have nothing to belong
  // to.
  if (headNamed_) AlgebraSystemCodeGenerator::WriteParameterList(inputs, outputs, writer);
}

void MathematicaCodeGenerator::EndProcedure(const CEString&, const SymScalarList& outputs,
                                            CodeIndent& writer) {
  // No ";" here: in Mathematica a trailing semicolon would make the Module return Null instead of
  // the list.
  writer.WriteLine(StatementIndent + ListLiteral(outputs));
  writer.WriteLine(closingIndent + L"]");
}

void MathematicaCodeGenerator::WriteIntermediateDefinition(const RVIntermediateVariable& variable,
                                                           CodeIndent& writer) {
  writer.WriteLine(StatementIndent + Definition(variable, L" = ") + L";");
}

void MathematicaCodeGenerator::WriteInputParameter(const RValue& node, CodeIndent& writer,
                                                   bool isLast, bool) {
  // The underscore turns the name into a pattern that matches any argument. It belongs in the head
  // only; the body uses the bare name.
  writer.text += Name(node) + L"_" + (isLast ? L"]:=" : L", ");
}

void MathematicaCodeGenerator::WriteProcedureHead(const CEString& name, CodeIndent& writer,
                                                  bool noParameters, std::int32_t) {
  headNamed_ = !name.empty();
  headClosed_ = noParameters;
  // Without parameters the head is finished at once as "f[]:=".
  if (headNamed_) writer.WriteLine(HeadName(name) + L"[" + (noParameters ? L"]:=" : L""));
}

void MathematicaCodeGenerator::OpenProcedureBody(const SymScalarList& outputs,
                                                 const SymScalarList& locals, CodeIndent& writer) {
  // The value or outputs that the body assigns are the module's too, so that none is left
  // set in the user's session; a module that assigns nothing closes its empty list.
  const SymScalarList assigned = Assigned(outputs, locals);
  writer.WriteLine(StatementIndent + L"Module[ {");
  // Gives "Module[ {}," when nothing is assigned, since the loop below would never reach a last
  // name to close the list. With a and b the loop gives "Module[ {a, b},".
  if (assigned.Count() == 0) writer.text += DeclarationListClose();
  SymScalarListIterator items(assigned);
  for (const SymScalar* item = items.First(); item;) {
    const SymScalar* next = items.Next();
    WriteLocalName(*item->Node(), writer, next == nullptr);
    item = next;
  }
}

void MathematicaCodeGenerator::WriteReturn(const CEString&, const SymScalar& scalar,
                                           CodeIndent& writer) {
  // Left without ";" for the same reason as the list in EndProcedure: this expression is the
  // Module's value.
  writer.WriteLine(StatementIndent + Text(scalar));
  writer.WriteLine(closingIndent + L"]");
}

wchar_t MathematicaCodeGenerator::ListOpenChar() {
  return L'{';
}

wchar_t MathematicaCodeGenerator::ListCloseChar() {
  return L'}';
}

// The comma is part of the close because it separates the Module's variable list from its body.
CEString MathematicaCodeGenerator::DeclarationListClose() {
  return L"},";
}

void MathematicaCodeGenerator::WriteLocalName(const RValue& node, CodeIndent& writer, bool isLast) {
  writer.text += Name(node) + (isLast ? DeclarationListClose() : CEString(L", "));
}

CEString MathematicaCodeGenerator::Print(const RValue& node, int argument) const {
  return MathematicaPrinter(argument).Print(node);
}

bool MathematicaCodeGenerator::UnderscoreIsPattern() const {
  return true;
}

CEString MathematicaCodeGenerator::EmptyParametersClose() const {
  return L"]:=";
}

// No input is ever marked as last, because the locals and outputs that OpenProcedureBody writes
// continue the same list.
void MathematicaDynamicModuleCodeGenerator::WriteParameterList(const SymScalarList& inputs,
                                                               const SymScalarList&,
                                                               CodeIndent& writer) {
  SymScalarListIterator items(inputs);
  for (const SymScalar* item = items.First(); item; item = items.Next())
    WriteLocalName(*item->Node(), writer, false);
}

// An input x whose value is 2.5 is declared as "x=2.5". The value is computed while the text is
// written, so the export holds a snapshot.
void MathematicaDynamicModuleCodeGenerator::WriteLocalName(const RValue& node, CodeIndent& writer,
                                                           bool isLast) {
  writer.text += Name(node) + L"=" + node.ComputeValue().ToString(kValueDigits) +
                 (isLast ? DeclarationListClose() : CEString(L", "));
}

// Declares the bare name without a value, unlike WriteLocalName; the definitions assign it later.
void MathematicaDynamicModuleCodeGenerator::WriteOutputParameter(const RValue& node,
                                                                 CodeIndent& writer, bool isLast) {
  writer.text += Name(node) + (isLast ? DeclarationListClose() : CEString(L", "));
}

// Locals come first and never close the list; the last output does, with "},".
void MathematicaDynamicModuleCodeGenerator::OpenProcedureBody(const SymScalarList& outputs,
                                                              const SymScalarList& locals,
                                                              CodeIndent& writer) {
  SymScalarListIterator local(locals);
  for (const SymScalar* item = local.First(); item; item = local.Next())
    WriteOutputParameter(*item->Node(), writer, false);
  SymScalarListIterator output(outputs);
  for (const SymScalar* item = output.First(); item;) {
    const SymScalar* next = output.Next();
    WriteOutputParameter(*item->Node(), writer, next == nullptr);
    item = next;
  }
}

void MathematicaDynamicModuleCodeGenerator::WriteIntermediateDefinition(
    const RVIntermediateVariable& variable, CodeIndent& writer) {
  const CEString text = Definition(variable, L" = ");
  const std::size_t equals = text.find(L'=');
  // Cuts just after the first "=", so "a = b" becomes "a =Dynamic@ b;". The assigned name comes
  // first, so a later "=" in the value is not mistaken for the assignment. With no "=" the cut is
  // 0 and the prefix goes before the whole text.
  const std::size_t cut = equals == CEString::npos ? 0 : equals + 1;
  writer.WriteLine(StatementIndent + text.substr(0, cut) + L"Dynamic@" + text.substr(cut) + L";");
}

// Overridden to write nothing, so that neither the output list nor the closing "]" of the base
// appears.
void MathematicaDynamicModuleCodeGenerator::EndProcedure(const CEString&, const SymScalarList&,
                                                         CodeIndent&) {}
